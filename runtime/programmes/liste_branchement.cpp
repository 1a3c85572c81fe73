#include "runtime/programmes/appels_programmes.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/liste_execute.h"
#include "runtime/programmes/sauts_liste.h"
#include "runtime/run/run_en_cours.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/erreur_execution.h"

void liste_branchement(const operande& destination, int32_t valeur, int16_t mot_travail) {
  if ((valeur & 0xFF) == 0) return;
  const int type = destination.type();
  if (type >= 21 && type <= 28) {
    appelle_programme(type - 20);
  } else if (type >= 39 && type <= 45) {
    appelle_programme(type - 30);
  } else if (type == K_SAUT) {
    // A working word that no longer points at the label (lines moved since the
    // jumps were resolved) is a fault, never a jump to whatever line it names.
    if (!saut_valide(projet().bloc, run().programmes.page_courante, destination, mot_travail)) {
      erreur_execution = ERREUR_APPEL;
      return;
    }
    // The line advances after this one, so execution goes on at the target line.
    run().programmes.ligne_courante = mot_travail - 1;
  }
}
