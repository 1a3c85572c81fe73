/*
 * Prints the synoptic page from a copy of its back buffer, and while running prints the trend
 * curve under a double click. Both take the buffer's drawing pass with a 200 ms wait, copy the
 * pixels they need and release the pass before printing. The installer registers Print as a page
 * command and as the synoptic view's report printer, which redraws the page first.
 */
#include "synoptic/fenetres/impression_page.h"

#include <QCoreApplication>
#include <chrono>

#include "enregistrements/types_objets.h"
#include "platform/gui_post.h"
#include "platform/text_codec.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/commandes/souris_run.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/rendu_page.h"

namespace {

using namespace std::chrono_literals;

std::string nom_page(int page) {
  // An empty name when no project is open or the page is outside 0..nombre_pages_synoptique - 1;
  // the stored name is converted from cp1252 to UTF-8.
  if (!projet().bloc || page < 0 || page >= nombre_pages_synoptique) return {};
  return platform::cp1252_to_utf8(platform::get_text(adresse_nom_page_synoptique(projet().bloc, page), taille_nom_page));
}

bool courbe(int16_t type) { return type >= OBJ_CURVE_U && type <= OBJ_CURVE_PC; }

}  // namespace

void imprime_page_ima(page_ima& page) {
  if (!service_impression() || !projet().bloc) return;
  rendu_page& r = page.rendu();
  QImage copie;
  QSize etendue, client;
  {
    platform::BackBuffer::Pass passe(*r.tampon, 200ms);
    // When the pass cannot be had within 200 ms, nothing is printed.
    if (!passe) return;
    const int n = r.etat.nb_objets;
    // A page whose only object is the reserved one counts as empty.
    if (n <= 0 || (n == 1 && r.etat.copies[0].type_objet() == OBJ_RESERVE)) return;
    etendue = QSize(r.geometrie.largeur_tampon, r.geometrie.hauteur_tampon);
    client = QSize(r.geometrie.largeur_client, r.geometrie.hauteur_client);
    copie = passe.image().copy(0, 0, etendue.width(), etendue.height());
  }
  imprime_page_synoptique(nom_page(r.page_vue), copie, etendue, client);
}

bool double_clic_run(page_ima& page, int32_t x, int32_t y) {
  const etat_run etat = projet().etat.load();
  // False in the edit state lets the caller treat the double click as an edit. Any other state
  // that is not running, or a missing printing service, still consumes the click.
  if (etat == etat_run::edition) return false;
  if (etat != etat_run::en_marche || !service_impression()) return true;
  rendu_page& r = page.rendu();
  const point_page p = client_vers_tampon(r.geometrie, x, y);
  QImage image;
  {
    platform::BackBuffer::Pass passe(*r.tampon, 200ms);
    if (!passe) return true;
    // The walk runs from the last object, the topmost, downward and is capped at objets_par_page.
    // The first object hit ends the search even when it is not a curve.
    for (int i = std::min<int>(r.etat.nb_objets, objets_par_page) - 1; i >= 0; --i) {
      const objet_ima_dyn& c = r.etat.copies[i];
      if (c.type_objet() <= OBJ_CACHE || !touche_objet(c, p.x, p.y)) continue;
      if (courbe(c.type_objet()))
        image = passe.image().copy(QRect(QPoint(c.xa(), c.ya()), QPoint(c.xb() - 1, c.yb() - 1)).normalized());
      break;
    }
  }
  if (image.isNull()) return true;
  const std::string titre = QCoreApplication::translate("page_ima", "Actual Curve").toStdString();
  // The image and title are captured by value, so the print runs later on the GUI thread without
  // the pass.
  platform::post_to_gui([image, titre] { imprime_page_image("Graphics", titre, image); });
  return true;
}

void installe_impression_page() {
  enregistre_commande_page(CM_PAGE_IMPRIMER, [](page_ima& p) { imprime_page_ima(p); });
  enregistre_impression_vue(vue_synoptique, {[](QWidget* vue) {
                                               auto* p = dynamic_cast<page_ima*>(vue);
                                               if (!p) return;
                                               retrace_page(p->rendu(), true);
                                               imprime_page_ima(*p);
                                             },
                                             {}});
}
