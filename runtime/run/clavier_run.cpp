/*
 * Handles keys in the run's page windows. A double Enter toggles the formation display, and every
 * Enter redraws the synoptics. A double Escape arms the stop timer. Function and page keys are
 * posted as commands for the run thread to execute. Double presses are tracked by flipping
 * run().double_touche and re-arming a timer through liaisons_run.
 */
#include "runtime/run/clavier_run.h"

#include "enregistrements/commande.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/liaisons_run.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"


namespace {
constexpr int touche_entree = 13, touche_echap = 27, page_haut = 33, page_bas = 34;
constexpr int timer_double = 80000, timer_arret = 50000;

// True when this key is the second one within the window.
bool seconde_touche() {
  // Every key re-arms the double-press timer before the flag flips, so presses alternate between
  // first and second.
  liaisons_run().arme_timer(timer_double, 800);
  const bool avant = run().double_touche.load();
  run().double_touche = !avant;
  return avant;
}
}  // namespace

int clavier_run(int touche) {
  // While the project lock is active, no key is consumed.
  if (projet().verrou_actif.load()) return 0;
  if (touche == touche_entree) {
    if (seconde_touche()) run().affichage_formation = !run().affichage_formation.load();
    liaisons_run().redessins_synoptique();
    return 0;
  }
  if (touche == touche_echap) {
    if (seconde_touche()) liaisons_run().arme_timer(timer_arret, 100);
    return 0;
  }
  if ((touche >= CMD_F1 && touche <= CMD_F12) || touche == page_haut || touche == page_bas) {
    // The key is posted, not run here; commande_execute executes it in the run thread.
    commande_poste(touche, nullptr, 0);
    return 1;
  }
  return 0;
}
