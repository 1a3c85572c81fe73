/*
 * Connects the GRAFCET window to printing. The page service prints only when a print service is
 * present, and the view's report entry redraws the page before calling the window's print command.
 * imprime_page_graphe reads the window's view under a short lock, sets the page, reads its name
 * and hands a cell-drawing callback to imprime_page_grafcet.
 */
#include "editors/grafcet/fenetres/impression_grafcet.h"

#include <chrono>

#include "editors/grafcet/fenetres/case_grafcet_dessine.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "editors/grafcet/fenetres/rendu_grafcet.h"
#include "platform/text_codec.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/projet/projet_ouvert.h"

namespace {

using namespace std::chrono_literals;

void imprime_page_graphe(page_graphe& g) {
  if (!projet().bloc) return;
  rendu_grafcet& r = g.rendu();
  vue_cellules v;
  {
    // The geometry is the drawing's; the lock is held only to read it.
    platform::BackBuffer::Pass passe(*r.tampon, 200ms);
    // If the drawing lock is not obtained within 200 ms, nothing is printed.
    if (!passe) return;
    v = vue_de(r);
  }
  v.page = g.page();
  const std::string nom = platform::cp1252_to_utf8(
      platform::get_text(adresse_nom_page_grafcet(projet().bloc, v.page), taille_nom_page));
  const QSize client = g.surface() ? g.surface()->size() : g.size();
  imprime_page_grafcet(nom, client,
                       [v](platform::Dc& dc, int colonne, int rangee) { case_grafcet_dessine(v, colonne, rangee, dc); });
}

}  // namespace

void installe_impression_grafcet() {
  services_page_graphe().impression = [](page_graphe& g) {
    if (service_impression()) imprime_page_graphe(g);
  };
  enregistre_impression_vue(vue_grafcet, {[](QWidget* vue) {
                                            if (auto* g = dynamic_cast<page_graphe*>(vue)) {
                                              g->grafcet_redessine(true);
                                              g->imprime_grafcet();
                                            }
                                          },
                                          {}});
}
