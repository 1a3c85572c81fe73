/*
 * Keeps one provider per piece kind in a file-level table: a registration replaces the previous
 * one, a lookup yields only providers with an export or import function, and efface_pieces resets
 * them all.
 */
#include "shell/fenetres/pieces_bibliotheque.h"

namespace {
fournisseur_piece pieces[nombre_pieces];
}

void enregistre_piece(genre_piece g, fournisseur_piece f) { pieces[g] = std::move(f); }

const fournisseur_piece* piece_enregistree(genre_piece g) {
  return g >= 0 && g < nombre_pieces && (pieces[g].exporte || pieces[g].importe) ? &pieces[g] : nullptr;
}

void efface_pieces() {
  for (fournisseur_piece& p : pieces) p = {};
}
