/*
 * Converts between pixels and the cells, ports, links and value boxes of a function-block page.
 * Everything derives from the cell size W x H and the half-cell offsets held in
 * geometrie_fonctions. geometrie_de_vue computes that geometry from the view size. The other
 * functions map a cell or port to rectangles and polylines, or map a pixel back to a cell and port
 * for hit testing. All divisions are integer and truncate, so a small view gives small units,
 * possibly zero.
 */
#include "editors/fonctions/geometrie_fonctions.h"

#include <algorithm>
#include <cstdlib>

#include "editors/fonctions/arbre_blocs.h"

namespace {

// A negative difference (a point left of or above the grid) or a zero step gives 0, never a
// negative quotient or a division by zero.
int quotient_positif(int difference, int pas) { return difference < 0 || pas <= 0 ? 0 : difference / pas; }

}  // namespace

geometrie_fonctions geometrie_de_vue(int largeur, int hauteur) {
  geometrie_fonctions g;
  // Seven widths cover the six grid columns plus a half-cell margin on each side. A 700 x 510 view
  // gives W = 100 and H = 100. std::max keeps a tiny view from giving a zero size.
  g.largeur_cellule = std::max(1, largeur / 7);
  g.hauteur_cellule = std::max(1, (hauteur - 10) / 5);
  g.decalage_x = g.largeur_cellule / 2;
  g.decalage_y = g.hauteur_cellule / 2;
  return g;
}

rectangle_entier rect_cellule(const geometrie_fonctions& g, int colonne, int rangee) {
  const int W = g.largeur_cellule, H = g.hauteur_cellule;
  // Cell (0, 0) starts at (W/2, H/2). With W = H = 100, column 2, row 1 spans x 250..350 and y
  // 150..250.
  return {colonne * W + g.decalage_x, rangee * H + g.decalage_y, (colonne + 1) * W + g.decalage_x,
          (rangee + 1) * H + g.decalage_y};
}

rectangle_entier cadre_bloc(const geometrie_fonctions& g, int cellule) {
  const int W = g.largeur_cellule, H = g.hauteur_cellule;
  // The block fills the middle half of its cell. With W = H = 100, a block in column 2, row 0 gets
  // gauche = 200 + 50 + 25 = 275 and haut = 0 + 50 + 25 = 75, so its frame is 275..325 by 75..125.
  const int gauche = colonne_cellule(cellule) * W + W / 2 + W / 4;
  const int haut = rangee_cellule(cellule) * H + H / 2 + H / 4;
  return {gauche, haut, gauche + W / 2, haut + H / 2};
}

// With H = 100, u = (50 + 1) / 6 = 8.
int unite_bloc(const geometrie_fonctions& g) { return (g.hauteur_cellule / 2 + 1) / 6; }

rectangle_entier rect_port(const geometrie_fonctions& g, int cellule, int port) {
  const rectangle_entier b = cadre_bloc(g, cellule);
  // t = u/2 centres the circle on the frame edge, and k = port mod 3 picks its row, rows being 2u
  // apart. With u = 8 and the frame above, port 4 gives x = 325 - 4 = 321 and y = 75 + 4 + 16 =
  // 95, so the square is 321..329 by 95..103.
  const int u = unite_bloc(g), t = u / 2, k = port % 3;
  const int x = (port < 3 ? b.gauche : b.droite) - t;
  const int y = b.haut + t + 2 * k * u;
  return {x, y, x + u, y + u};
}

case_grille cellule_sous_point(const geometrie_fonctions& g, int x, int y, bool marges) {
  case_grille c;
  // The quotients are clamped to the grid, so a point in a margin first lands on the nearest edge
  // column or row.
  c.colonne = std::clamp(quotient_positif(x - g.decalage_x, g.largeur_cellule), 0, colonnes_page - 1);
  c.rangee = std::clamp(quotient_positif(y - g.decalage_y, g.hauteur_cellule), 0, rangees_page - 1);
  // With margins, a point left of the grid becomes column -1, and one right of the last column
  // becomes one past it.
  if (marges) {
    if (x < g.decalage_x) c.colonne -= 1;
    if (x > colonnes_page * g.largeur_cellule + g.decalage_x) c.colonne += 1;
  }
  return c;
}

int port_sous_point(const geometrie_fonctions& g, const case_grille& c, int x, int y) {
  const int H = g.hauteur_cellule, W = g.largeur_cellule;
  const int demi = std::max(1, H / 2);
  // The offset into the block frame, which starts H/4 below the cell top, is scaled so that each
  // third of the half-height frame maps to a port row. With H = 100, demi = 50, and a point 20 px
  // into the frame gives 20 * 3 / 50 = 1. The clamp folds points above or below the frame onto
  // rows 0 and 2.
  int port = std::clamp(((y - g.decalage_y - c.rangee * H - H / 4) * 3) / demi, 0, 2);
  // The right half of the cell means an output port, numbered 3..5.
  if (x > c.colonne * W + g.decalage_x + W / 2) port += 3;
  return port;
}

