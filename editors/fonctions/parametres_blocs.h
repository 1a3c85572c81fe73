#pragma once
// The rules of the block parameter dialogs: what an empty field shows and
// becomes, how the nine fields are read into a block and checked when the
// properties are accepted, the analog card tables of In_Ana and Out_Ana, and
// where a block keeps its couples and its PID output variables.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "enregistrements/bloc_fonction.h"

// The text an empty field shows, which becomes its operand when the dialog is
// accepted: "0.1" in field 0, "1.0" in field 1, "10000.0" in field 2 ("0.0" for
// In_Ana and Out_Ana), nothing in the others.
const char* texte_champ_vide(int type, int champ);

// The analog card model of the exchange settings: 0 none, 1 to 5 the models.
int type_carte_analogique(uint8_t* bloc_projet);
// The gains a card model offers, in their order; empty for no card.
std::span<const float> gains_carte(int type_carte);

// The text of one field read into its operand (the codec's rules and message);
// a decimal integer constant is kept as a real constant of the same value.
// The codec's result: negative when the text is refused.
int lit_champ_bloc(std::string& texte, operande& o);

// What the properties dialog takes from its controls when OK is pressed.
struct saisie_proprietes {
  std::array<std::string, bloc_fonction::nombre_operandes> champs;  // 8-bit texts
  std::array<bool, bloc_fonction::nombre_operandes> choisis{};       // picked from the variables page
  std::string libelle;
};
constexpr int parametre_sans_carte = -1;

// Reads the fields in order into the block's operands, then its label, then
// checks the values: a period above 0, the card's gain, channel and conversion
// points of In_Ana and Out_Ana, at least 90 samples for Wave_Pulse, a filter of
// at least 1 for Bode, the number of periods of Delay, Average, Conveyor and
// Screw. The field of the first failure (-1: no card configured), or nothing
// when all is accepted. The card places and the gain's position are written as
// they are found.
std::optional<int> valide_proprietes(bloc_fonction& b, saisie_proprietes& s, int type_carte);

// Couple i (0..11) of an Instructions or Polynomial block: its first member
// (time or degree; -1 ends the list) and its second (value or coefficient).
constexpr int nombre_couples = 12;
float premier_membre(const bloc_fonction& b, int i);
void premier_membre(bloc_fonction& b, int i, float v);
float second_membre(const bloc_fonction& b, int i);
void second_membre(bloc_fonction& b, int i, float v);

// The variable that receives the P, I or D part (k 0..2) of a PID block: the
// index of a real variable plus 1, 0 for none.
float variable_pid(const bloc_fonction& b, int k);
void variable_pid(bloc_fonction& b, int k, float v);
