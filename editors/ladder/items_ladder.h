#pragma once
// What one line of an instruction list shows in the list editor: the kind of
// item, its label part and its main text, and the colour of its kind.
#include <cstdint>
#include <string>

#include "enregistrements/ligne_programme.h"

struct preferences_utilisateur;

// Item data: (code - 10) / 10 on the unsigned code.
enum genre_item : int { ITEM_COMPTEUR = 0, ITEM_TEMPO = 1, ITEM_EQUATION = 2, ITEM_CALCUL = 3,
                        ITEM_COMMENTAIRE = 4, ITEM_FIN = 24 };
int genre_item_ligne(uint8_t code);

// 8-bit texts: `label` drawn at the item's left ("L1:", empty without a label),
// `texte` at the instruction column ("± C_PUMP", "(* Main *)"); a commentary has
// only `label` ("© text"), drawn at the left.
struct texte_item {
  std::string label;
  std::string texte;
};
texte_item texte_item_ligne(const ligne_programme& ligne);

// Palette index of the text of a line of that kind (the END line takes the
// colour of the instructions' text, BLACK by default).
int couleur_item(int genre, const preferences_utilisateur& p);
