#pragma once
// What each kind's window gives the library export and import: the window
// that shows a kind registers its piece here (the synoptic page window its
// selected objects, the list and literal editors their lines or text, the
// GRAFCET window its cells, the function page its blocks). A piece without a
// registered window is neither exported nor imported.
#include <functional>
#include <string>

#include "shell/bibliotheque/bibliotheque.h"

// The windows a piece comes from and goes to; a library's lines are
// instruction lines (the list editor) or a literal text (the literal editor).
enum fenetre_piece : int {
  FENETRE_OBJETS, FENETRE_LISTE, FENETRE_LITTERAL, FENETRE_GRAFCET, FENETRE_BLOCS, nombre_fenetres_piece
};
genre_piece piece_de(fenetre_piece f);
// The window that places a library's piece of kind g.
fenetre_piece fenetre_de(genre_piece g, const bibliotheque& b);

enum class issue_export { ajoutee, rien_selectionne, trop_de_variables };

struct fournisseur_piece {
  // Export: adds the open window's selection to the library (through the
  // ajoute_* of symboles_bim.h). Nothing selected: the window has said so.
  std::function<issue_export(bibliotheque& b)> exporte;
  // The target the open window shows (page, program, page id), -1 without one:
  // the import dialog proposes it.
  std::function<int()> cible_ouverte;
  // Import, on the dialog's OK before anything is added: why the piece cannot
  // go to that target (no room left, a damaged piece); empty when it can.
  std::function<std::string(const bibliotheque& b, int cible)> refuse;
  // Import: places the piece, its operands naming project variables again, at
  // the target, and shows it.
  std::function<void(const bibliotheque& b, int cible)> importe;
};

void enregistre_piece(fenetre_piece f, fournisseur_piece p);
// The registration of a window, nullptr when none.
const fournisseur_piece* piece_enregistree(fenetre_piece f);
void efface_pieces();
