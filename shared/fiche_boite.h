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
inline bool numero_valide(int n) { return n >= 0 && n < nombre; }

// Offset of item 0..4 or 10..19 in a slot; -1 for any other item number.
constexpr int offset_item(int item) {
  if (item >= 0 && item <= 4) return static_cast<int>(id) + 4 * item;
  if (item >= 10 && item < 10 + items_etendus) return static_cast<int>(items_10) + 4 * (item - 10);
  return -1;
}
static_assert(offset_item(0) == id && offset_item(1) == item_1 && offset_item(4) == item_4);
static_assert(offset_item(10) == items_10 && offset_item(19) == 60 && offset_item(5) == -1);

}  // namespace fiche_boite
