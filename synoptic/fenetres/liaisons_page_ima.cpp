#include "synoptic/fenetres/liaisons_page_ima.h"

#include "synoptic/animation/echange_video.h"
#include "synoptic/animation/etat_objet.h"
#include "synoptic/fenetres/boites_page.h"

liaisons_page_ima_t& liaisons_page_ima() {
  static liaisons_page_ima_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_page_ima_t& amorce = liaisons_page_ima();
}  // namespace

void lie_contexte_animation(contexte_animation& contexte) {
  contexte.video = echange_video_programme;
  contexte.rafraichit_boite = rafraichit_boite_animation;
}
