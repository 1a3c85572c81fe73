// The GRAFCET window's mouse and keys: selection, rubber band and block moves
// while editing, operator clicks while running.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "editors/grafcet/fenetres/menus_grafcet.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "platform/keys.h"
#include "runtime/run/clavier_run.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/projet/projet_ouvert.h"

namespace {

constexpr int genre_grafcet = 3;
constexpr int timer_run = 35000;
constexpr int commande_clic = 499, commande_clic_droit = 497;

// Inside the band, its right and bottom edges left out (they are the next cell's).
bool dans(const point_grafcet a, const point_grafcet b, point_grafcet p) {
  // For the band (10,10)-(30,30), the point (10,10) is inside and (30,10) is not.
  return p.x >= std::min(a.x, b.x) && p.x < std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y < std::max(a.y, b.y);
}

// The corners of a range of cells.
void rectangle_cases(const geometrie_grafcet& g, const selection_cases& s, point_grafcet* coins) {
  coins[0] = {gauche_colonne(g, s.premiere_colonne), haut_rangee(g, s.premiere_rangee)};
  // The far corner is the top left of the cell after the last one, so the rectangle covers the
  // last cell fully.
  coins[1] = {gauche_colonne(g, s.derniere_colonne + 1), haut_rangee(g, s.derniere_rangee + 1)};
}

bool selection_occupee(int page, const selection_cases& s) {
  return !bornes_occupees(adresse_case(projet().bloc, page, 0, 0), s).vide();
}

// A click while running: the cell's operand clicked for the next cycle.
void clic_run(const geometrie_grafcet& g, int page, point_grafcet p, bool gauche) {
  // Points above or left of the grid's origin are ignored, and position_valide drops cells beyond
  // the grid.
  if (p.x < g.origine_x || p.y < g.origine_y) return;
  const int x = colonne_du_point(g, p.x), y = rangee_du_point(g, p.y);
  if (!position_valide(page, x, y)) return;
  const case_grafcet& c = case_lue(projet().bloc, page, x, y);
  // The click is queued as a run command carrying the address of the cell's operand; the page is
  // then asked to redraw.
  commande_poste(gauche ? commande_clic : commande_clic_droit, &c.variable(), 0);
  ++run().demandes_redessin[genre_grafcet];
}

}  // namespace

void page_graphe::presse_gauche(point_grafcet p) {
  const etat_run etat = projet().etat.load();
  if (etat == etat_run::en_marche) {
    clic_run(rendu_->geometrie, page(), p, true);
    return;
  }
  if (etat != etat_run::edition) return;
  // A press while a move is pending (its release lost): the move is over.
  remet_deplacement();
  const geometrie_grafcet& g = rendu_->geometrie;
  if (drapeau_bloc) {
    // A band left by a click stands for the selection's first cell.
    if (elastique[0].x == elastique[1].x && elastique[0].y == elastique[1].y && !selection.vide())
      rectangle_cases(g, selection_cases::cellule(selection.premiere_colonne, selection.premiere_rangee), elastique);
    // A block of empty cells is not moved: its cut would only empty the clipboard.
    if (dans(elastique[0], elastique[1], p) && selection_occupee(page(), selection)) {
      point_souris = p;
      drapeau_deplacement = 1;
      coupe_cellules();
      rectangle_cases(g, bloc_copie, elastique);
    } else {
      // A press outside the band ends the block, and a new band starts below.
      drapeau_bloc = drapeau_deplacement = 0;
    }
  }
  if (!drapeau_bloc) {
    grafcet_redessine(false);
    // A new band starts with zero size at the press point, snapped by point_borne.
    elastique[0] = elastique[1] = point_borne(g, p);
  }
  // The band is drawn in XOR, so deplace_souris and relache_gauche draw it once more to erase it
  // before changing it.
  trace_elastique();
  drapeau_presse = 1;
}

void page_graphe::deplace_souris(point_grafcet p) {
  if (!drapeau_presse || projet().etat.load() != etat_run::edition) return;
  trace_elastique();
  if (drapeau_deplacement) {
    for (point_grafcet& c : elastique) {
      // During a move both corners shift by the mouse's travel since the last event: going from
      // (50,50) to (60,55) moves the band by (10,5).
      c.x += p.x - point_souris.x;
      c.y += p.y - point_souris.y;
    }
    point_souris = p;
  } else {
    elastique[1] = p;
  }
  trace_elastique();
}

