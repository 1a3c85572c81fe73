/*
 * Derives a value object's display format and base from its label, then prints values by parsing
 * that format into width, precision and conversion. derive_format_valeur rewrites the copy's text
 * and valeur_2. texte_valeur dispatches on the truncated base: 1 is time, 2 is binary, 3 or more
 * is integer, and 0 or less is real, with negative bases scaling by 10^base.
 */
#include "synoptic/rendu/formats_valeur.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/numbers.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/dessin/format_heure.h"
#include "enregistrements/objet_ima_dyn.h"
#include "enregistrements/types_objets.h"

namespace {

std::string printf_entier(const char* modele, int n) {
  char t[32];
  std::snprintf(t, sizeof t, modele, n);
  return t;
}

std::string printf_deux(const char* modele, int a, int b) {
  char t[32];
  std::snprintf(t, sizeof t, modele, a, b);
  return t;
}

bool variable_reelle(const objet_ima_dyn& c, int k) { return code_type_donnees(c.variable(k).type()) == 4; }

// The five forms built here: %0Nd, %0NX, %N.Mf, %.Mf, %N.0f.
struct format_lu {
  char conversion = 0;  // 'd', 'X' or 'f'
  int largeur = -1, precision = -1;
  bool zeros = false;
};

// Only % [0] [width] [.precision] followed by one of d, X or f is accepted, with width and
// precision at most 64; e.g. "%05d" gives zeros, width 5, 'd', while "%5.2fx" is rejected.
std::optional<format_lu> lit_format(std::string_view f) {
  if (f.size() < 2 || f[0] != '%') return std::nullopt;
  format_lu r;
  size_t i = 1;
  if (i < f.size() && f[i] == '0') {
    r.zeros = true;
    ++i;
  }
  auto nombre = [&](int& n) {
    const char* debut = f.data() + i;
    auto [fin, ec] = std::from_chars(debut, f.data() + f.size(), n);
    if (ec != std::errc() || n > 64) return false;
    i += static_cast<size_t>(fin - debut);
    return true;
  };
  if (i < f.size() && f[i] >= '0' && f[i] <= '9' && !nombre(r.largeur)) return std::nullopt;
  if (i < f.size() && f[i] == '.') {
    ++i;
    if (!nombre(r.precision)) return std::nullopt;
  }
  if (i + 1 != f.size()) return std::nullopt;
  r.conversion = f[i];
  if (r.conversion != 'd' && r.conversion != 'X' && r.conversion != 'f') return std::nullopt;
  return r;
}

}  // namespace

bool derive_format_valeur(objet_ima_dyn& c) {
  const int type = c.type_objet();
  std::string t = c.texte();
  int L = static_cast<int>(t.size());
  switch (type) {
    case OBJ_SURFACE:
      if (L > 0) {
        const int p = cherche_texte(".", t);
        if (p > 0) {
          c.texte(printf_deux("%%%d.%df", p - 1, L - p));
          c.valeur_2(0);
        } else {
          // E.g. a four-character label with no point becomes "%04d" with base 10.
          c.texte(printf_entier("%%0%dd", L));
          c.valeur_2(10);
        }
      }
      c.valeur_1(1.0f);
      return true;
    case OBJ_ANALOG:
    case OBJ_ANALOGTXT:
    case OBJ_CURSOR: {
      // A trailing '-' is dropped from the template and sets valeur_2 to 0; otherwise valeur_2 is
      // 1.
      if (L > 0 && t.back() == '-') {
        t.pop_back();
        --L;
        c.valeur_2(0);
      } else {
        c.valeur_2(1);
      }
      const int p = cherche_texte(".", t);
      c.texte(p > 0 ? printf_entier("%%.%df", L - p) : printf_entier("%%%d.0f", L));
      return true;
    }
    case OBJ_VALUE_T1:
    case OBJ_VALUE_T2:
    case OBJ_TABLE_VALUE:
    case OBJ_TABLE_SYMB: {
      // The table types test variable 1 for a real; the others test variable 0.
      const int montree = type == OBJ_TABLE_VALUE || type == OBJ_TABLE_SYMB ? 1 : 0;
      const int p = cherche_texte(".", t);
      if (p > 0) {
        c.texte(printf_deux("%%%d.%df", p - 1, L - p));
        // A real variable keeps base 0; an integer one gets -(L - p), so at -2 an integer 1234
        // prints as 12.34 through the scaling in texte_valeur.
        c.valeur_2(variable_reelle(c, montree) ? 0.0f : static_cast<float>(-(L - p)));
      } else if (t.find('#') == std::string::npos) {
        c.texte(printf_entier("%%0%dd", L));
        c.valeur_2(10);
      } else if (t.rfind("16#", 0) == 0) {
        // E.g. "16#FFFF" (length 7) becomes "%04X" with base 16.
        c.texte(printf_entier("%%0%dX", L - 3));
        c.valeur_2(16);
      } else if (t.rfind("2#", 0) == 0) {
        // A "2#" label becomes L - 2 zeros (at most 16), which texte_valeur uses as the pad
        // template; e.g. "2#10101" gives "00000".
        c.texte(std::string("0000000000000000").substr(0, static_cast<size_t>(std::max(0, L - 2))));
        c.valeur_2(2);
      } else if (t.rfind("T#", 0) == 0 || t.rfind("t#", 0) == 0) {
        // The text stays the full label; texte_valeur drops its first two characters to get the
        // picture.
        c.valeur_2(1);
      }
      return true;
    }
    default: return false;
  }
}

