/*
 * Reads and writes the initial value of the project variable that an operand names, for an
 * in-place edit. Both functions first check that the operand's kind is below nombre_types_var and
 * that its index is valid. invite_valeur_de offers the variable's text and its stored initial
 * value formatted as text. applique_valeur parses the upper-cased answer for the variable's data
 * type and only then stores it.
 */
#include "synoptic/edition/valeur_rapide.h"

#include "platform/text_codec.h"
#include "shell/codec/constantes.h"
#include "shell/codec/texte_operande.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

bool designe_variable(const operande& o) { return o.type() < nombre_types_var && indice_valide(o.valeur()); }

}  // namespace

std::optional<invite_valeur> invite_valeur_de(const operande& v) {
  if (!designe_variable(v)) return std::nullopt;
  const int32_t initiale = fiche_projet(v.type(), v.valeur()).initiale();
  return invite_valeur{operande_texte(v), constante_texte(T_FLOAT, v.type() == REEL ? 3 : 1, initiale)};
}

bool applique_valeur(const operande& v, std::string texte) {
  if (!designe_variable(v)) return false;
  texte = platform::cp1252_upper(texte);
  int32_t valeur = 0;
  // A negative result means the text did not read, and the stored value is left as it was.
  if (texte_constante(texte, code_type_donnees(v.type()), valeur) < 0) return false;
  fiche_projet(v.type(), v.valeur()).initiale(valeur);
  return true;
}
