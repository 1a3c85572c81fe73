/*
 * Runs the run thread's synoptic work through its cycle. `demarre` lists, once at Run, the objects
 * of every page that write variables, the animated pictures and the videos, and starts the drawing
 * strategy. `anime` then serves the hidden pages and the videos each cycle, gathers the shown
 * page's indexes into the member list under the page's lock, and hands them to the strategy. The
 * reference lists, the redraw list and the strategy are members shared by these calls, so
 * `demarre` has to come before `anime`.
 */
#include "synoptic/animation/service_synoptique.h"

#include "synoptic/animation/images_3d.h"
#include "synoptic/animation/videos_cycle.h"
#include "synoptic/commandes/clics_run.h"
#include "synoptic/objets/etat_page.h"

void service_synoptique::demarre(const uint8_t* bloc, int8_t reglage_animations, uint8_t* zone_videos) {
  listes_run(bloc, animees, gifs);
  liste_videos_run(bloc, videos, zone_videos);
  strategie.depart(reglage_animations);
  liste.vide();
}

void service_synoptique::redessin(page_animee& page, const uint8_t* bloc, int32_t page_vue) {
  page.retrace();
  groupes_a_reappliquer(bloc, page_vue);
}

bool service_synoptique::anime(page_animee* page, uint8_t* bloc, int32_t page_vue, int32_t dt_ms,
                               contexte_animation& contexte, const std::function<uint32_t()>& temps_ms,
                               blocs_partages partages) {
  // Hidden pages and videos are served before the page check, so their output variables keep
  // following while no synoptic page is shown.
  anime_pages_cachees(bloc, animees, page_vue, contexte);
  videos_cycle(bloc, videos, partages.videos, contexte);
  if (!page || page_vue < 0) return false;
  // The list is emptied before the 3D pictures add to it, so indexes from the previous cycle are
  // not refreshed again.
  liste.vide();
  images_3d_pretes(partages.slots_3d, page_vue, liste);
  // When the lock cannot be had in time, the picture frames and changed objects are skipped for
  // this cycle and only the ready 3D pictures stay listed.
  page->sous_verrou([&](etat_page& e) {
    avance_gifs(e, gifs, page_vue, dt_ms, liste);
    objets_changes(e, bloc, page_vue, liste,
                   [&partages](const objet_ima_dyn& c) { demande_image_3d(partages.slots_3d, c); });
  });
  if (liste.nombre == 0) return false;
  const std::span<const int32_t> l = liste.vue();
  // The strategy gets both a whole-page and a zone refresh and picks one; an open in-place entry
  // is passed so that it can avoid the whole-page refresh.
  return strategie.rafraichit([&] { page->rafraichit(l, true); }, [&] { page->rafraichit(l, false); }, temps_ms,
                              page->saisie_ouverte());
}

void service_synoptique::periode(page_animee* page, contexte_clic& clic) {
  if (!page) return;
  const int32_t i = clic.maintien.lit().objet;
  // An index outside 0..objets_par_page-1, such as a negative one, steps no cursor.
  if (i >= 0 && i < objets_par_page) page->sous_verrou([&](etat_page& e) { avance_curseur(clic, e.copies[i]); });
}

void service_synoptique::cycle_clic(contexte_clic& clic) { poste_glisse(clic); }
