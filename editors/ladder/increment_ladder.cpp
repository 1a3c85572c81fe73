/*
 * Rewrites copied program lines in place for the two special pastes. incremente_lignes raises the
 * final number of each commentary and of each variable operand's symbol. It then looks up the new
 * symbol and keeps it only when it names a variable of the same type. suivant_lignes moves each
 * non-system variable operand to the next index when both symbols are long enough. Both functions
 * return whether any line changed.
 */
#include "editors/ladder/increment_ladder.h"

#include "enregistrements/fiche_variable.h"
#include "shell/codec/symboles.h"
#include "shell/journal/message_journal.h"
#include "shell/page_var/increment_symbole.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

constexpr size_t longueur_commentaire = ligne_programme::taille_commentaire - 1;
constexpr size_t longueur_symbole = fiche_variable::taille_symbole - 1;

// An operand names a variable only when its type is a variable type and its value is a valid
// index. Constants and other kinds are left alone.
bool designe_variable(const operande& o) { return o.type() < nombre_types_var && indice_valide(o.valeur()); }

}  // namespace

std::string texte_incremente(const std::string& texte, size_t longueur_max) {
  const std::optional<std::string> suivant = symbole_incremente(texte);
  // "A99" with a limit of 3 stays "A99", because "A100" needs 4 characters.
  if (!suivant || suivant->size() > longueur_max) return texte;
  return *suivant;
}

bool incremente_lignes(std::span<ligne_programme> lignes) {
  bool change = false;
  for (ligne_programme& l : lignes) {
    const std::string commentaire = l.commentaire();
    const std::string nouveau = texte_incremente(commentaire, longueur_commentaire);
    if (nouveau != commentaire) {
      l.commentaire(nouveau);
      change = true;
    }
    for (int i = 0; i < ligne_programme::nombre_operandes; ++i) {
      operande& o = l.operande_ligne(i);
      if (!designe_variable(o)) continue;
      const std::string symbole = fiche_projet(o.type(), o.valeur()).symbole();
      const std::string cherche = texte_incremente(symbole, longueur_symbole);
      if (cherche == symbole) continue;
      const int16_t resultat = code_symbole(cherche, aucune_variable, aucune_variable, o.modificateur());
      // Each lookup is logged with its result in base 10, whether or not a variable was found.
      journal_entier(cherche.c_str(), resultat, 10);
      // A negative result, or a symbol of another type, leaves the operand on its old variable.
      if (resultat >= 0 && dernier_symbole.type == o.type()) {
        o.valeur(resultat);
        change = true;
      }
    }
  }
  return change;
}

bool suivant_lignes(std::span<ligne_programme> lignes) {
  bool change = false;
  for (ligne_programme& l : lignes) {
    for (int i = 0; i < ligne_programme::nombre_operandes; ++i) {
      operande& o = l.operande_ligne(i);
      if (!designe_variable(o)) continue;
      const int type = o.type(), indice = o.valeur();
      // This skips system variables and the last index, so indice + 1 stays in the type's table.
      // With variables_par_type at 1000, index 998 moves to 999 and 999 stays.
      if (indice < nb_systeme[type] || indice > variables_par_type - 2) continue;
      // Both the current and the next variable need a symbol of at least two characters.
      if (fiche_projet(type, indice).symbole().size() < 2 || fiche_projet(type, indice + 1).symbole().size() < 2)
        continue;
      o.valeur(indice + 1);
      change = true;
    }
  }
  return change;
}
