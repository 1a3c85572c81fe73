#pragma once
// The font word of text objects: bits 0..7 the face (polices_objets), bits
// 8..11 the alignment (0 left, 1 centred, 2 right), bits 12..15 the size mode
// (0 "Auto HSize", 1 "Fixed VSize").
#include <cstdint>

enum champ_police : int { POLICE_FACE, POLICE_ALIGNEMENT, POLICE_TAILLE };

constexpr uint16_t masque_champ_police(champ_police c) {
  return c == POLICE_FACE ? 0x00FF : c == POLICE_ALIGNEMENT ? 0x0F00 : 0xF000;
}
constexpr int decalage_champ_police(champ_police c) {
  return c == POLICE_FACE ? 0 : c == POLICE_ALIGNEMENT ? 8 : 12;
}
inline int champ_de(uint16_t mot, champ_police c) {
  return (mot & masque_champ_police(c)) >> decalage_champ_police(c);
}

// What the font chooser hands back: the fields the user chose, and the mask
// of the bits each object keeps (all of them at the start).
struct choix_police {
  uint16_t mot = 0;
  uint16_t masque = 0xFFFF;
  // The user chose a value for a field: it goes into the word, out of the mask.
  void change(champ_police c, int valeur);
  // An object's word after the choice: only the fields chosen change.
  uint16_t applique(uint16_t ancien) const { return static_cast<uint16_t>((ancien & masque) | mot); }
};
