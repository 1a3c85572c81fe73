/*
 * Fills one "%MW"/"%MF" field of a user text with the value of a variable. substitue_valeurs
 * locates the field and reads its letter and digits, and valeur_champ gives the text to insert or
 * nothing, in which case the field is copied back as written.
 */
#include "runtime/fonctions/substitution_valeurs.h"

#include "platform/numbers.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/tables_variables.h"

namespace {

constexpr size_t chiffres_max = 9;

bool que_des_chiffres(const std::string& t) {
  return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// The value of the placeholder; nothing when its number names no variable, and the
// placeholder is then kept as it was written.
std::optional<std::string> valeur_champ(char lettre, const std::string& chiffres) {
  // Any letter other than W or F keeps only the digits, dropping "%M" and the letter. For example,
  // "%MX5%" becomes "5".
  if (lettre != 'W' && lettre != 'F') return chiffres;
  const std::optional<int64_t> n = platform::parse_int(chiffres);
  // Refuses signs, spaces and out-of-range indices. For example, "12a" or a number equal to
  // variables_par_type leaves the field as written.
  if (!que_des_chiffres(chiffres) || !n || *n < 0 || *n >= variables_par_type) return std::nullopt;
  const int indice = static_cast<int>(*n);
  if (lettre == 'W') return std::to_string(fiche_acces(ENTIER, indice)->courante());
  if (lettre == 'F')
    return platform::format_c("%.3f", static_cast<double>(platform::bits_float(fiche_acces(REEL, indice)->courante())));
  return chiffres;
}

}  // namespace

void substitue_valeurs(std::string_view texte, std::string& sortie) {
  const int position = cherche_texte("%M", texte);
  // cherche_texte gives a 1-based position, and 0 when the text holds no "%M".
  if (position == 0) {
    sortie.append(texte);
    return;
  }
  const size_t debut = static_cast<size_t>(position - 1);
  sortie.append(texte.substr(0, debut));
  size_t i = debut + 2;
  const char lettre = i < texte.size() ? texte[i++] : '\0';
  std::string chiffres;
  while (i < texte.size() && texte[i] != '%' && chiffres.size() < chiffres_max) chiffres.push_back(texte[i++]);
  if (i < texte.size() && texte[i] == '%') ++i;
  const std::optional<std::string> valeur = valeur_champ(lettre, chiffres);
  // With no value, the original span from "%" up to i is copied back unchanged.
  sortie.append(valeur ? std::string_view(*valeur) : texte.substr(debut, i - debut));
  sortie.append(texte.substr(i));
}
