/*
 * Keeps one export/import registration per piece window in a fixed table and maps piece kinds to
 * windows in both directions; a library's lines go to the literal or list window according to its
 * litteral flag.
 */
#include "shell/fenetres/contenus_bibliotheque.h"

namespace {
fournisseur_piece pieces[nombre_fenetres_piece];
}

genre_piece piece_de(fenetre_piece f) {
  switch (f) {
    case FENETRE_OBJETS: return PIECE_OBJETS;
    case FENETRE_LISTE: case FENETRE_LITTERAL: return PIECE_LIGNES;
    case FENETRE_GRAFCET: return PIECE_GRAFCET;
    default: return PIECE_BLOCS;
  }
}

fenetre_piece fenetre_de(genre_piece g, const bibliotheque& b) {
  switch (g) {
    case PIECE_OBJETS: return FENETRE_OBJETS;
    case PIECE_LIGNES: return b.litteral ? FENETRE_LITTERAL : FENETRE_LISTE;
    case PIECE_GRAFCET: return FENETRE_GRAFCET;
    default: return FENETRE_BLOCS;
  }
}

void enregistre_piece(fenetre_piece f, fournisseur_piece p) { pieces[f] = std::move(p); }

const fournisseur_piece* piece_enregistree(fenetre_piece f) {
  // An index out of range, or an entry with neither an export nor an import, counts as not
  // registered.
  return f >= 0 && f < nombre_fenetres_piece && (pieces[f].exporte || pieces[f].importe) ? &pieces[f] : nullptr;
}

void efface_pieces() {
  for (fournisseur_piece& p : pieces) p = {};
}
