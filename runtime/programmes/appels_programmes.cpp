/*
 * Pushes a subroutine call onto the run's stack of program pages.
 */
#include "runtime/programmes/appels_programmes.h"

#include "runtime/programmes/etat_programmes.h"
#include "shell/variables/erreur_execution.h"
#include "runtime/run/run_en_cours.h"

void appelle_programme(int32_t cible) {
  etat_programmes& e = run().programmes;
  if (e.profondeur >= 0 && e.profondeur < profondeur_appels_max) {
    // The resume point is written to the current frame before the checks, so it is written even
    // when the call fails.
    e.pile_appels[e.profondeur] = {e.page_courante, e.ligne_courante + 1};
    bool actif = false;
    for (int i = 0; i <= e.profondeur; ++i) actif = actif || e.pile_appels[i].page == cible;
    if (!actif && cible >= 0 && cible < nombre_programmes) {
      e.profondeur += 1;
      e.pile_appels[e.profondeur] = {cible, 0};
      e.demande_appel = true;
      return;
    }
  }
  erreur_execution = ERREUR_APPEL;
}
