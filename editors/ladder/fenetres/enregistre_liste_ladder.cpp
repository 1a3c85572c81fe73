/*
 * Plugs the list editor into the shell: the view factory and show callback for vue_liste, a
 * preferences hook, the run-thread callbacks, the dialog-close and page-print links, the view's
 * print hook and the library piece. The two run-thread callbacks only test a counter or a state
 * and post a lambda to the GUI thread. One atomic flag per kind keeps at most one post pending.
 * The posted lambda clears its flag before doing any work, so a request raised during the redraw
 * can post again.
 */
#include "editors/ladder/fenetres/enregistre_liste_ladder.h"

#include <atomic>

#include "editors/ladder/fenetres/bibliotheque_ladder.h"
#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/liste_ladder.h"
#include "editors/ladder/instruction_ladder.h"
#include "editors/ladder/liaisons_ladder.h"
#include "platform/gui_post.h"
#include "platform/text_codec.h"
#include "runtime/run/run_en_cours.h"
#include "runtime/run/liaisons_run.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// One post pending at most of each kind: a slow GUI thread is not flooded.
std::atomic<bool> liste_en_attente{false}, dialogue_en_attente{false};

// Run thread, every cycle: the list editor's redraw request.
void redessin_programmes() {
  // The counter is raised by liste_ladder::invalide and by the dialog's remplit while running; 0
  // or less means no redraw is wanted.
  if (run().demandes_redessin[ACTIVE_LISTE].load() <= 0) return;
  // exchange returns the previous value: true means a post is already queued, so nothing more is
  // posted.
  if (liste_en_attente.exchange(true)) return;
  platform::post_to_gui([] {
    liste_en_attente = false;
    // affiche_ladder resets the counter itself; with no list open it is reset here, so the run
    // thread stops posting.
    if (liste_ladder* l = liste_ladder_ouverte()) l->affiche_ladder();
    else run().demandes_redessin[ACTIVE_LISTE] = 0;
  });
}

// Run thread, once per display period: the open instruction dialog's live values.
void periode_programmes() {
  // The value is -1 unless a dialog was filled while running (remplit stores its base there).
  if (dialogue_lad_ouvert.load() < 0) return;
  if (dialogue_en_attente.exchange(true)) return;
  platform::post_to_gui([] {
    dialogue_en_attente = false;
    if (lad_instr* d = lad_instr_ouvert()) d->rafraichit_lad_instr();
  });
}

}  // namespace

void enregistre_liste_ladder() {
  enregistre_vue(vue_liste, {[](dor32_win& w) -> QWidget* { return new liste_ladder(&w); },
                             [](QWidget* vue, int32_t id, bool) {
                               // A program view id becomes a slot index: VUE_PROGRAMMES + 1 gives
                               // slot 0.
                               if (auto* l = dynamic_cast<liste_ladder*>(vue)) l->montre(id - VUE_PROGRAMMES - 1);
                             }});
  // A new list font size or kind colour shows at once.
  enregistre_suite_preferences([](dor32_win&) {
    if (liste_ladder* l = liste_ladder_ouverte(); l && projet().etat.load() == etat_run::edition) l->affiche_ladder();
  });
  liaisons_run().redessin_programmes = &redessin_programmes;
  liaisons_run().periode_programmes = &periode_programmes;
  // Can be called from outside the GUI thread, so the dialog is closed by a post; reject closes it
  // as Cancel.
  liaisons_ladder().ferme_dialogue_instruction = [] {
    platform::post_to_gui([] {
      if (lad_instr* d = lad_instr_ouvert()) d->reject();
    });
  };
  liaisons_ladder().imprime_page = [](const std::string&, const std::string& nom, int, int slot, int lignes) {
    // The page name is converted from CP1252 to UTF-8 for printing.
    imprime_page_liste(platform::cp1252_to_utf8(nom), slot, lignes);
  };
  enregistre_impression_vue(vue_liste, {[](QWidget* vue) {
                                          if (auto* l = dynamic_cast<liste_ladder*>(vue)) {
                                            // The rows are rebuilt from the block before printing,
                                            // so the printout matches the current lines.
                                            l->affiche_ladder();
                                            l->imprime_ladder();
                                          }
                                        },
                                        {}});
  enregistre_bibliotheque_ladder();
}
