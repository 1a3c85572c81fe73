// Boolean equations (code 30): three parallel branches of three contacts.
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/liste_execute.h"
#include "runtime/programmes/lignes_liste.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/lecture_operande.h"

namespace {

constexpr int sortie = 9;

// Contacts after the first false one of a branch are not read.
bool branche(const ligne_programme& ligne, int premier) {
  for (int i = premier; i < premier + 3; ++i)
    if (!vrai(valeur_operande(ligne.operande_ligne(i)))) return false;
  return true;
}

}  // namespace

void execute_equation(ligne_programme& ligne) {
  const bool resultat = branche(ligne, 0) || branche(ligne, 3) || branche(ligne, 6);
  const operande& destination = ligne.operande_ligne(sortie);
  if (type_variable(destination.type())) ecrit_variable(destination, resultat, TYPE_BOOLEEN);
  else liste_branchement(destination, resultat, ligne.mot_travail());
}
