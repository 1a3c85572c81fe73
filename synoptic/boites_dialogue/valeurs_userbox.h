#pragma once
// What each control of a faceplate shows: the object's five operands read
// with their data types, the state or value of each control, its text and its
// colour, and whether it is shown and enabled.
#include <array>
#include <cstdint>
#include <string>

#include "synoptic/boites_dialogue/description_userbox.h"

struct objet_ima_dyn;
struct operande;

// Data type of an operand for a faceplate.
enum type_operande_userbox : int16_t { OPER_AUTRE = 0, OPER_BOOLEEN = 1, OPER_ENTIER = 2, OPER_REEL = 4 };

struct operandes_userbox {
  std::array<int16_t, 5> types{};
  std::array<float, 5> reels{};
  // The integer part is kept on 32 bits: an integer variable shows its whole value.
  std::array<int32_t, 5> entiers{};
};

// The data types of the object's five operands, from their kinds.
void types_operandes(const objet_ima_dyn& objet, operandes_userbox& o);
// Their values now (initial values while editing): real value and integer part.
void lit_operandes(const objet_ima_dyn& objet, operandes_userbox& o);

inline bool indice_operande(int i) { return i >= 0 && i < 5; }

// A control ready to show: the record of the file and what its values make.
// Values are 32-bit: float bits when the control works with reals, integers otherwise.
struct controle_prepare {
  controle_userbox d;
  int16_t position_decimale = 0;  // 1-based position of "." in the minimum; 0 integers
  std::string format;             // "%1.2f"...
  int32_t courante = 0, derniere = 0, minimum = 0, maximum = 0;
  uint32_t couleur = 0;
  std::string texte;  // Windows-1252

  bool reel() const { return position_decimale != 0; }
  double en_double(int32_t v) const;
};

// Decimal position, format and limits; the last shown value becomes 0.
void prepare_controle(controle_prepare& c, const operandes_userbox& o);

// The colours a faceplate draws with: the object's five animation colours and
// the background (the fifth).
struct couleurs_userbox {
  std::array<uint32_t, 5> animation{};
  uint32_t fond = 0;
  uint32_t selecteur(int s) const;  // the background for a selector outside 0..4
};
couleurs_userbox couleurs_objet(const objet_ima_dyn& objet);

// The control's current value (the state of a text kind), its text and its colour.
void calcule_valeur(controle_prepare& c, const operandes_userbox& o, const couleurs_userbox& couleurs);

// The visibility and enabling rule: the integer part of the operand when it
// names one, else the given value + 1; the control qualifies when that equals
// the given value or 2.
bool regle_etat(int16_t operande, int16_t valeur, const operandes_userbox& o);
inline bool visible(const controle_prepare& c, const operandes_userbox& o) {
  return regle_etat(c.d.operande_visible, c.d.valeur_visible, o);
}
inline bool actif(const controle_prepare& c, const operandes_userbox& o) {
  return regle_etat(c.d.operande_actif, c.d.valeur_actif, o);
}

// The texts of a list box: texts 0..3 longer than one character.
std::array<bool, 4> textes_de_liste(const controle_userbox& c);