void page_graphe::relache_gauche(point_grafcet p) {
  if (!drapeau_presse || projet().etat.load() != etat_run::edition) return;
  drapeau_presse = 0;
  trace_elastique();
  const geometrie_grafcet& g = rendu_->geometrie;
  p = point_borne(g, p);
  // A release in the cell of the press is a click, not a drag.
  const bool meme_case = colonne_du_point(g, p.x) == colonne_du_point(g, elastique[0].x) &&
                         rangee_du_point(g, p.y) == rangee_du_point(g, elastique[0].y);
  if (drapeau_deplacement) {
    // A moved block lands at the cell under the band's top-left corner.
    selection = cellule_cliquee(g, {std::min(elastique[0].x, elastique[1].x), std::min(elastique[0].y, elastique[1].y)});
  } else if (outil != OUTIL_SELECTION || meme_case) {
    selection = cellule_cliquee(g, elastique[0]);
  } else {
    // A drag selects the bounds of the occupied cells within the dragged area; when there are
    // none, cell (0,0) is selected.
    const selection_cases occupees =
        bornes_occupees(adresse_case(projet().bloc, page(), 0, 0), cellules_glissees(g, elastique[0], p));
    selection = occupees.vide() ? selection_cases::cellule(0, 0) : occupees;
    elastique[1] = p;
  }
  char texte[32];
  // The status text shows the first cell, for example "X=2 Y=5".
  std::snprintf(texte, sizeof texte, "X=%d Y=%d", selection.premiere_colonne, selection.premiere_rangee);
  texte_gadget(gadget_texte, texte);
  curseur_cellule({gauche_colonne(g, selection.derniere_colonne), haut_rangee(g, selection.derniere_rangee)});

  if (drapeau_deplacement) {
    // Releasing a move pastes at the new selection; colle_cellules puts the cells back if the
    // paste is refused.
    colle_cellules();
    drapeau_deplacement = drapeau_bloc = 0;
  } else if (outil == OUTIL_SELECTION) {
    // With the selection tool the selection becomes a block that the next press can drag.
    drapeau_bloc = 1;
  } else if (outil_place_cellule(outil)) {
    // A placing tool opens the properties dialog, which fills the cell on OK.
    proprietes_cellule();
  } else {
    applique_outil(selection);
  }
}

void page_graphe::double_clic(point_grafcet p) {
  if (projet().etat.load() != etat_run::edition) return;
  remet_deplacement();
  drapeau_bloc = 0;
  drapeau_presse = 0;
  outil = OUTIL_SELECTION;
  curseur_cellule(p);
  proprietes_cellule();
}

void page_graphe::presse_droite(point_grafcet p) {
  const etat_run etat = projet().etat.load();
  if (etat == etat_run::en_marche) {
    clic_run(rendu_->geometrie, page(), p, false);
    return;
  }
  if (etat != etat_run::edition) return;
  remet_deplacement();
  drapeau_bloc = 0;
  outil = OUTIL_SELECTION;
  curseur_cellule(point_borne(rendu_->geometrie, p));
  montre_contextuel(p);
}

std::function<void()> page_graphe::action_touche(int vk, bool ctrl, bool shift) {
  using namespace platform;
  switch (vk) {
    case VK_RETURN:
    case VK_SPACE: return [this] { proprietes_cellule(); };
    case VK_ESCAPE: return [this] { choix_outil(CM_GRF_SELECTION); };
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      // An arrow key acts as a click one cell away from the band's press point.
      return [this, vk] {
        const int32_t s = rendu_->geometrie.cote;
        point_grafcet p = elastique[0];
        if (vk == VK_LEFT) p.x -= s;
        if (vk == VK_RIGHT) p.x += s;
        if (vk == VK_UP) p.y -= s;
        if (vk == VK_DOWN) p.y += s;
        presse_gauche(p);
        relache_gauche(p);
      };
    case VK_INSERT:
      if (ctrl && !shift) return [this] { copie_cellules(); };
      if (shift && !ctrl) return [this] { colle_cellules(); };
      // Insert without exactly one of Ctrl or Shift returns an empty lambda, so the key is still
      // taken rather than passed on.
      return [] {};
    case VK_DELETE: return [this] { coupe_cellules(); };
    default: break;
  }
  if (ctrl && vk == 'C') return [this] { copie_cellules(); };
  if (ctrl && vk == 'V') return [this] { colle_cellules(); };
  if (ctrl && vk == 'X') return [this] { coupe_cellules(); };
  // Ctrl with function key 9 arms the main window's timer_run timer with 100.
  if (ctrl && vk == vk_function(9))
    return [] {
      if (fenetre_principale) fenetre_principale->timers().arm(timer_run, 100);
    };
  return {};
}

bool page_graphe::touche(int vk, bool ctrl, bool shift) {
  const etat_run etat = projet().etat.load();
  // While running, keys go to clavier_run; a return of 1 means the key was taken.
  if (etat == etat_run::en_marche) return clavier_run(vk) == 1;
  // In every other state keys are swallowed.
  if (etat != etat_run::edition) return true;
  const std::function<void()> action = action_touche(vk, ctrl, shift);
  // Keys with no action go to the default handling, and a move in progress is kept.
  if (!action) return false;
  // A key during a move ends it: the cells go back before the key acts.
  remet_deplacement();
  action();
  return true;
}
