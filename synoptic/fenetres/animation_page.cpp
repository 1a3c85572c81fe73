/*
 * Connects the page window's drawing state to the run thread's page refresh. anime_page_ima takes
 * one pass of the back buffer, waiting up to 200 ms. It wraps the pass's image in a support_rendu
 * and hands that, with the page's objects and the animation state, to anime_page or anime_zones.
 * It then copies back the copy-page flag and the current object. page_animee_ima holds the
 * rendu_page through a shared pointer and routes the run thread's calls to it; sous_verrou runs
 * its function only while such a pass is held. installe_animation_synoptique registers the
 * evaluation and mark-removal hooks in the shared callback tables.
 */
#include "synoptic/fenetres/animation_page.h"

#include <chrono>

#include "platform/qt/dc.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/animation/objets_changes.h"
#include "enregistrements/entete_projet.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/boites_page.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/rendu_page.h"
#include "enregistrements/objet_graphique.h"
#include "synoptic/rafraichissement/rafraichit_page.h"

namespace {

using namespace std::chrono_literals;

// The back buffer of the page under one pass.
class support_rendu : public support_rafraichissement {
 public:
  support_rendu(rendu_page& r, platform::Dc& dc) : r_(r), dc_(dc), contexte_(r.contexte()) {}

  bool prete() const override { return r_.gdip_pret.load(); }
  void zone(objet_ima_dyn& copie) override {
    rect_zone z;
    zone_objet(contexte_, copie, z);
  }
  void remplit(const rect_zone& z, uint32_t couleur) override {
    dc_.fill_rect(z.gauche, z.haut, z.droite, z.bas, platform::Brush::make_solid(couleur));
  }
  void dessine(objet_ima_dyn& copie, int32_t marque) override { dessine_objet(r_, dc_, copie, marque); }
  void coupe(const rect_zone* z) override {
    // Clearing the clip first means a null zone leaves the whole buffer drawable.
    dc_.select_clip_region(nullptr);
    if (z) dc_.intersect_clip_rect(z->gauche, z->haut, z->droite, z->bas);
  }
  // The buffer merges the repaints it is asked for until the GUI thread runs one.
  void vers_ecran(const rect_zone* z) override {
    // Zone right and bottom are exclusive while QRect built from points is inclusive: gauche 10
    // and droite 20 give columns 10..19. At other zooms the whole client area is invalidated.
    if (z && r_.geometrie.zoom_100)
      r_.tampon->invalidate(QRect(QPoint(z->gauche, z->haut), QPoint(z->droite - 1, z->bas - 1)));
    else
      r_.tampon->invalidate(QRect(0, 0, r_.geometrie.largeur_client, r_.geometrie.hauteur_client));
  }

 private:
  rendu_page& r_;
  platform::Dc& dc_;
  contexte_rendu contexte_;
};

// Builds a fresh animation context carrying the render context's run state, binds it and returns
// the object's animation state.
int evalue(objet_ima_dyn& copie, const contexte_rendu& contexte) {
  contexte_animation a;
  a.etat = contexte.etat;
  lie_contexte_animation(a);
  return etat_objet(a, copie);
}

}  // namespace

void anime_page_ima(rendu_page& r, std::span<const int32_t> liste, bool page_entiere) {
  if (!r.gdip_pret.load() || !projet().bloc || !r.tampon) return;
  // If the pass is not obtained within 200 ms, this refresh is dropped.
  platform::BackBuffer::Pass passe(*r.tampon, 200ms);
  if (!passe) return;
  const int page = r.etat.page;
  if (page < 0 || page >= nombre_pages_synoptique) return;
  platform::Dc dc(passe.image());
  support_rendu support(r, dc);
  // The page's objects are reached from object 0 of that page in the project block.
  rafraichissement_page rp{r.etat, &objet_bloc(projet().bloc, page, 0), support};
  rp.animation.etat = projet().etat.load();
  lie_contexte_animation(rp.animation);
  rp.superviseur = superviseur_page();
  if (page_entiere) anime_page(rp, liste);
  else anime_zones(rp, liste);
  // The refresh's results are copied back so that the window can act on them after the pass ends.
  r.copie_page_due = rp.animation.copie_page_due;
  r.objet_courant = rp.objet_courant;
}

etat_page& page_animee_ima::etat() { return rendu_->etat; }
bool page_animee_ima::sous_verrou(const std::function<void(etat_page&)>& f) {
  // f runs only while the pass is held; when the wait times out, f does not run and the result is
  // false.
  platform::BackBuffer::Pass passe(*rendu_->tampon, 200ms);
  if (!passe) return false;
  f(rendu_->etat);
  return true;
}
void page_animee_ima::retrace() { retrace_page(*rendu_, false); }
void page_animee_ima::rafraichit(std::span<const int32_t> liste, bool page_entiere) {
  anime_page_ima(*rendu_, liste, page_entiere);
}
bool page_animee_ima::saisie_ouverte() const { return saisie_active.load() != 0; }

void installe_animation_synoptique() {
  liaisons_rendu().anime_objet = &evalue;
  liaisons_projet().forme_edition_pages = &retire_marques_run;
}
