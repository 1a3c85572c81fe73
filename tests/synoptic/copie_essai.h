#pragma once
// A working copy for the drawing and geometry tests: type, corners, pen width 1,
// no variable.
#include <cstring>

#include "enregistrements/objet_ima_dyn.h"

inline objet_ima_dyn copie_essai(int type, int xa, int ya, int xb, int yb, int epaisseur = 1) {
  objet_ima_dyn c;
  std::memset(c.octets, 0, sizeof c.octets);
  c.type_objet(static_cast<int16_t>(type));
  c.xa(xa);
  c.ya(ya);
  c.xb(xb);
  c.yb(yb);
  c.epaisseur(static_cast<int16_t>(epaisseur));
  for (int k = 0; k < 5; ++k) c.variable(k).type(128);
  return c;
}
