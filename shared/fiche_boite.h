#pragma once
// "Tandoril Boxes": twelve slots of integer items shared with user box programs.
#include <cstddef>
#include <cstdint>

namespace fiche_boite {

constexpr int nombre = 12;
constexpr int items_etendus = 10;  // items 10..19
constexpr int32_t item_illisible = -9999;

enum offset : size_t {
  fenetre = 0,   // int32: the box program's window (0 none)
  id = 4,        // int32: item 0, -1 free
  item_1 = 8,    // status
  item_2 = 12,
  item_3 = 16,
  item_4 = 20,
  items_10 = 24, // int32[10]
  taille = 64,
};
constexpr size_t taille_zone = nombre * static_cast<size_t>(taille);
static_assert(items_10 + 4 * items_etendus == taille);
static_assert(taille_zone == 768);

inline uint8_t* fiche(uint8_t* zone, int n) { return zone + static_cast<size_t>(taille) * n; }

}  // namespace fiche_boite
