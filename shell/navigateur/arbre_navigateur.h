#pragma once
// The navigator's items in tree order, with their levels, texts and view ids.
// Built from the project block; the tree window only shows this list.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/navigateur/ids_vues.h"


struct noeud_navigateur {
  int32_t id = 0;
  int niveau = 1;     // 1 root .. 4
  std::string texte;  // UTF-8; empty: the item is not shown, its id stays reserved
  bool affiche() const { return !texte.empty(); }
};

using liste_navigateur = std::vector<noeud_navigateur>;

// The view ids from the levels alone: root k is 1000 k, the n-th child of a root
// adds 100 (n + 1), and the items of levels 3 and 4 under one second-level item
// share one running counter m, adding m + 1. Hidden items count.
void numerote(liste_navigateur& noeuds);

// The whole list for a project block. Empty synoptic pages get back their name
// "Page %d" and empty programs lose their first-line commentary, as the tree
// shows neither.
liste_navigateur construit_liste_navigateur(uint8_t* bloc);

// The items of the Preferences subtree alone (levels 1 to 4), numbered.
liste_navigateur liste_preferences();

// Index of the item with that id, -1 when absent.
int cherche_noeud(const liste_navigateur& noeuds, int32_t id);

// The id range of the items under a group (301..316, 501..516, 601..608);
// 0 for a group without editable pages.
int32_t dernier_id_groupe(int32_t groupe);
// A synoptic page, program or GRAFCET page item: its label is its name.
bool est_page_nommee(int32_t id);
