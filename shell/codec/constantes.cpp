/*
 * Parses and prints operand constants. texte_constante tries quoted names, binary, decimal,
 * hexadecimal and real, in that order, under the type mask; somme_chiffres or lit_reel reads the
 * digits. constante_texte prints a stored value in one of the four notations. A real keeps its
 * float bit pattern in the 32-bit value, and a quoted name resolves against the synoptic pages and
 * objects of the open project.
 */
#include "shell/codec/constantes.h"

#include <cmath>

#include "platform/bytes.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/operande.h"
#include "shell/variables/texte_ansi.h"
#include "enregistrements/objet_graphique.h"

namespace {

// A page name gives its page number, an object label page x 1024 + object index.
int nom_entre_guillemets(std::string_view nom, int32_t& valeur) {
  // A page's own name is tried before its objects, so when a page and an object share a name the
  // page wins.
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    std::string page = platform::get_text(adresse_nom_page_synoptique(projet().bloc, p), taille_nom_page);
    if (platform::cp1252_upper(page) == nom) {
      valeur = p;
      return K_CONST_DEC;
    }
    for (int i = 0; i < objets_par_page; ++i) {
      const objet_graphique& o = objet_bloc(projet().bloc, p, i);
      if (o.type_objet() == objet_graphique::type_vide) break;
      std::string libelle = platform::cp1252_upper(vers_ansi(o.libelle()));
      libelle = libelle.substr(0, libelle.find('.'));
      if (libelle == nom) {
        // Object 3 of page 2 gives 2 x 1024 + 3 = 2051.
        valeur = p * 1024 + i;
        return K_CONST_DEC;
      }
    }
  }
  return -1;
}

// Digits read from the last character back to `debut`; sums wrap at 32 bits.
int somme_chiffres(std::string_view texte, size_t debut, uint32_t base, int32_t& valeur) {
  uint32_t somme = 0, poids = 1;
  // The characters read run from index debut to the end. Callers pass the 1-based position of "#",
  // which is the index just after it: "2#101" reads "101" and gives 5.
  for (size_t i = texte.size(); i > debut; --i) {
    char c = texte[i - 1];
    uint32_t chiffre;
    if (c >= '0' && c <= '9') chiffre = static_cast<uint32_t>(c - '0');
    else if (base == 16 && c >= 'A' && c <= 'F') chiffre = static_cast<uint32_t>(c - 'A' + 10);
    // Lower-case digits too: hexadecimal values are printed in lower case, and a
    // printed value must read back (a value cell validated as it stands).
    else if (base == 16 && c >= 'a' && c <= 'f') chiffre = static_cast<uint32_t>(c - 'a' + 10);
    else return -1;
    if (chiffre >= base) return -1;
    somme += chiffre * poids;
    poids *= base;
  }
  // The value is written only on success, so a failed parse leaves the caller's value as it was.
  valeur = static_cast<int32_t>(somme);
  return 0;
}

std::string en_base_2(uint32_t v) {
  std::string s;
  // The do-while makes 0 print "0"; each bit goes in front, so 5 gives "101".
  do {
    s.insert(s.begin(), static_cast<char>('0' + (v & 1)));
    v >>= 1;
  } while (v != 0);
  return s;
}

bool a_exposant_ou_point(std::string_view t) {
  return t.find_first_of(".eE") != std::string_view::npos;
}

// Seven significant digits as the user sees them; more only when seven would not
// read back as the same float, so a printed real never changes when re-typed.
std::string texte_reel(float f) {
  std::string s;
  // Infinities and NaN stop at seven digits without the read-back test.
  for (int chiffres = 7; chiffres <= 9; ++chiffres) {
    s = platform::format_g(f, chiffres);
    float relu;
    if (!std::isfinite(f) || (lit_reel(s, relu) && platform::float_bits(relu) == platform::float_bits(f))) break;
  }
  // 3.0f prints as "3", which becomes "3.0" so it reads back as a real; a text holding a point or
  // exponent, or ending in a letter, is left as it is.
  if (!a_exposant_ou_point(s) && !s.empty() && s.back() >= '0' && s.back() <= '9') s += ".0";
  return s;
}

}  // namespace

bool lit_reel(std::string_view texte, float& valeur) {
  std::optional<double> d = platform::parse_double(texte);
  if (!d) return false;
  valeur = static_cast<float>(*d);
  return true;
}

int texte_constante(std::string& texte, int masque, int32_t& valeur) {
  const size_t longueur = texte.size();
  const bool point = cherche_texte(".", texte) != 0;
  const bool exposant = cherche_texte("E", texte) != 0;
  const int diese = cherche_texte("#", texte);
  valeur = 0;

  if (longueur >= 2 && texte.front() == '"' && texte.back() == '"' && (masque & T_INT))
    return nom_entre_guillemets(std::string_view(texte).substr(1, longueur - 2), valeur);

  // A lone character counts as binary only under a mask that is exactly T_BOOL, where "1" reads as
  // 1; otherwise "2#" is needed and the digits start after the "#".
  if ((diese == 0 && longueur == 1 && masque == T_BOOL) ||
      (cherche_texte("2#", texte) != 0 && (masque & (T_BOOL | T_INT))))
    return somme_chiffres(texte, static_cast<size_t>(diese), 2, valeur) < 0 ? -1 : K_CONST_BIN;

  if (!point && !exposant && diese == 0 && (masque & T_INT)) {
    // A leading "-" is skipped for the digits and applied afterwards in unsigned arithmetic, so
    // "-12" gives -12 and the sum wraps rather than overflowing.
    bool negatif = longueur > 0 && texte[0] == '-';
    if (somme_chiffres(texte, negatif ? 1 : 0, 10, valeur) < 0) return -1;
    if (negatif) valeur = static_cast<int32_t>(0u - static_cast<uint32_t>(valeur));
    return K_CONST_DEC;
  }

  if (cherche_texte("16#", texte) != 0 && (masque & T_INT))
    return somme_chiffres(texte, static_cast<size_t>(diese), 16, valeur) < 0 ? -1 : K_CONST_HEX;

  // Under a mask that is exactly T_FLOAT, a bare "3" is a real too: it is stored as float bits and
  // its text gets ".0".
  if ((point || exposant || masque == T_FLOAT) && (masque & T_FLOAT)) {
    float f;
    if (!lit_reel(texte, f)) return -1;
    valeur = platform::float_bits(f);
    // Only a bare integer gets ".0": "1E5.0" would not read back.
    if (!a_exposant_ou_point(texte)) texte += ".0";
    return K_CONST_REEL;
  }
  return -1;
}

std::string constante_texte(int masque, int format, int32_t valeur) {
  switch (format) {
    case 0:
      // With T_BOOL only the low byte counts, sign-extended, and no "2#" is printed, so 1 prints
      // as "1".
      if (masque & T_BOOL) return en_base_2(static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(valeur))));
      return "2#" + en_base_2(static_cast<uint32_t>(valeur));
    case 1:
      return std::to_string(valeur);
    case 2:
      // The value is taken as unsigned, so -1 prints "16#ffffffff"; somme_chiffres reads these
      // lower-case digits back.
      return "16#" + platform::format_c("%llx", static_cast<long long>(static_cast<uint32_t>(valeur)));
    case 3:
      return texte_reel(platform::bits_float(valeur));
    default:
      return "";
  }
}
