#pragma once
// The state of the variables page that lives without its window, and the globals
// other windows share with it.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "enregistrements/fiche_variable.h"

constexpr int lignes_visibles = 16;
constexpr int premiere_ligne_max = variables_par_type - lignes_visibles;
constexpr int nombre_cellules = 3 * lignes_visibles;
// Cells by column: initial values 0..15, symbols 16..31, current values 32..47.
enum colonne_page_var : int { COLONNE_INITIALE = 0, COLONNE_SYMBOLE = 1, COLONNE_COURANTE = 2 };
constexpr int cellule_en_preparation = -2;
constexpr int aucune_cellule = -1;

// The symbol of the last row label clicked: the picker's answer.
extern std::string symbole_choisi;
// The search string, kept from one search to the next (29 characters).
extern std::string texte_recherche;
constexpr size_t longueur_recherche = 29;
// Refresh requests made while running, served by the run thread.
extern std::atomic<int32_t> demandes_page_var;

// The rows the system owns: their symbol and force box stay disabled.
int lignes_reservees(int genre);
bool ligne_reservee(int genre, int ligne);

struct copie_variables {
  std::array<fiche_variable, variables_par_type> fiches{};
  int nombre = 0;
  // Where they were taken from; -1: nothing copied or cut since the page opened.
  int genre = -1;
  int premiere = 0;
};

struct etat_page_var {
  int genre = 0;
  int premiere_ligne = 0;
  int cellule_focus = cellule_en_preparation;
  std::array<bool, variables_par_type> selection{};
  int ancre = -1;
  int fin = -1;
  copie_variables copie;

  static int colonne(int cellule) { return cellule / lignes_visibles; }
  int ligne_de(int cellule) const { return cellule % lignes_visibles + premiere_ligne; }
  void vide_selection();
  void selectionne_seule(int ligne);
  // The first selected row and the number of selected rows.
  int premiere_selectionnee() const;
  int nombre_selectionnees() const;
  // A click on a row label (Shift held in edit mode extends from the anchor).
  void clic_ligne(int ligne, bool etendre);
};

// The step of End: down to the last named row below the first visible one.
int pas_fin(int genre, int premiere_ligne);
