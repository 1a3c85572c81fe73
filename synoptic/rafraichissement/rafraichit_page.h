#pragma once
// The run-time refresh of the shown page: by whole page (every object redrawn,
// the page copied to the screen) or by zones (only around the listed objects).
#include <cstdint>
#include <functional>
#include <span>

#include "synoptic/animation/etat_objet.h"
#include "synoptic/rafraichissement/support_rafraichissement.h"

struct etat_page;
struct objet_graphique;

struct rafraichissement_page {
  etat_page& page;
  const objet_graphique* stockes;  // the page's 128 stored objects
  support_rafraichissement& surface;
  contexte_animation animation{};
  // "Supervisor": nothing is erased before redrawing.
  bool superviseur = false;
  int32_t objet_courant = -1;
  // An in-place list is open on this object (-1 none).
  int32_t objet_liste = -1;
  // Kept from one zone refresh to the next.
  rect_zone unions[128] = {};
};

void anime_page(rafraichissement_page& r, std::span<const int32_t> liste);
void anime_zones(rafraichissement_page& r, std::span<const int32_t> liste);