std::string applique_format(std::string_view format, double v) {
  auto f = lit_format(format);
  if (!f) return std::string(format);
  // d and X formats go through the integer printer, which sends f formats back here, so the two
  // calls never bounce more than once.
  if (f->conversion != 'f') return applique_format_entier(format, static_cast<long long>(reel_vers_entier(v)));
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Inf" : "-Inf");
  // Printed in the C locale: a French desktop shows the same point as any other.
  const std::string modele = "%" + std::to_string(f->largeur < 0 ? 0 : f->largeur) + "." +
                             std::to_string(f->precision < 0 ? 6 : f->precision) + "f";
  // Width defaults to 0 and precision to 6 when the format gave none.
  return platform::format_c(modele.c_str(), v);
}

std::string applique_format_entier(std::string_view format, long long v) {
  auto f = lit_format(format);
  if (!f) return std::string(format);
  if (f->conversion == 'f') return applique_format(format, static_cast<double>(v));
  char t[96];
  const int largeur = f->largeur < 0 ? 0 : f->largeur;
  // A negative value prints as its 32-bit unsigned pattern, e.g. -1 as FFFFFFFF.
  if (f->conversion == 'X')
    std::snprintf(t, sizeof t, f->zeros ? "%0*X" : "%*X", largeur, static_cast<unsigned>(v));
  else
    std::snprintf(t, sizeof t, f->zeros ? "%0*lld" : "%*lld", largeur, v);
  return t;
}

// E.g. 2.95 gives trunc(3.05) = 3, and -2.95 gives -3.
int arrondi_affichage(double v) { return reel_vers_entier(v >= 0 ? v + 0.1 : v - 0.1); }

std::string texte_valeur(std::string_view format, float base, float v) {
  const int k = reel_vers_entier(base);
  if (k >= 3) return applique_format_entier(format, arrondi_affichage(v));
  if (k == 1) {
    std::string_view image = format.size() >= 2 ? format.substr(2) : std::string_view();
    return texte_heure(image, reel_vers_entier(v));
  }
  if (k == 2) {
    const size_t L = format.size();
    const uint32_t motif = static_cast<uint32_t>(arrondi_affichage(v));
    std::string chiffres;
    // Digits start at the highest set bit; e.g. 5 gives "101", and with the template "00000000"
    // the result is "00000101".
    for (int b = 31; b >= 0; --b)
      if (!chiffres.empty() || (motif >> b) & 1) chiffres += (motif >> b) & 1 ? '1' : '0';
    // Zero has no set bit, so it shows as "0" before padding.
    if (chiffres.empty()) chiffres.push_back('0');
    // A value wider than its template keeps all its digits: cutting the low ones
    // would show 300 as 150.
    if (chiffres.size() >= L) return chiffres;
    return std::string(format.substr(0, L - chiffres.size())) + chiffres;
  }
  double r = v;
  if (k < 0) r *= std::pow(10.0, k);
  return applique_format(format, r);
}

std::string texte_heure(std::string_view image, int ms) {
  platform::SystemTime t{};
  // Negative times show as zero, and hours are not wrapped; e.g. 3723004 ms gives 1 h 2 min 3 s 4
  // ms.
  const int64_t d = ms < 0 ? 0 : ms;
  t.hour = static_cast<uint16_t>(d / 3600000);
  t.minute = static_cast<uint16_t>((d / 60000) % 60);
  t.second = static_cast<uint16_t>((d / 1000) % 60);
  t.milliseconds = static_cast<uint16_t>(d % 1000);
  return forme_heure(image, t);
}
