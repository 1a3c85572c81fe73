/*
 * Installs the run-thread callbacks for an object's geometry and for the synoptic zoom. Both read
 * the shown page window's scroll, scale and zoom under its back-buffer pass. When no page is
 * shown, or the pass is not had within 200 ms, geometry uses a default vue_geometrie with no 3D
 * slots and zoom reads 100.
 */
#include "synoptic/fenetres/liaisons_geometrie.h"

#include <chrono>

#include "runtime/fonctions/liaisons_systeme.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/service_run_synoptique.h"
#include "synoptic/rendu/geometrie_objet.h"

namespace {

using namespace std::chrono_literals;

// Called on the run thread: the window's view is read under its drawing lock.
bool geometrie(int32_t page, int32_t objet, geometrie_dessin& g) {
  contexte_rendu ctx;
  ctx.etat = projet().etat.load();
  ctx.bloc = projet().bloc;
  vue_geometrie v;
  const std::shared_ptr<rendu_page> r = page_synoptique_courante();
  if (r) {
    platform::BackBuffer::Pass passe(*r->tampon, 200ms);
    if (passe) {
      v.defilement_x = r->defilement[0];
      v.defilement_y = r->defilement[1];
      v.echelle = r->geometrie.echelle;
      v.zoom_100 = r->geometrie.zoom_100;
      ctx.slots_3d = r->slots_3d;
    }
  }
  objet_ima_dyn c{};
  geometrie_objet(ctx, v, page, objet, c);
  // The result is corners A and B followed by the four zone values. The callback always reports
  // success, even when it falls back to the defaults.
  g = {c.xa(), c.ya(), c.xb(), c.yb(), c.zone(0), c.zone(1), c.zone(2), c.zone(3)};
  return true;
}

int32_t zoom() {
  const std::shared_ptr<rendu_page> r = page_synoptique_courante();
  if (!r) return 100;
  platform::BackBuffer::Pass passe(*r->tampon, 200ms);
  // A pass that times out gives 100, as when no page is shown.
  return passe ? r->geometrie.zoom : 100;
}

}  // namespace

void installe_liaisons_geometrie() {
  liaisons_systeme().geometrie_objet = geometrie;
  liaisons_systeme().zoom_synoptique = zoom;
}
