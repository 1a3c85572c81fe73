/*
 * Works out what one line of an instruction list shows in the list editor. genre_item_ligne turns
 * the line's code into an item kind. texte_item_ligne uses that kind to build the label and text.
 * couleur_item picks the palette index for the kind from the user's preferences.
 */
#include "editors/ladder/items_ladder.h"

#include "shell/codec/texte_operande.h"
#include "shell/preferences/preferences.h"

// The difference is cut back to 8 bits before the division, so a code below 10 wraps around
// instead of going negative: code 30 gives 20 / 10 = 2, while code 5 gives 251 / 10 = 25.
int genre_item_ligne(uint8_t code) { return static_cast<uint8_t>(code - 10) / 10; }

texte_item texte_item_ligne(const ligne_programme& ligne) {
  texte_item t;
  const int genre = genre_item_ligne(ligne.code());
  if (genre == ITEM_COMMENTAIRE) {
    t.label = "\xA9 " + ligne.commentaire();
    return t;
  }
  if (!ligne.label().empty()) t.label = ligne.label() + ":";
  static const char* const symboles[] = {"\xB1", "@", "=", "->"};
  // Only kinds 0 to 3 index symboles, so the four-entry table is read within range. Every other
  // kind, END included, shows its commentary between "(*" and "*)".
  if (genre >= ITEM_COMPTEUR && genre <= ITEM_CALCUL)
    t.texte = std::string(symboles[genre]) + " " + operande_texte(ligne.operande_ligne(9));
  else
    t.texte = "(* " + ligne.commentaire() + " *)";
  return t;
}

int couleur_item(int genre, const preferences_utilisateur& p) {
  switch (genre) {
    case ITEM_COMPTEUR: return p.couleur_compteur;
    case ITEM_TEMPO: return p.couleur_tempo;
    case ITEM_EQUATION: return p.couleur_equation;
    case ITEM_CALCUL: return p.couleur_calcul;
    case ITEM_COMMENTAIRE: return p.couleur_commentaires;
    default: return p.couleur_equation;
  }
}
