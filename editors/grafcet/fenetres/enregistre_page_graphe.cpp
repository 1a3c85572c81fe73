#include "editors/grafcet/fenetres/enregistre_page_graphe.h"

#include "editors/grafcet/fenetres/bibliotheque_grafcet.h"

#include <mutex>

#include "editors/grafcet/fenetres/impression_grafcet.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "editors/grafcet/fenetres/rendu_grafcet.h"
#include "editors/ladder/instruction_ladder.h"
#include "editors/ladder/liaisons_ladder.h"
#include "runtime/grafcet/redessin_etapes.h"
#include "runtime/run/run_en_cours.h"
#include "runtime/run/liaisons_run.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"

namespace {

constexpr int genre_grafcet = 3;

std::mutex garde_rendu;
std::shared_ptr<rendu_grafcet> rendu_montre;

// Run thread, at the redraw step of each cycle: a requested redraw draws the
// whole page; otherwise the step cells marked since the last cycle.
void redessin_grafcet() {
  const std::shared_ptr<rendu_grafcet> r = grafcet_montre();
  if (!r) return;
  if (run().demandes_redessin[genre_grafcet].load() > 0) {
    if (dialogue_lad_ouvert.load() >= 0) liaisons_ladder().ferme_dialogue_instruction();
    run().demandes_redessin[genre_grafcet] = 0;
    if (!dessine_page(*r, true, selection_cases{}, false)) return;
    run().pages_affichees[genre_grafcet] = r->page_courante.load();
    if (r->montre_page) r->montre_page();
  } else {
    dessine_marques(*r);
  }
}

}  // namespace

void grafcet_montre(std::shared_ptr<rendu_grafcet> rendu) {
  std::lock_guard<std::mutex> g(garde_rendu);
  rendu_montre = std::move(rendu);
  if (!rendu_montre) run().pages_affichees[genre_grafcet] = -1;
}

std::shared_ptr<rendu_grafcet> grafcet_montre() {
  std::lock_guard<std::mutex> g(garde_rendu);
  return rendu_montre;
}

void enregistre_page_graphe() {
  enregistre_vue(vue_grafcet, {[](dor32_win& w) -> QWidget* {
                                 auto* p = new page_graphe(&w, projet().verrou_dessin);
                                 grafcet_montre(p->rendu_partage());
                                 return p;
                               },
                               [](QWidget* vue, int32_t id, bool) {
                                 if (auto* p = dynamic_cast<page_graphe*>(vue)) p->montre_page(id - VUE_GRAFCET - 1);
                               }});
  liaisons_run().redessin_grafcet = &redessin_grafcet;
  // A step's activity changed (evolution, initial situation, operator click):
  // its cell is marked, and drawn at the next redraw step.
  liaisons_run().etape_redessinee = [](int page, int colonne, int rangee) {
    if (const std::shared_ptr<rendu_grafcet> r = grafcet_montre()) r->marque(page, colonne, rangee);
  };
  liaisons_run().case_grafcet_dessine = [](int etape) { redessine_etape(etape); };
  // Save, and an end the program does not choose, keep what closing the window keeps.
  enregistre_avant_sauvegarde([] {
    if (page_graphe* p = page_graphe_ouverte()) p->garde_edition();
  });
  installe_impression_grafcet();
  enregistre_bibliotheque_grafcet();
}
