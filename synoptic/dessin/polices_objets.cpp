/*
 * Looks up the face named by a font word's low byte in the shell's table.
 */
#include "synoptic/dessin/polices_objets.h"

std::string_view face_police(int police) {
  int i = police & 0xFF;
  return i <= nombre_polices_objets ? polices_objets[i] : "";
}
