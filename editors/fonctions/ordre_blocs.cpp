/*
 * Reorders the block table using an explicit stack of pages rather than recursion. Each stack
 * entry scans its page's cells from 0 up to cellule_page_out and moves the first block found in
 * each cell to the output. A Sub Page block pushes a new entry, so its sub-page is ordered before
 * the rest of the parent page. The ordered copy then overwrites the table. A second pass checks
 * that each link is mirrored by its far end and writes a journal line for each mismatch.
 */
#include "editors/fonctions/ordre_blocs.h"

#include <cstdio>
#include <vector>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/textes_fonctions.h"
#include "platform/text_codec.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/lecture_operande.h"

namespace {

struct niveau {
  int compteur;
  int32_t page;
  operande periode;  // the period of the Sub Page block that opened the page
};

operande periode_principale() {
  operande o{};
  // The main page's connectors take a constant real 0.01 as their period.
  init_operande(o, 15, K_CONST_REEL, 0, platform::float_bits(0.01f));
  return o;
}

int premiers_blocs(const bloc_fonction* table) {
  int n = 0;
  while (n < blocs_max && table[n].type() >= 100) ++n;
  return n;
}

void signale(const bloc_fonction& b, int p, const bloc_fonction& a, int q) {
  // q may be out of range; the far end's link and port are then reported as -1.
  const int lien = q < bloc_fonction::nombre_ports ? a.lien(q) : -1;
  const int port = q < bloc_fonction::nombre_ports ? a.port_lie(q) : -1;
  char texte[160];
  std::snprintf(texte, sizeof texte, tr_fct("Link fault P%d %s L%d To %s L%d(%d,%d)").c_str(), b.page(),
                platform::cp1252_to_utf8(b.libelle()).c_str(), p, platform::cp1252_to_utf8(a.libelle()).c_str(), q,
                lien, port);
  message_journal(tr_fct("Function").c_str(), texte, ERREUR);
}

}  // namespace

int blocs_ordonne(bloc_fonction* table, int nombre_fenetre) {
  const int n = premiers_blocs(table);
  std::vector<bloc_fonction> ordre;
  ordre.reserve(n);
  bool pris[blocs_max] = {};
  std::vector<niveau> pile;
  pile.reserve(niveaux_max + 2);
  // The counter starts at -1, so the first increment visits cell 0.
  pile.push_back({-1, page_principale, periode_principale()});
  while (!pile.empty()) {
    niveau& haut = pile.back();
    // The counter is incremented before use. Past cellule_page_out the page is done and is popped,
    // and its parent resumes at its next cell.
    if (++haut.compteur > bloc_fonction::cellule_page_out) {
      pile.pop_back();
      continue;
    }
    int trouve = -1;
    // Only one block is taken per cell, since the counter moves on. A second block in the same
    // cell is left for the tail of the order.
    for (int i = 0; i < n && trouve < 0; ++i)
      if (!pris[i] && table[i].page() == haut.page && table[i].cellule() == haut.compteur) trouve = i;
    if (trouve < 0) continue;
    pris[trouve] = true;
    bloc_fonction b = table[trouve];
    const int type = b.type();
    if (type == bloc_fonction::type_page_in || type == bloc_fonction::type_page_out) b.operande_bloc(0) = haut.periode;
    ordre.push_back(b);
    // A fourth level would not fit the page field; a Sub Page block outside the
    // grid would open its own page again.
    if (type == bloc_fonction::type_sous_page && cellule_grille(b.cellule()) &&
        static_cast<int>(pile.size()) <= niveaux_max)
      pile.push_back({-1, id_sous_page(haut.page, b.cellule()), b.operande_bloc(0)});
  }
  for (int i = 0; i < n; ++i)
    if (!pris[i]) ordre.push_back(table[i]);
  // ordre holds exactly n entries: every block taken by the walk, followed by every block it did
  // not reach.
  for (int i = 0; i < n; ++i) table[i] = ordre[static_cast<size_t>(i)];

  int fautes = 0;
  const int controles = nombre_fenetre < n ? nombre_fenetre : n;
  for (int i = 0; i < controles; ++i) {
    const bloc_fonction& b = table[i];
    for (int p = 0; p < bloc_fonction::nombre_ports; ++p) {
      const int lien = b.lien(p);
      // Free ports and links outside the cell range are not checked.
      if (lien == bloc_fonction::port_libre || lien < 0 || lien > bloc_fonction::cellule_page_out) continue;
      const int j = cherche_bloc_niveau(table, n, b.page(), lien);
      // A link to a cell with no block on this page is not reported.
      if (j < 0) continue;
      const bloc_fonction& a = table[j];
      const int q = b.port_lie(p);
      // The link is consistent when the far block's port q points back to this block's cell and to
      // port p.
      if (q < bloc_fonction::nombre_ports && a.lien(q) == b.cellule() && a.port_lie(q) == p) continue;
      signale(b, p, a, q);
      ++fautes;
    }
  }
  return fautes;
}
