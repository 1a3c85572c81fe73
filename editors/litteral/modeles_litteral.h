#pragma once
// What the "&Insert" pop-up of the literal editor inserts: keyword templates,
// the built-in functions by group, the commentary.
#include <span>
#include <string>

// Commands of the "&Insert" pop-up.
enum commande_insertion : int {
  CM_INSERE_VARIABLE = 671, CM_INSERE_SI = 681, CM_INSERE_TANT_QUE = 682, CM_INSERE_POUR = 680,
  CM_INSERE_COMMENTAIRE = 664, CM_PREMIERE_FONCTION = 26001
};

// A text and the selection it leaves, counted from the insertion point.
struct modele_insertion {
  int commande;
  const char* menu;   // the item's text (the same in both programs)
  const char* texte;  // CR LF line ends
  int debut_selection, fin_selection;
};

// If, While, For, in the order of the "&Keyword" pop-up.
std::span<const modele_insertion> modeles_mots_cles();
const modele_insertion* modele_de(int commande);
// "(*  *)" with the caret between the two blanks.
const modele_insertion& modele_commentaire();

struct groupe_fonctions {
  const char* nom;  // English; translated in the menu
  std::span<const char* const> items;  // inserted as they stand
};
// The 13 groups of the "&Function" pop-up; the items of each group are the
// commands 26001 onwards.
std::span<const groupe_fonctions> groupes_fonctions();

// What item `commande` of group `groupe` inserts: a blank and the item's text (at
// most 29 characters); empty for an item that does not exist.
std::string texte_fonction(int groupe, int commande);
