/*
 * Draws a GRAFCET page into the window's back buffer, either whole or a range of cells, and
 * redraws the step cells that the run marked. Other threads set bits in the atomic mark words
 * through marque, and dessine_marques later swaps each word to zero and redraws the cells it held.
 * Both drawing functions open a pass on the buffer, waiting up to half a second for it. They build
 * a vue_cellules from the open project and invalidate the changed rectangle only after the pass
 * block has closed.
 */
#include "editors/grafcet/fenetres/rendu_grafcet.h"

#include <algorithm>

#include "platform/qt/dc.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/trace_grille.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"

namespace {

constexpr auto attente_passe = std::chrono::milliseconds(500);

selection_cases page_entiere() { return {0, colonnes_grafcet - 1, 0, rangees_grafcet - 1}; }

// A cell and the text it may run into the cells on its right.
QRect rect_ligne(const rendu_grafcet& r, int colonne, int rangee) {
  const geometrie_grafcet& g = r.geometrie;
  // One pixel wider than the cell on the left, top and bottom, and running to the page's right
  // edge plus one, so text spilling right from the cell is repainted too.
  return QRect(QPoint(gauche_colonne(g, colonne) - 1, haut_rangee(g, rangee) - 1),
               QPoint(gauche_colonne(g, colonnes_grafcet) + 1, haut_rangee(g, rangee + 1) + 1));
}

void dessine_cases(rendu_grafcet& r, platform::Dc& dc, const selection_cases& plage) {
  const vue_cellules v = vue_de(r);
  const int premiere = std::max(0, plage.premiere_colonne), derniere = std::min(colonnes_grafcet - 1, plage.derniere_colonne);
  const int haut = std::max(0, plage.premiere_rangee), bas = std::min(rangees_grafcet - 1, plage.derniere_rangee);
  for (int x = derniere; x >= premiere; --x)
    for (int y = haut; y <= bas; ++y) case_grafcet_dessine(v, x, y, dc);
}

}  // namespace

rendu_grafcet::rendu_grafcet(std::recursive_timed_mutex* verrou_instance)
    : tampon(std::make_shared<platform::BackBuffer>(verrou_instance)) {}

void rendu_grafcet::marque(int page, int colonne, int rangee) {
  // Marks for any page other than page_courante are dropped.
  if (!position_valide(page, colonne, rangee) || page != page_courante.load()) return;
  // With 20 rows, column 2 row 5 is bit 45, which is word 1, bit 13.
  const int bit = colonne * rangees_grafcet + rangee;
  marques[bit / 32].fetch_or(1u << (bit % 32));
}

bool rendu_grafcet::marques_en_attente() const {
  for (const auto& m : marques)
    if (m.load() != 0) return true;
  return false;
}

vue_cellules vue_de(const rendu_grafcet& r) {
  vue_cellules v;
  v.bloc = projet().bloc;
  v.page = r.page_dessin;
  v.geometrie = r.geometrie;
  v.en_marche = projet().etat.load() != etat_run::edition;
  return v;
}

QRect rect_cases(const geometrie_grafcet& g, const selection_cases& s) {
  return QRect(QPoint(gauche_colonne(g, s.premiere_colonne), haut_rangee(g, s.premiere_rangee)),
               QPoint(gauche_colonne(g, s.derniere_colonne + 1), haut_rangee(g, s.derniere_rangee + 1)));
}

bool dessine_page(rendu_grafcet& r, bool complet, const selection_cases& plage_demandee, bool edition) {
  if (!projet().bloc) return false;
  QRect invalide;
  {
    platform::BackBuffer::Pass passe(*r.tampon, attente_passe);
    if (!passe) return false;
    // page_courante can be set from another thread, so it is read once and clamped to a valid page
    // before it is drawn.
    r.page_dessin = std::clamp(r.page_courante.load(), 0, nombre_pages_grafcet - 1);
    platform::Dc dc(passe.image());
    selection_cases plage = plage_demandee;
    if (complet) {
      plage = page_entiere();
      dc.fill_rect(passe.image().rect(), programme().palette[WHITE]);
      invalide = passe.image().rect();
      // Every cell is about to be drawn, so pending marks are cleared instead of being redrawn
      // later.
      for (auto& m : r.marques) m = 0;
    }
    // A partial request with an empty range returns true without invalidating anything.
    if (plage.vide()) return true;
    if (edition) {
      const QRect g = rect_cases(r.geometrie, plage);
      trace_grille(dc, g.left(), g.top(), g.right(), g.bottom(), r.geometrie.cote, r.geometrie.cote, programme().palette[L_GRAY]);
    }
    dessine_cases(r, dc, plage);
    // The rectangle grows by two pixels on each side and by the image width to the right, which
    // covers text running past the range.
    if (!complet) invalide = rect_cases(r.geometrie, plage).adjusted(-2, -2, passe.image().width(), 2);
  }
  r.tampon->invalidate(invalide);
  return true;
}

void dessine_marques(rendu_grafcet& r) {
  if (!projet().bloc || !r.marques_en_attente()) return;
  QRect invalide;
  {
    platform::BackBuffer::Pass passe(*r.tampon, attente_passe);
    if (!passe) return;
    platform::Dc dc(passe.image());
    const vue_cellules v = vue_de(r);
    for (int mot = 0; mot < rendu_grafcet::mots_marques; ++mot) {
      // exchange reads and clears a word in one step, so a mark that another thread sets after
      // this point survives for the next call.
      uint32_t bits = r.marques[mot].exchange(0);
      for (int b = 0; bits != 0; ++b, bits >>= 1) {
        if (!(bits & 1)) continue;
        const int cellule = mot * 32 + b;
        // This reverses marque's layout: with 20 rows, cell 45 gives column 2, row 5.
        const int x = cellule / rangees_grafcet, y = cellule % rangees_grafcet;
        case_grafcet_dessine(v, x, y, dc);
        invalide |= rect_ligne(r, x, y);
      }
    }
  }
  r.tampon->invalidate(invalide);
}
