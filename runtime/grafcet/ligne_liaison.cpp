/*
 * Follows a horizontal link line along one edge of a row by matching the facing halves of
 * neighbouring cells. It also classifies an edge's link kind.
 */
#include "runtime/grafcet/ligne_liaison.h"

namespace {

uint8_t moitie_gauche(const case_grafcet& c, bord_liaison bord) {
  return bord == BORD_HAUT ? c.lien_haut_g() : c.lien_bas_g();
}
uint8_t moitie_droite(const case_grafcet& c, bord_liaison bord) {
  return bord == BORD_HAUT ? c.lien_haut_d() : c.lien_bas_d();
}

}  // namespace

colonnes_reliees ligne_reliee(const uint8_t* bloc, int page, int rangee, int colonne, bord_liaison bord, int code) {
  colonnes_reliees r;
  r.colonnes[r.nombre++] = static_cast<int8_t>(colonne);
  // Example: start at column 3 with code 2. If the facing halves of columns 3 and 4 both carry 2,
  // and likewise those of 4 and 5, but not those of 5 and 6, the rightward walk adds 4 and then 5.
  for (int x = colonne; x + 1 < colonnes_grafcet; ++x) {
    if (moitie_droite(case_lue(bloc, page, x, rangee), bord) != code) break;
    if (moitie_gauche(case_lue(bloc, page, x + 1, rangee), bord) != code) break;
    r.colonnes[r.nombre++] = static_cast<int8_t>(x + 1);
  }
  for (int x = colonne; x > 0; --x) {
    if (moitie_gauche(case_lue(bloc, page, x, rangee), bord) != code) break;
    if (moitie_droite(case_lue(bloc, page, x - 1, rangee), bord) != code) break;
    r.colonnes[r.nombre++] = static_cast<int8_t>(x - 1);
  }
  return r;
}

int type_liaison(const case_grafcet& c, bord_liaison bord) {
  const int t = moitie_gauche(c, bord) | moitie_droite(c, bord);
  return t <= 1 ? 1 : t;
}