std::vector<point_entier> trace_lien(const geometrie_fonctions& g, int source, int k, int cible, int q) {
  const int W = g.largeur_cellule, H = g.hauteur_cellule;
  const int u = unite_bloc(g), t = u / 2;
  const rectangle_entier b = cadre_bloc(g, source);
  const int sc = colonne_cellule(source), sr = rangee_cellule(source);
  const int tc = colonne_cellule(cible), tr = rangee_cellule(cible);
  // S leaves output row k on the source's right edge and E enters input row q on the target's left
  // edge; both sit t outside the frame.
  const point_entier S{b.droite + t, b.haut + (2 * k + 1) * u};
  const point_entier E{tc * W + W / 2 + W / 4 - t, tr * H + H / 2 + H / 4 + (2 * q + 1) * u};
  std::vector<point_entier> p{S};
  // Neighbouring blocks in the same row are joined by a single straight segment.
  if (tr == sr && tc - sc == 1) {
    p.push_back(E);
    return p;
  }
  const int ecart = S.y - E.y;
  // sens -1 routes the link over the top of the source block and +1 under its bottom. A source
  // more than 3u below the target goes up, one more than 3u above goes down, and near the same
  // height the low port pairs (k + q < 3) go up.
  const int sens = (ecart > 3 * u || (std::abs(ecart) <= 3 * u && k + q < 3)) ? -1 : 1;
  point_entier c = S;
  if (sens < 0) {
    // The offsets 3*k and 9*sr spread links from different ports and rows apart, so parallel
    // routes do not lie on one another.
    c = {S.x + 3 * k + 9 * sr, S.y - u};
    p.push_back(c);
    c.y = b.haut - 2;
  } else {
    c = {S.x + 9 * sr - 3 * k + 6, S.y + u};
    p.push_back(c);
    c.y = b.bas + 2;
  }
  p.push_back(c);
  const int M = tc > sc ? 6 - 3 * k : 3 * k;
  // The run past the block edge depends on the port and on the pair of columns, which again
  // separates neighbouring links.
  c.y += sens * (M + 9 * ((sc + tc) % 4));
  p.push_back(c);
  // The drop is placed 30 px left of the target input, shifted by row and port, and then a
  // horizontal run enters E. For a target in the next column, the path keeps E's height here.
  c = {E.x + 9 * tr - 3 * q - 30, tc - sc == 1 ? E.y : c.y};
  p.push_back(c);
  c.y = E.y;
  p.push_back(c);
  p.push_back(E);
  return p;
}

rectangle_entier rect_valeur_entree(const geometrie_fonctions& g, int cellule, int k) {
  const rectangle_entier b = cadre_bloc(g, cellule);
  // v is the height of a value row, (H/2)/6, and hw is about a quarter of the cell width. Value k
  // sits on the row of port k, 2v apart, on the left edge for inputs and the right edge for
  // outputs.
  const int v = (g.hauteur_cellule / 2) / 6, hw = (g.largeur_cellule / 2) / 2 - 1;
  return {b.gauche + v / 2, b.haut + 2 * k * v + 2, b.gauche + hw, b.haut + (2 * k + 1) * v + 2};
}

rectangle_entier rect_valeur_sortie(const geometrie_fonctions& g, int cellule, int k) {
  const rectangle_entier b = cadre_bloc(g, cellule);
  const int v = (g.hauteur_cellule / 2) / 6, hw = (g.largeur_cellule / 2) / 2 - 1;
  return {b.droite - hw + 1, b.haut + 2 * k * v + 2, b.droite - v / 2, b.haut + (2 * k + 1) * v + 2};
}

rectangle_entier rect_lampe(const geometrie_fonctions& g, int cellule, int k) {
  const rectangle_entier b = cadre_bloc(g, cellule);
  const int v = (g.hauteur_cellule / 2) / 6;
  const int x = b.droite - v / 2, y = b.haut + v / 2 + 2 * k * v;
  return {x, y, x + v, y + v};
}

selection_cellules selection_de_bande(const geometrie_fonctions& g, int x1, int y1, int x2, int y2) {
  const int W = g.largeur_cellule, H = g.hauteur_cellule, dx = g.decalage_x, dy = g.decalage_y;
  selection_cellules s;
  s.premiere_colonne = quotient_positif(x1 - dx, W);
  s.derniere_colonne = quotient_positif(x2 - dx, W);
  s.premiere_rangee = quotient_positif(y1 - dy, H);
  s.derniere_rangee = quotient_positif(y2 - dy, H);
  // A band within one cell selects that cell. A band over several cells is shrunk to the cells
  // wholly inside it, by rounding its start up and its end down. With W = 100 and dx = 50, x1 =
  // 120 and x2 = 480 first give columns 0 and 4, then (170)/100 = 1 and (330)/100 = 3, so columns
  // 1..3. A band too small to hold a whole cell leaves first > last, so existe() is false.
  if (s.premiere_colonne != s.derniere_colonne || s.premiere_rangee != s.derniere_rangee) {
    s.premiere_colonne = quotient_positif(x1 + W - dx, W);
    s.premiere_rangee = quotient_positif(y1 + H - dy, H);
    s.derniere_colonne = quotient_positif(x2 - dx - W, W);
    s.derniere_rangee = quotient_positif(y2 - dy - H, H);
  }
  return s;
}

rectangle_entier rect_selection(const geometrie_fonctions& g, const selection_cellules& s) {
  const rectangle_entier a = rect_cellule(g, s.premiere_colonne, s.premiere_rangee);
  const rectangle_entier b = rect_cellule(g, s.derniere_colonne, s.derniere_rangee);
  return {a.gauche, a.haut, b.droite, b.bas};
}
