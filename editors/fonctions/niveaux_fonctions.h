#pragma once
// The page a function-page window shows: its id, how many sub-page levels were
// entered and the cells of the Sub Page blocks that opened them. The GUI thread
// moves through the levels with the mouse and the keys, the run thread while it
// replays a scenario, and the run thread reads them when it redraws: the levels
// are kept under a lock of their own.
#include <cstdint>
#include <mutex>
#include <string>

#include "editors/fonctions/arbre_blocs.h"

struct niveau_fonctions {
  int32_t page = page_principale;
  int32_t profondeur = 0;
  int32_t pile[niveaux_max] = {};
};

class niveaux_fonctions {
 public:
  niveau_fonctions lit() const;
  void ecrit(const niveau_fonctions& n);
  int32_t page() const { return lit().page; }
  // Into the sub-page of block `index` when it is a Sub Page block of the page
  // shown and a level is left; false otherwise.
  bool entre(const bloc_fonction* table, int nombre, int index);
  // Into the sub-page of the Sub Page block in `cellule` of the page shown.
  bool entre_cellule(int cellule);
  // Back to the parent page; the cell of the Sub Page block left, -1 on the main page.
  int remonte();

 private:
  mutable std::mutex verrou_;
  niveau_fonctions n_;
};

// The caption of a level, "Main Fct " then "->" and the label of each Sub Page
// block entered (UTF-8), and the label of the last one ("Main" on the main page).
struct chemin_fonctions {
  std::string chemin;
  std::string nom_sous_page;
};
chemin_fonctions chemin_de_niveau(const bloc_fonction* table, int nombre, const niveau_fonctions& n);
