/*
 * Routes the function page's Print according to the page's mode. In Bode diagram mode it prints
 * the stored diagram image. While running with a curve shown, it copies the diagram rectangle out
 * of the back buffer and prints that copy later on the GUI thread. Otherwise it prints the blocks
 * of the current page level, unless a print mask is set. The report's view printer uses the same
 * level printing with its own path and level.
 */
#include "editors/fonctions/fenetres/impression_fonctions.h"

#include <QCoreApplication>
#include <chrono>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/fenetres/dessin_fonctions.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/fonctions/fenetres/service_run_fonctions.h"
#include "platform/gui_post.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/run/run_en_cours.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/projet/projet_ouvert.h"

namespace {

using namespace std::chrono_literals;

std::string texte(const char* anglais) { return QCoreApplication::translate(contexte_page_fonction, anglais).toStdString(); }

// The blocks of one page level, each drawn by the window's block drawing.
void imprime_niveau(page_fonction& f, const std::string& chemin, int32_t niveau) {
  if (!projet().bloc) return;
  const int nombre = compte_blocs(table_blocs_projet());
  if (nombre < 1) return;
  rendu_fonctions& r = f.rendu();
  // The geometry and the link flag are captured by value, so each block drawn for the printer uses
  // the values from when printing began, while the table is read again on every call.
  const geometrie_fonctions g = r.geometrie;
  const bool liens_indices = run().liens_indices.load();
  imprime_page_blocs(chemin, niveau, nombre, QSize(r.largeur, r.hauteur), [g, nombre, liens_indices](platform::Dc& dc, int bloc) {
    bloc_dessine(dc, g, table_blocs_projet(), nombre, bloc, liens_indices);
  });
}

void imprime_fonctions(page_fonction& f) {
  if (!service_impression() || !projet().bloc) return;
  edition_fonctions& e = f.edition();
  // Nothing is printed in Bode mode before a diagram image exists.
  if (e.mode == MODE_BODE_DIAGRAMME) {
    if (!f.diagramme.isNull()) imprime_page_image("Functions", texte("Bode Diagram"), f.diagramme.copy());
    return;
  }
  // The sweep mode and any mode other than blocks print nothing.
  if (e.mode != MODE_BLOCS) return;
  if (projet().etat.load() == etat_run::en_marche && f.courbe_montree()) {
    rendu_fonctions& r = f.rendu();
    QImage courbe;
    {
      // Waits at most 200 ms for the back buffer; if the run thread keeps it longer, nothing is
      // printed.
      platform::BackBuffer::Pass passe(*r.tampon, 200ms);
      if (!passe) return;
      const rectangle_entier& d = r.diagramme;
      // The width and height come from the diagram rectangle, e.g. (80,125)-(720,475) gives a 640
      // x 350 copy.
      courbe = passe.image().copy(d.gauche, d.haut, d.droite - d.gauche, d.bas - d.haut);
    }
    const std::string titre = texte("Actual Curve");
    // The image is captured by value, so the print uses a copy taken while the buffer was held,
    // after the lock is gone.
    platform::post_to_gui([courbe, titre] { imprime_page_image("Functions", titre, courbe); });
    return;
  }
  // A nonzero print mask stops the printing of blocks.
  if (projet().masque_impression != 0) return;
  imprime_niveau(f, e.chemin, e.niveaux->page());
}

}  // namespace

void installe_impression_fonctions() {
  services_fonction().imprime_fonctions = &imprime_fonctions;
  enregistre_impression_vue(vue_fonctions, {{}, [](QWidget* vue, const std::string& chemin, int32_t niveau) {
                                              if (auto* f = dynamic_cast<page_fonction*>(vue)) imprime_niveau(*f, chemin, niveau);
                                            }});
}
