#include "synoptic/fenetres/boites_page.h"

#include <QTimer>
#include <chrono>
#include <memory>

#include "synoptic/fenetres/liaisons_page_ima.h"
#include "platform/gui_post.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "runtime/run/run_en_cours.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/commandes/puits_file_run.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/saisie_page.h"
#include "synoptic/fenetres/service_run_synoptique.h"
#include "synoptic/fenetres/userbox.h"

namespace {

userbox* boite(const entree_boite& e) { return static_cast<userbox*>(e.fenetre.data()); }

// The page window the dispatcher shows, if any.
page_ima* page_ouverte() {
  if (!fenetre_principale || fenetre_principale->vues_ouvertes[vue_synoptique] != 1) return nullptr;
  return dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
}

// Where the faceplate of a copy goes: the current monitor's work area, the page
// view on it, the zoom and the object's corners.
cadre_placement placement(page_ima& page, const objet_ima_dyn& copie) {
  cadre_placement p;
  const programme_en_cours& pr = programme();
  const zone_ecran& z = pr.ecrans[std::clamp(pr.ecran_courant, 0, max_ecrans - 1)];
  p.zone_x = z.x;
  p.zone_y = z.y;
  p.zone_largeur = z.largeur;
  p.zone_hauteur = z.hauteur;
  const QPoint vue = page.surface()->mapToGlobal(QPoint(0, 0));
  p.vue_x = vue.x() - z.x;
  p.vue_y = vue.y() - z.y;
  p.zoom = page.rendu().geometrie.zoom / 100.0;
  p.xa = copie.xa();
  p.ya = copie.ya();
  p.xb = copie.xb();
  p.yb = copie.yb();
  p.hauteur_page = page.surface()->height();
  return p;
}

}  // namespace

void ouvre_userbox(page_ima& page, int objet, bool ouvre) {
  if (objet < 0 || objet >= objets_par_page) return;
  rendu_page& r = page.rendu();
  table_boites& t = *r.boites;
  const int32_t vue = r.etat.page;
  for (entree_boite& e : t.entrees) {
    if (e.libre() || e.page != vue || e.objet != objet) continue;
    if (!ouvre) boite(e)->CloseWindow(2);
    return;
  }
  if (!ouvre) return;
  ferme_saisies(page, 0, 2);
  int libre = -1;
  for (int k = 0; k < boites_max && libre < 0; ++k)
    if (t.entrees[static_cast<size_t>(k)].libre()) libre = k;
  if (libre < 0) return;
  // The copy as the run thread last left it.
  objet_ima_dyn copie;
  {
    platform::BackBuffer::Pass passe(*r.tampon, std::chrono::milliseconds(200));
    if (!passe) {
      // A loaded machine's run thread can draw that long: a program's DialogOpen
      // comes once, so it is asked again once the drawing may have let go, unless
      // the page or the run has changed by then.
      QTimer::singleShot(50, &page, [&page, objet, vue] {
        if (page.rendu().etat.page == vue && projet().etat.load() == etat_run::en_marche)
          ouvre_userbox(page, objet, true);
      });
      return;
    }
    copie = r.etat.copies[objet];
  }
  entree_boite& e = t.entrees[static_cast<size_t>(libre)];
  auto* b = new userbox(&page, copie, r.boites, libre, projet().dossier, puits_run());
  e.fenetre = b;
  e.objet = objet;
  e.page = vue;
  b->SetupWindow(placement(page, copie));
  b->show();
  b->rafraichit_userbox(userbox::rafraichit_tout | userbox::rafraichit_controles | userbox::lit_valeurs);
}

void ferme_boites(page_ima& page) {
  for (entree_boite& e : page.rendu().boites->entrees)
    if (!e.libre()) boite(e)->CloseWindow(2);
}

void rafraichit_boite_animation(objet_ima_dyn& copie) {
  const std::shared_ptr<rendu_page> r = page_synoptique_courante();
  if (!r) return;
  const objet_ima_dyn* premiere = &r->etat.copies[0];
  if (&copie < premiere || &copie >= premiere + objets_par_page) return;
  const int32_t objet = static_cast<int32_t>(&copie - premiere);
  const int32_t vue = r->etat.page;
  std::shared_ptr<table_boites> t = r->boites;
  for (int k = 0; k < boites_max; ++k) {
    entree_boite& e = t->entrees[static_cast<size_t>(k)];
    if (e.objet != objet || e.page != vue) continue;
    // One refresh waits for the GUI thread at a time; it reads the values when it runs.
    if (e.rafraichissement_poste.exchange(true)) return;
    platform::post_to_gui([t, k] {
      entree_boite& f = t->entrees[static_cast<size_t>(k)];
      f.rafraichissement_poste = false;
      if (!f.libre()) boite(f)->rafraichit_userbox(userbox::rafraichit_controles | userbox::lit_valeurs);
    });
    return;
  }
}

void installe_boites() {
  liaisons_page_ima_t& s = liaisons_page_ima();
  s.boite = [](int objet, int ouvre) {
    if (page_ima* p = page_ouverte()) ouvre_userbox(*p, objet, ouvre != 0);
  };
  s.ferme_widgets = [] {
    if (page_ima* p = page_ouverte()) ferme_boites(*p);
  };
  liaisons_systeme().demande_boite = [](int32_t page, int32_t objet, bool ouvre) {
    const std::shared_ptr<rendu_page> r = page_synoptique_courante();
    if (!r || run().pages_affichees[0].load() != page) return false;
    r->demande_boite = objet + (ouvre ? 1024 : 0);
    r->etat.demande_retrace.fetch_add(1);
    return true;
  };
}
