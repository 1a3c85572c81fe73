#pragma once
// What each kind's window gives the library export and import: the window
// that shows a kind registers its piece here (the synoptic page window its
// selected objects; the program, GRAFCET and function windows theirs). A kind
// without a registration is neither exported nor imported.
#include <functional>
#include <string>

#include "shell/bibliotheque/bibliotheque.h"

enum class issue_export { ajoutee, rien_selectionne, trop_de_variables };

struct fournisseur_piece {
  // Export: adds the open window's selection to the library (through the
  // ajoute_* of symboles_bim.h). Nothing selected: the window has said so.
  std::function<issue_export(bibliotheque& b)> exporte;
  // The target the open window shows (page, program, page id), -1 without one:
  // the import dialog proposes it.
  std::function<int()> cible_ouverte;
  // Import: whether the window can place the library's piece (empty: yes).
  std::function<bool(const bibliotheque& b)> accepte;
  // Import, on the dialog's OK before anything is added: why the piece cannot
  // go to that target (no room left, a damaged piece); empty when it can.
  std::function<std::string(const bibliotheque& b, int cible)> refuse;
  // Import: places the piece, its operands naming project variables again, at
  // the target, and shows it.
  std::function<void(const bibliotheque& b, int cible)> importe;
};

void enregistre_piece(genre_piece g, fournisseur_piece f);
// The registration of a kind, nullptr when none.
const fournisseur_piece* piece_enregistree(genre_piece g);
void efface_pieces();
