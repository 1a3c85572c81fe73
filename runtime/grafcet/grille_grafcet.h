#pragma once
// Reading the GRAFCET pages of a project block cell by cell, and the bounds that
// every position and step number read from a page is checked against.
#include <cstdint>

#include "enregistrements/case_grafcet.h"

constexpr int nombre_etapes_grafcet = 32;
constexpr int derniere_rangee_grafcet = rangees_grafcet - 1;

struct position_case {
  int32_t page = -1, colonne = 0, rangee = 0;  // page -1: no cell
};

inline bool position_valide(int page, int colonne, int rangee) {
  return page >= 0 && page < nombre_pages_grafcet && colonne >= 0 && colonne < colonnes_grafcet && rangee >= 0 &&
         rangee < rangees_grafcet;
}
inline bool position_valide(const position_case& p) { return position_valide(p.page, p.colonne, p.rangee); }
inline bool numero_etape_valide(int32_t n) { return n >= 0 && n < nombre_etapes_grafcet; }

inline const case_grafcet& case_lue(const uint8_t* bloc, int page, int colonne, int rangee) {
  return *reinterpret_cast<const case_grafcet*>(bloc + offset_grafcet + taille_page_grafcet * static_cast<size_t>(page) +
                                               taille_colonne_grafcet * static_cast<size_t>(colonne) +
                                               taille_case_grafcet * static_cast<size_t>(rangee));
}
inline const case_grafcet& case_lue(const uint8_t* bloc, const position_case& p) {
  return case_lue(bloc, p.page, p.colonne, p.rangee);
}

inline bool est_etape(const case_grafcet& c) { return c.nature() & CASE_ETAPE; }
inline bool est_transition(const case_grafcet& c) { return c.nature() & CASE_TRANSITION; }
// A plain vertical line; one that also carries link codes (0x41) is a link cell.
inline bool est_continuation(const case_grafcet& c) { return c.nature() == CASE_CONTINUATION; }
