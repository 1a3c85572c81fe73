/*
 * Turns a displayed object's label into a printf-style format and a mode number (valeur_2), then
 * prints values with that pair. format_affichage and format_jauge derive the pair; texte_valeur
 * dispatches on the mode: 3 or more prints an integer, 1 a millisecond count as a time, 2 a binary
 * text, and 0 or below a real scaled by a power of ten. Formats are checked by analyse_format and
 * rebuilt with an explicit length modifier before printing; a format that does not pass is shown
 * as its own text.
 */
#include "synoptic/dessin/format_valeur.h"

#include <cmath>
#include <cstdint>

#include "platform/numbers.h"
#include "shell/codec/comparaison_texte.h"
#include "synoptic/dessin/format_heure.h"

namespace {

constexpr int largeur_max = 64;  // the printing buffer holds 128 characters

std::string entier(int n) { return std::to_string(n); }

// The value rounded as the display does: a tenth toward the next integer.
int32_t valeur_entiere(float v) {
  // Rounds from .9 up: 2.9 gives 3, 2.89 gives 2, -2.95 gives -3.
  double d = v >= 0 ? double(v) + 0.1 : double(v) - 0.1;
  // NaN and values outside int32 give INT32_MIN.
  if (!(d > -2147483649.0 && d < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(d);
}

}  // namespace

bool format_affichage(std::string_view libelle, bool reel, format_derive& f) {
  int l = static_cast<int>(libelle.size());
  // A dot at 1-based position c: '123.45' gives '%3.2f' and, for a non-real variable, mode -2, so
  // the integer value is divided by 100.
  if (int c = cherche_texte(".", libelle); c > 0) {
    f.texte = "%" + entier(c - 1) + "." + entier(l - c) + "f";
    f.valeur_2 = reel ? 0.0f : float(-(l - c));
    return true;
  }
  if (libelle.find('#') == std::string_view::npos) {
    // No dot and no '#': a zero-padded decimal as wide as the label, '0000' giving '%04d'.
    f.texte = "%0" + entier(l) + "d";
    f.valeur_2 = 10;
    return true;
  }
  if (cherche_texte("16#", libelle) == 1) {
    f.texte = "%0" + entier(l - 3) + "X";
    f.valeur_2 = 16;
    return true;
  }
  if (cherche_texte("2#", libelle) == 1) {
    // Binary uses a string of zeros as template for texte_binaire, not a printf format.
    f.texte = std::string(size_t(l - 2), '0');
    f.valeur_2 = 2;
    return true;
  }
  if (cherche_texte("T#", libelle) == 1) {
    // The whole label is kept; texte_valeur drops its first two characters and reads the rest as a
    // time picture.
    f.texte = std::string(libelle);
    f.valeur_2 = 1;
    return true;
  }
  return false;
}

format_derive format_jauge(std::string_view libelle) {
  format_derive f;
  f.valeur_2 = 1;
  // A trailing '-' sets mode 0 and is left out of the width: '12.5' gives '%.1f', '100' gives
  // '%3.0f'.
  if (!libelle.empty() && libelle.back() == '-') {
    libelle.remove_suffix(1);
    f.valeur_2 = 0;
  }
  int l = static_cast<int>(libelle.size());
  if (int c = cherche_texte(".", libelle); c > 0)
    f.texte = "%." + entier(l - c) + "f";
  else
    f.texte = "%" + entier(l) + ".0f";
  return f;
}

format_printf analyse_format(std::string_view t) {
  format_printf f;
  size_t i = 0;
  if (i >= t.size() || t[i++] != '%') return f;
  if (i < t.size() && t[i] == '0') {
    f.zeros = true;
    ++i;
  }
  auto nombre = [&](int& n) {
    size_t debut = i;
    n = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      // Further digits are still consumed, but the value stops growing, so it cannot overflow; the
      // 64 limit below then refuses it.
      if (n < 1000) n = n * 10 + (t[i] - '0');
      ++i;
    }
    return i > debut;
  };
  nombre(f.largeur);
  if (i < t.size() && t[i] == '.') {
    ++i;
    nombre(f.precision);
  }
  // Exactly one character must follow, so no length modifier or trailing text passes.
  if (i + 1 != t.size()) return f;
  char c = t[i];
  if (c != 'd' && c != 'X' && c != 'f') return f;
  if (f.largeur > largeur_max || f.precision > largeur_max) return f;
  f.conversion = c;
  f.valide = true;
  return f;
}

namespace {

// The printf format rebuilt from the parsed parts, with the length modifier of `type`.
std::string reconstruit(const format_printf& f, const char* longueur) {
  std::string s = "%";
  if (f.zeros) s += '0';
  if (f.largeur > 0) s += std::to_string(f.largeur);
  if (f.precision >= 0) s += "." + std::to_string(f.precision);
  s += longueur;
  s += f.conversion;
  return s;
}

}  // namespace

std::string imprime_entier(std::string_view texte, long long v) {
  format_printf f = analyse_format(texte);
  if (!f.valide) return std::string(texte);
  // 'f' on an integer prints it as a double; 'll' matches the long long passed for 'd' and 'X'.
  if (f.conversion == 'f') return platform::format_c(reconstruit(f, "").c_str(), double(v));
  // %X of a C int shows the 32-bit pattern of a negative value.
  if (f.conversion == 'X') return platform::format_c(reconstruit(f, "ll").c_str(), (long long)uint32_t(int32_t(v)));
  return platform::format_c(reconstruit(f, "ll").c_str(), v);
}

std::string imprime_reel(std::string_view texte, double v) {
  format_printf f = analyse_format(texte);
  if (!f.valide) return std::string(texte);
  // A real under 'd' or 'X' is truncated toward zero; a non-finite one prints as 0.
  if (f.conversion != 'f') return imprime_entier(texte, static_cast<long long>(std::isfinite(v) ? std::trunc(v) : 0));
  return platform::format_c(reconstruit(f, "").c_str(), v);
}

std::string texte_binaire(std::string_view modele, int32_t v) {
  std::string chiffres;
  uint32_t u = static_cast<uint32_t>(v);
  do {
    chiffres.insert(chiffres.begin(), char('0' + (u & 1)));
    u >>= 1;
  } while (u != 0);
  // A value wider than the template keeps all its digits rather than losing its low ones.
  if (chiffres.size() >= modele.size()) return chiffres;
  // Template '00000000' with value 5 gives '00000101'.
  return std::string(modele.substr(0, modele.size() - chiffres.size())) + chiffres;
}

std::string texte_valeur(std::string_view texte, float v, float valeur_2, const platform::SystemTime& horloge) {
  int32_t iv = valeur_entiere(v);
  int k = std::isfinite(valeur_2) ? static_cast<int>(valeur_2) : 10;
  if (k >= 3) return imprime_entier(texte, iv);
  if (k == 1) {
    double d = std::isfinite(v) ? std::trunc(double(v)) : 0.0;
    // Negative, non-finite or very large values count as 0 ms.
    int64_t ms = (d >= 0 && d < 4e12) ? static_cast<int64_t>(d) : 0;
    platform::SystemTime t = horloge;
    // Hours do not wrap at 24: 90,061,000 ms gives 25:01:01; the date fields stay the clock's.
    t.hour = static_cast<uint16_t>(ms / 3600000 > 65535 ? 65535 : ms / 3600000);
    t.minute = static_cast<uint16_t>((ms / 60000) % 60);
    t.second = static_cast<uint16_t>((ms / 1000) % 60);
    t.milliseconds = static_cast<uint16_t>(ms % 1000);
    return forme_heure(texte.size() >= 2 ? texte.substr(2) : std::string_view(), t);
  }
  if (k == 2) return texte_binaire(texte, iv);
  double r = v;
  // Mode -2 turns 12345 into 123.45.
  if (k < 0) r *= std::pow(10.0, k);
  return imprime_reel(texte, r);
}
