#include "synoptic/dessin/polices_objets.h"

const char* const polices_objets[nombre_polices_objets + 1] = {
    "Arial", "Courier New", "Monotype Sorts", "MS Reference Sans Serif", "Symbol", "Times New Roman", "Tahoma",
    "Arial Unicode MS", ""};

std::string_view face_police(int police) {
  int i = police & 0xFF;
  return i <= nombre_polices_objets ? polices_objets[i] : "";
}
