// Organisation: sub-pages and their boundary blocks, copy, multiplexer,
// split-range and share.
#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/travail_bloc.h"

namespace {

constexpr int profondeur_max = 4;

// The sub-page's PAGE IN follows its Sub Page block in the table.
void sous_page(travail_bloc& w) {
  if (w.profondeur + 1 < profondeur_max) w.pile[++w.profondeur] = w.indice;
  if (bloc_fonction* suivant = w.bloc(w.indice + 1))
    for (int k = 0; k < 3; ++k) suivant->port(k, 0, sature(w.in(k + 1) * w.P[1], w.P[2]));
}

// Writes into the Sub Page block on top of the stack; with the stack empty (its
// Sub Page block was not evaluated in this call) nothing is written or popped.
void page_out(travail_bloc& w) {
  if (w.profondeur < 0) return;
  if (bloc_fonction* s = w.bloc(w.pile[w.profondeur]))
    for (int k = 0; k < 3; ++k) s->port(3 + k, 4, w.in(k + 1));
  w.pile[w.profondeur--] = -1;
}

void split_range(travail_bloc& w) {
  const float x = w.x(), P1 = w.P[1], P2 = w.P[2], P3 = w.P[3], P4 = w.P[4];
  w.sortie_de(1, 0);
  w.sortie_de(3, 0);
  w.sortie_de(2, x);
  if (x <= P3) {
    w.sortie_de(1, w.P[5] > 0 ? sature(P1 * x, P2) : sature(P1 * (P3 - x), P2));
    w.sortie_de(3, 0);
  } else {
    w.sortie_de(1, w.P[5] > 0 ? sature(P1 * P3, P2) : 0.0f);
    w.sortie_de(3, x >= P4 ? sature(P1 * (x - P4), P2) : 0.0f);
  }
}

void share(travail_bloc& w) {
  w.offset = false;
  const float v = sature(w.P[1] * w.x(), w.P[2]);
  const float part = v * w.P[3] * 0.01f * w.P[8];
  w.sortie_de(2, part * w.P[5]);
  w.sortie_de(3, part * w.P[5]);
  w.sortie_de(1, (v - part) * w.P[4]);
}

}  // namespace

bool equation_organisation(travail_bloc& w) {
  switch (w.b->type()) {
    case B_SOUS_PAGE: sous_page(w); return true;
    case B_PAGE_IN:
      for (int k = 1; k <= 3; ++k) w.sortie_de(k, w.in(k));
      return true;
    case B_PAGE_OUT: page_out(w); return true;
    case B_COPIE:
      w.sortie = mode_sortie::saturee;
      w.y = w.P[1] * w.in(2);
      return true;
    case B_MULTIPLEXEUR:
      w.sortie = mode_sortie::saturee;
      w.y = w.P[1] * (w.in(1) >= w.P[3] ? w.in(2) : w.in(3));
      return true;
    case B_SPLIT_RANGE: split_range(w); return true;
    case B_SHARE: share(w); return true;
    default: return false;
  }
}
