/*
 * Maps an object's font word to a face name through its low byte.
 */
#include "shell/polices/polices_objets.h"

const char* const polices_objets[nombre_polices_objets + 1] = {
    "Arial", "Courier New", "Monotype Sorts", "MS Reference Sans Serif", "Symbol", "Times New Roman", "Tahoma",
    "Arial Unicode MS", ""};

const char* face_police_objet(int mot_police) {
  // Example: 0x0103 reads index 3, and any index from 8 to 255 falls back to entry 0.
  const int i = mot_police & 0xFF;
  return i < nombre_polices_objets ? polices_objets[i] : polices_objets[0];
}
