#pragma once
// The CF_GRAFCET block: one page image of 520 cells (6,240 bytes) in which the
// copied cells stand at their own places and every other cell has kind 0. It
// travels on the clipboard as it is, between pages and between programs.
#include <cstddef>
#include <cstdint>
#include <span>

#include "editors/grafcet/etapes_utilisees.h"
#include "editors/grafcet/selection_cases.h"

constexpr size_t taille_bloc_grafcet = taille_page_grafcet;
constexpr const char* format_bloc_grafcet = "grafcet";

struct bloc_grafcet {
  uint8_t octets[taille_bloc_grafcet] = {};

  case_grafcet& cellule(int colonne, int rangee) {
    return *reinterpret_cast<case_grafcet*>(octets + colonne * taille_colonne_grafcet + rangee * taille_case_grafcet);
  }
  const case_grafcet& cellule(int colonne, int rangee) const {
    return *reinterpret_cast<const case_grafcet*>(octets + colonne * taille_colonne_grafcet +
                                                  rangee * taille_case_grafcet);
  }
};
static_assert(sizeof(bloc_grafcet) == 6240);

// The selected cells of a page into an emptied block.
void copie_cases(const uint8_t* bloc, int page, const selection_cases& s, bloc_grafcet& tampon);

// A block from outside (clipboard, library file), checked whole: its size, and
// in every used cell a known kind, link codes 0..2 and a variable index 0..31.
enum class defaut_bloc_grafcet { aucun, taille, contenu };
defaut_bloc_grafcet verifie_bloc(std::span<const uint8_t> octets);

// The bounding box of the used cells of a page image (the block, or a page of
// the project block: they share one layout) within a range; none when all are empty.
selection_cases bornes_occupees(const uint8_t* page_cases, const selection_cases& dans);
inline selection_cases bornes_bloc(const bloc_grafcet& tampon) {
  return bornes_occupees(tampon.octets, {0, colonnes_grafcet - 1, 0, rangees_grafcet - 1});
}

// The block's box put with its top-left cell at (colonne, rangee) stays inside
// the page and covers only empty cells.
bool zone_libre(const uint8_t* bloc, int page, const selection_cases& bornes, int32_t colonne, int32_t rangee);

enum class issue_collage { colle, numero_hors_limites };

// Writes the block's cells at (colonne, rangee), row by row, on a free zone
// (zone_libre). Each step takes old number + offset, or the number after the
// highest used one when that is taken; the jumps naming a pasted step follow it.
// A step that would get a number outside 0..31 refuses the whole paste.
issue_collage colle_cases(uint8_t* bloc, int page, const bloc_grafcet& tampon, const selection_cases& bornes,
                          int32_t colonne, int32_t rangee, int32_t decalage, etapes_utilisees& etapes);
