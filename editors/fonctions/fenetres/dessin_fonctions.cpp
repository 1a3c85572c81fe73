/*
 * Paints the function page: the white background with its edit grid, then each block with its
 * label, its options, its ports and the traces of its output links. It also paints the live port
 * values shown while running, the XOR rubber bands used while dragging, and the curve sheet. Each
 * routine selects the pens, brushes, fonts and modes it needs and puts the previous ones back
 * before returning, so callers can share one device context. Links hold cell numbers, or, with
 * liens_indices, indices into the block table whose cell is then looked up.
 */
#include "editors/fonctions/fenetres/dessin_fonctions.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/textes_fonctions.h"
#include "shell/codec/texte_operande.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"

using platform::Brush;
using platform::Dc;
using platform::Pen;

namespace {

// QRect's right and bottom are inclusive, so the exclusive r and b become r-1 and b-1; (0,0,10,10)
// gives a 10x10 rectangle.
QRect rect_qt(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

void texte_dans(Dc& dc, const std::string& texte, int l, int t, int r, int b, unsigned drapeaux) {
  QRect boite = rect_qt(l, t, r, b);
  dc.draw_text(std::string_view(texte), boite, drapeaux | platform::dt_noprefix);
}

// The far end of an output's link: the cell of the block it names.
int cellule_liee(const bloc_fonction* table, int nombre, int lien, bool liens_indices) {
  // Cell numbers are returned as they are; an index outside the table gives -1, which the caller
  // skips.
  if (!liens_indices) return lien;
  return lien >= 0 && lien < nombre ? table[lien].cellule() : -1;
}

}  // namespace

platform::ColorRef couleur_palette(int indice) {
  // Indices outside 0..taille_palette-1 give colour 0 rather than reading past the palette.
  return indice >= 0 && indice < taille_palette ? programme().palette[indice] : 0;
}

void bloc_dessine(Dc& dc, const geometrie_fonctions& g, const bloc_fonction* table, int nombre, int index,
                  bool liens_indices) {
  if (index < 0 || index >= nombre) return;
  const bloc_fonction& b = table[index];
  const int type = b.type();
  const rectangle_entier r = cadre_bloc(g, b.cellule());
  // t is half a unit, so u = 8 gives t = 4.
  const int u = unite_bloc(g), t = u / 2;
  const platform::ColorRef fond = couleur_palette(couleur_fond_bloc(type));
  const Pen pen_avant = dc.select_pen({platform::ps_solid, 1, couleur_palette(couleur_contour_bloc(type))});
  const Brush brosse_avant = dc.select_brush(Brush::make_solid(fond));
  const platform::Font police_avant = dc.select_font(platform::make_font("Arial", 4 - u));
  const int bk_avant = dc.set_bk_mode(platform::bk_transparent);
  const unsigned alignement_avant = dc.set_text_align(platform::ta_left | platform::ta_top);

  // Base blocks and page connectors get no box or label: bases write their three operands as text,
  // and connectors draw squares on their ports.
  const bool bases = type == B_E_BASE || type == B_S_BASE;
  const bool connecteur = type == bloc_fonction::type_page_in || type == bloc_fonction::type_page_out;
  if (!bases && !connecteur) {
    dc.rectangle(r.gauche, r.haut, r.droite, r.bas);
    texte_dans(dc, b.libelle(), r.gauche + u, r.haut + u, r.droite - u, r.bas - 3 * u,
               platform::dt_center | platform::dt_wordbreak);
    std::string options;
    // Operands 6, 7 and 8, when set, show as V, R and O; with only 6 and 8 set the line reads "V
    // O".
    if (b.operande_bloc(6).type() != K_VIDE) options += "V";
    if (b.operande_bloc(7).type() != K_VIDE) options += " R";
    if (b.operande_bloc(8).type() != K_VIDE) options += " O";
    texte_dans(dc, options, r.gauche + 3 * u / 2, r.haut + 3 * u, r.droite - 3 * u / 2, r.bas - t,
               platform::dt_center | platform::dt_wordbreak);
  }
  for (int k = 0; k < 3; ++k) {
    if (connecteur) {
      // PAGE IN draws squares on output ports 3..5, and PAGE OUT on input ports 0..2.
      const rectangle_entier c = rect_port(g, b.cellule(), type == bloc_fonction::type_page_in ? 3 + k : k);
      dc.rectangle(c.gauche, c.haut, c.droite, c.bas);
    } else if (bases) {
      const std::string texte = operande_texte(b.operande_bloc(6 + k));
      const int haut = r.haut + (2 * k + 1) * u, bas = r.haut + (2 * k + 3) * u;
      // An output base writes to the right, running 4 units past the box; an input base
      // right-aligns its text, starting 4 units to the left of the box.
      if (type == B_S_BASE) texte_dans(dc, texte, r.gauche + u, haut, r.droite + 4 * u, bas, 0);
      else texte_dans(dc, texte, r.gauche - 4 * u, haut, r.droite - u, bas, platform::dt_right);
    }
    const Pen pen_port = dc.select_pen({platform::ps_solid, 1, couleur_palette(BLACK)});
    auto port = [&](int p) {
      const rectangle_entier c = rect_port(g, b.cellule(), p);
      // A free port is drawn dark grey and a linked one magenta.
      dc.select_brush(Brush::make_solid(couleur_palette(b.lien(p) == bloc_fonction::port_libre ? D_GRAY : MAGENTA)));
      dc.ellipse(c.gauche, c.haut, c.droite, c.bas);
    };
    // Input port k is drawn only for types above 199; output ports depend on port_du_type alone.
    if (type > 199 && port_du_type(type, k)) port(k);
    if (const char* signe = signe_entree(type, k)) dc.text_out(r.gauche + t + u / 4, r.haut + (2 * k + 1) * u, signe);
    if (port_du_type(type, 3 + k)) port(3 + k);
    // The fill brush and the black pen are put back so the next row starts the same way.
    dc.select_brush(Brush::make_solid(fond));
    dc.select_pen(pen_port);
    const int lien = b.lien(3 + k);
    // Only output links are traced; an input is the far end of another block's output.
    if (lien == bloc_fonction::port_libre) continue;
    const int cible = cellule_liee(table, nombre, lien, liens_indices);
    if (cible < 0) continue;
    // port_lie modulo 3 gives the input row on the far block, so a stored 4 gives row 1.
    const std::vector<point_entier> trace = trace_lien(g, b.cellule(), k, cible, b.port_lie(3 + k) % 3);
    // The link is drawn two pixels wide in the block's own fill colour.
    const Pen pen_trace = dc.select_pen({platform::ps_solid, 2, fond});
    std::vector<QPoint> points;
    for (const point_entier& p : trace) points.emplace_back(p.x, p.y);
    dc.polyline(points.data(), static_cast<int>(points.size()));
    dc.select_pen(pen_trace);
  }
  dc.set_text_align(alignement_avant);
  dc.set_bk_mode(bk_avant);
  dc.select_font(police_avant);
  dc.select_brush(brosse_avant);
  dc.select_pen(pen_avant);
}

void page_dessine(Dc& dc, const geometrie_fonctions& g, int largeur, int hauteur, const bloc_fonction* table,
                  int nombre, int32_t page, bool edition, bool liens_indices) {
  // The grid covers the whole page and only appears in edit mode.
  dc.fill_rect(QRect(0, 0, largeur, hauteur), couleur_palette(WHITE));
  if (edition) trace_grille(dc, g, {0, colonnes_page - 1, 0, rangees_page - 1}, couleur_palette(L_GRAY));
  for (int i = 0; i < nombre; ++i)
    if (table[i].type() >= 100 && table[i].page() == page) bloc_dessine(dc, g, table, nombre, i, liens_indices);
}

void bloc_affiche(Dc& dc, const geometrie_fonctions& g, const bloc_fonction& b) {
  // v is one sixth of half a cell height, with a font no smaller than 4; a 60-pixel cell gives
  // 30/6 = 5.
  const int v = (g.hauteur_cellule / 2) / 6;
  if (b.type() == B_LAMPE) {
    const Pen pen_avant = dc.select_pen({platform::ps_solid, 1, couleur_palette(BLACK)});
    const Brush brosse_avant = dc.brush();
    for (int k = 0; k < 3; ++k) {
      const rectangle_entier c = rect_lampe(g, b.cellule(), k);
      // Each lamp lights green when its output value port(3+k, 4) is positive.
      dc.select_brush(Brush::make_solid(couleur_palette(b.port(3 + k, 4) > 0 ? L_GREEN : WHITE)));
      dc.ellipse(c.gauche, c.haut, c.droite, c.bas);
    }
    dc.select_brush(brosse_avant);
    dc.select_pen(pen_avant);
    return;
  }
  const platform::Font police_avant = dc.select_font(platform::make_font("Arial", v > 4 ? v : 4));
  const int bk_avant = dc.set_bk_mode(platform::bk_opaque);
  const platform::ColorRef fond_avant = dc.set_bk_color(couleur_palette(YELLOW));
  const platform::ColorRef texte_avant = dc.set_text_color(couleur_palette(BLACK));
  char valeur[32];
  for (int k = 0; k < 3; ++k) {
    // Values appear only on linked ports: an input shows port(k, 0) and an output port(3+k, 4),
    // both with two decimals on yellow.
    if (b.lien(k) != bloc_fonction::port_libre) {
      const rectangle_entier e = rect_valeur_entree(g, b.cellule(), k);
      dc.fill_rect(rect_qt(e.gauche, e.haut, e.droite, e.bas), couleur_palette(YELLOW));
      std::snprintf(valeur, sizeof valeur, "%.2f", static_cast<double>(b.port(k, 0)));
      texte_dans(dc, valeur, e.gauche, e.haut, e.droite, e.bas, platform::dt_noclip);
    }
    if (b.lien(3 + k) != bloc_fonction::port_libre) {
      const rectangle_entier s = rect_valeur_sortie(g, b.cellule(), k);
      dc.fill_rect(rect_qt(s.gauche, s.haut, s.droite, s.bas), couleur_palette(YELLOW));
      std::snprintf(valeur, sizeof valeur, "%.2f", static_cast<double>(b.port(3 + k, 4)));
      texte_dans(dc, valeur, s.gauche, s.haut, s.droite, s.bas, platform::dt_right | platform::dt_noclip);
    }
  }
  dc.set_text_color(texte_avant);
  dc.set_bk_color(fond_avant);
  dc.set_bk_mode(bk_avant);
  dc.select_font(police_avant);
}

void trace_bande(Dc& dc, int x1, int y1, int x2, int y2, bool lien) {
  // With an XOR pen, drawing the same band twice erases it, so a drag can move the band without
  // repainting the page.
  const int rop_avant = dc.set_rop2(platform::r2_xorpen);
  const Pen pen_avant = dc.select_pen({platform::ps_dot, 1, couleur_palette(D_GRAY)});
  const Brush brosse_avant = dc.select_brush(Brush::make_hollow());
  if (lien) {
    dc.move_to(x1, y1);
    dc.line_to(x2, y2);
  } else {
    dc.rectangle(x1, y1, x2, y2);
    // In rectangle mode a 20x20 square is also drawn around the first corner.
    dc.rectangle(x1 - 10, y1 - 10, x1 + 10, y1 + 10);
  }
  dc.select_brush(brosse_avant);
  dc.select_pen(pen_avant);
  dc.set_rop2(rop_avant);
}

void trace_grille(Dc& dc, const geometrie_fonctions& g, const selection_cellules& s, platform::ColorRef couleur) {
  if (!s.existe()) return;
  const rectangle_entier r = rect_selection(g, s);
  const Pen pen_avant = dc.select_pen({platform::ps_solid, 1, couleur});
  // Lines are drawn every cell width from the left to the right edge inclusive; the +1 reaches the
  // last pixel, since line_to stops one pixel short of its end point.
  for (int x = r.gauche; x <= r.droite; x += g.largeur_cellule) {
    dc.move_to(x, r.haut);
    dc.line_to(x, r.bas + 1);
  }
  for (int y = r.haut; y <= r.bas; y += g.hauteur_cellule) {
    dc.move_to(r.gauche, y);
    dc.line_to(r.droite + 1, y);
  }
  dc.select_pen(pen_avant);
}

void trace_port(Dc& dc, const geometrie_fonctions& g, int cellule, int port, platform::ColorRef remplissage) {
  const rectangle_entier c = rect_port(g, cellule, port);
  const Pen pen_avant = dc.select_pen({platform::ps_solid, 1, couleur_palette(BLACK)});
  const Brush brosse_avant = dc.select_brush(Brush::make_solid(remplissage));
  dc.ellipse(c.gauche, c.haut, c.droite, c.bas);
  dc.select_brush(brosse_avant);
  dc.select_pen(pen_avant);
}

void dessine_trace_courbe(Dc& dc, int x0, int y0, const trace_courbe& c) {
  // The origin moves to x0, y0 so the sheet is drawn in its own 640x350 coordinates; it is put
  // back at the end.
  const QPoint origine_avant = dc.set_viewport_org(x0, y0);
  // The frame, grid and labels are drawn only on a new sheet; otherwise only the segments are
  // added.
  if (c.nouvelle_feuille) {
    const Pen pen_avant = dc.select_pen({platform::ps_solid, 1, couleur_palette(BLACK)});
    const Brush brosse_avant = dc.select_brush(Brush::make_solid(couleur_palette(WHITE)));
    dc.rectangle(0, 0, 640, 350);
    dc.select_brush(Brush::make_hollow());
    dc.rectangle(70, 75, 570, 275);
    dc.move_to(70, 175);
    dc.line_to(570, 175);
    const platform::Font police_avant = dc.select_font(platform::make_font("Arial", 14));
    const platform::ColorRef texte_avant = dc.set_text_color(couleur_palette(BLACK));
    const int bk_avant = dc.set_bk_mode(platform::bk_transparent);
    const unsigned alignement_avant = dc.set_text_align(platform::ta_right | platform::ta_bottom);
    char texte[64];
    std::snprintf(texte, sizeof texte, "%s%.3g s", tr_fct("Base : ").c_str(), static_cast<double>(c.base));
    dc.text_out(290, 20, QString::fromUtf8(texte));
    dc.select_pen({platform::ps_dot, 1, couleur_palette(BLACK)});
    // Eleven dotted verticals 50 pixels apart from 70 to 570, each labelled c.premier + (x - 70);
    // at x = 120 the label is premier + 50.
    for (int x = 70; x <= 570; x += 50) {
      dc.move_to(x, 75);
      dc.line_to(x, 275);
      std::snprintf(texte, sizeof texte, "%.7g", static_cast<double>(c.premier + (x - 70)));
      dc.text_out(x, 75, std::string_view(texte));
    }
    const float echelle = std::fabs(c.pleine_echelle);
    if (c.pas_grille > 0 && echelle > 0) {
      int lignes = 0;
      // Each multiple of pas_grille up to full scale is mapped onto ±100 pixels around y = 175,
      // with at most 100 steps. A scale of 10 and a step of 2.5 give h = 0, 25, 50, 75, 100. Lines
      // above the centre are labelled positive.
      for (float v = 0; v <= echelle && lignes < 100; v += c.pas_grille, ++lignes) {
        const int h = static_cast<int>(v * 100 / echelle);
        for (int signe : {-1, 1}) {
          const int y = 175 + signe * h;
          dc.move_to(70, y);
          dc.line_to(570, y);
          std::snprintf(texte, sizeof texte, "%d", static_cast<int>(-signe * v));
          dc.text_out(70, y + 10, std::string_view(texte));
        }
      }
    }
    dc.set_text_align(alignement_avant);
    dc.set_bk_mode(bk_avant);
    dc.set_text_color(texte_avant);
    dc.select_font(police_avant);
    dc.select_brush(brosse_avant);
    dc.select_pen(pen_avant);
  }
  // Curves 0, 1 and 2 are drawn in light green, red and magenta; each segment joins its previous
  // point to its new one.
  const int couleurs[3] = {L_GREEN, RED, MAGENTA};
  for (int k = 0; k < 3; ++k) {
    const trace_courbe::segment& s = c.segments[k];
    if (!s.trace) continue;
    const Pen pen_avant = dc.select_pen({platform::ps_solid, 1, couleur_palette(couleurs[k])});
    dc.move_to(s.x0, s.y0);
    dc.line_to(s.x1, s.y1);
    dc.select_pen(pen_avant);
  }
  dc.set_viewport_org(origine_avant.x(), origine_avant.y());
}
