#pragma once
// Which step numbers 0..31 a step cell of some page bears. The editor keeps
// one number to one step cell, and proposes numbers from these flags.
#include <cstdint>

#include "runtime/grafcet/grille_grafcet.h"

struct etapes_utilisees {
  uint8_t drapeaux[nombre_etapes_grafcet] = {};

  // From the step cells of the 8 pages; a number outside 0..31 (a damaged
  // file) marks nothing.
  void reconstruit(const uint8_t* bloc);

  bool utilisee(int32_t n) const { return numero_etape_valide(n) && drapeaux[n] != 0; }
  void marque(int32_t n) {
    if (numero_etape_valide(n)) drapeaux[n] = 1;
  }
  void libere(int32_t n) {
    if (numero_etape_valide(n)) drapeaux[n] = 0;
  }
  // One past the highest used number, 0 when none is used; 32 when 31 is used.
  int32_t apres_la_plus_haute() const;
  // The number a new step gets: one past the highest used, else (31 used) the
  // lowest free one; -1 when all 32 are used.
  int32_t numero_nouvelle_etape() const;
};
