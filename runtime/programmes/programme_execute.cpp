/*
 * Runs one program page and the subroutine calls it makes, in the run's shared etat_programmes.
 * execute_page hands the current page to the interpreter of its kind. programme_execute then uses
 * the result to pop a frame of pile_appels or enter a called page, until the stack empties or a
 * stop or call is requested.
 */
#include "runtime/programmes/programme_execute.h"

#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/liste_execute.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"

namespace {

int32_t execute_page() {
  if (run().programmes.types_pages[run().programmes.page_courante] != type_page_litterale) return liste_execute();
  // Without the literal language a literal page does nothing.
  return liaisons_run().litteral_execute ? liaisons_run().litteral_execute() : PAGE_TERMINEE;
}

}  // namespace

void programme_execute(int32_t page) {
  etat_programmes& e = run().programmes;
  if (page < 0 || page >= nombre_programmes) return;
  e.page_courante = page;
  e.ligne_courante = 0;
  e.profondeur = 0;
  e.pile_appels[0] = {page, 0};
  e.lignes_executees = 0;
  // The loop also ends on demande_appel, which compte_ligne sets together with demande_arret when
  // it stops an endless loop.
  while (!e.demande_arret && !e.demande_appel && e.profondeur >= 0) {
    switch (execute_page()) {
      case PAGE_TERMINEE:
        // A return pops one frame: from depth 1 it resumes the page and line saved in frame 0, and
        // from depth 0 it reaches -1, which ends the loop.
        e.profondeur -= 1;
        if (e.profondeur >= 0) {
          e.page_courante = e.pile_appels[e.profondeur].page;
          e.ligne_courante = e.pile_appels[e.profondeur].ligne;
        }
        break;
      case PAGE_APPEL:
        if (e.profondeur > 0) {
          e.page_courante = e.pile_appels[e.profondeur].page;
          e.ligne_courante = 0;
        }
        e.demande_appel = false;
        break;
      default:
        // Any other result ends the whole dispatch, not just this page.
        e.profondeur = -1;
        break;
    }
  }
}
