#pragma once
// The run cycle's side of the animation of synoptic pages: which objects of the
// shown page must be redrawn in this cycle, the animated pictures' frames, the
// group frames that move and hide their members, and the objects of hidden pages
// that still write variables.
#include <cstdint>
#include <functional>
#include <span>

struct etat_page;
struct objet_graphique;
struct objet_ima_dyn;
struct contexte_animation;

constexpr int taille_liste_redessin = 128;

// Object indexes of the shown page to redraw in this cycle.
struct liste_redessin {
  int32_t objets[taille_liste_redessin] = {};
  int32_t nombre = 0;
  void vide() { nombre = 0; }
  void ajoute(int32_t i) {
    if (nombre < taille_liste_redessin) objets[nombre++] = i;
  }
  std::span<const int32_t> vue() const { return {objets, static_cast<size_t>(nombre)}; }
};

// (page, object) pairs listed at Run.
struct reference_objet {
  int16_t page = 0, objet = 0;
};
struct liste_references {
  reference_objet entrees[taille_liste_redessin] = {};
  int32_t nombre = 0;
};

// The marks a run leaves on the stored objects of every page (members hidden by
// their group frame) taken away, as Stop's closing of the page takes them.
void retire_marques_run(uint8_t* bloc);

// Run: the objects that write variables (mode 128 or more) and the animated pictures of every page.
void listes_run(const uint8_t* bloc, liste_references& animees, liste_references& gifs);

// The first variable (kinds 0..6) whose current value differs from its previous-cycle value.
bool variable_changee(const objet_graphique& o);

// Objects of the hidden pages whose variables changed are evaluated on a
// scratch copy, so that their output variables follow.
void anime_pages_cachees(const uint8_t* bloc, const liste_references& animees, int32_t page_vue,
                         contexte_animation& contexte);

// Animated pictures of the shown page: the frame advances with the simulated time.
void avance_gifs(etat_page& page, const liste_references& gifs, int32_t page_vue, int32_t dt_ms,
                 liste_redessin& liste);

// Changed objects of the shown page, group frames applied to their members. A
// 3D object's change goes to `demande_3d` instead of the list.
void objets_changes(etat_page& page, uint8_t* bloc, int32_t page_vue, liste_redessin& liste,
                    const std::function<void(const objet_ima_dyn&)>& demande_3d);

// A redraw of the whole page: the group frames' variables count as changed, so
// that the next cycle applies them again.
void groupes_a_reappliquer(const uint8_t* bloc, int32_t page_vue);
