// Valves, three-way valves, pumps and motors, actuators.
#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/familles_animation.h"
#include "synoptic/animation/valeurs_animation.h"

namespace animation {

int32_t etat_vanne(objet_ima_dyn& c) {
  // Full 32-bit values: a state outside 0..11 (unsigned) is the default colour.
  const uint32_t s = static_cast<uint32_t>(v(c, 1)) + 2u * static_cast<uint32_t>(v(c, 2)) +
                     4u * static_cast<uint32_t>(v(c, 3)) + 8u * static_cast<uint32_t>(v(c, 4));
  const bool impulsion = octet(c, 5);
  int k = 4;
  switch (s) {
    case 1: case 9: k = 2; break;
    case 2: case 6: k = 1; break;
    case 3: k = 3; break;
    // For 5, 7, 10 and 11 the impulse flag picks between two colours.
    case 5: case 7: k = impulsion ? 1 : 3; break;
    case 10: case 11: k = impulsion ? 2 : 3; break;
    default: break;
  }
  fond_k(c, k);
  return EFFACE_ZONE;
}

int32_t etat_vanne_3v(objet_ima_dyn& c) {
  c.valeur_1(static_cast<float>(pourcentage(v(c, 1), v(c, 5))));
  deplace_hv(c, 2, 3);
  const int32_t n = tronque(c.valeur_1());
  // Position 0 holds up to 4 percent; beyond that there is one step per 30 points from 35, up to
  // 4. At n = 50 the position is 2 and seuil is 65; at n = 100 the position is 4 and seuil is 125.
  int position = 0, seuil = 35;
  if (n > 4) {
    position = 1;
    while (position < 4 && n >= seuil) {
      ++position;
      seuil += 30;
    }
  }
  c.valeur_2(static_cast<float>(position));
  // The threshold is returned as the erase mode; at 35 or more it always falls in the zone fill.
  return seuil;
}

int32_t etat_pompe(objet_ima_dyn& c) {
  // Only the low byte of each value counts, read as signed: 256 counts as 0, so s = 0 gives colour
  // 2.
  const int s = static_cast<int8_t>(v(c, 1) & 0xFF) + 2 * static_cast<int8_t>(v(c, 2) & 0xFF);
  fond_k(c, s == 0 ? 2 : s == 1 ? 1 : 3);
  mode_v5(c);
  deplace_hv(c, 3, 4);
  return EFFACE_ZONE;
}

int32_t etat_verin(objet_ima_dyn& c) {
  const int32_t position = v(c, 1);
  float p = static_cast<float>(pourcentage(position, v(c, 5)));
  // Going back: the drawing shows the rod retracting.
  if (position < valeur_precedente(c.variable(0))) p = -p;
  c.valeur_1(p);
  deplace_hv(c, 2, 3);
  return EFFACE_ZONE;
}

}  // namespace animation
