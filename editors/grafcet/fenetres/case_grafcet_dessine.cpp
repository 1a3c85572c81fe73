/*
 * Draws one GRAFCET cell. case_grafcet_dessine computes the cell's frame from the geometry and
 * reads the kinds of the cells just above and below. It saves and sets the pen, brush and font,
 * and clears the cell to white. It draws the symbol chosen by kind, with the link bit masked off,
 * then adds the text of steps and transitions and the edge links, and restores the tools. The
 * neighbour kinds decide whether a vertical stroke runs on to the cell edge to join the next
 * symbol. While running, active steps and true receptivities are drawn in green and forced
 * variables in red.
 */
#include "editors/grafcet/fenetres/case_grafcet_dessine.h"

#include <string>

#include "enregistrements/fiche_variable.h"
#include "platform/qt/dc.h"
#include "runtime/grafcet/grille_grafcet.h"
#include "shell/codec/texte_operande.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"

namespace {

using platform::Dc;

platform::ColorRef couleur(int index) { return programme().palette[index]; }

// Right and bottom are exclusive, as in GDI: rect_gdi(0,0,10,10) covers pixels 0..9.
QRect rect_gdi(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

void ligne(Dc& dc, int x1, int y1, int x2, int y2) {
  dc.move_to(x1, y1);
  dc.line_to(x2, y2);
}

void texte_centre(Dc& dc, const std::string& texte, int l, int t, int r, int b) {
  QRect rect = rect_gdi(l, t, r, b);
  dc.draw_text(texte, rect, platform::dt_center | platform::dt_vcenter | platform::dt_singleline);
}

// A number outside 0..31 never looks up a record and counts as inactive.
bool etape_active(int32_t n) {
  const fiche_variable* f = numero_etape_valide(n) ? fiche_acces(ETAPE, n) : nullptr;
  return f && f->courante() != 0;
}

// Type and index are bounds-checked before fiche_projet, so a damaged operand simply reads as
// unforced.
bool variable_forcee(const operande& op) {
  return op.type() < nombre_types_var && indice_valide(op.valeur()) && fiche_projet(op.type(), op.valeur()).forcage() != 0;
}

struct cadre_case {
  int s, gauche, haut, droite, bas, milieu;
};

void dessine_etape(Dc& dc, const cadre_case& k, const case_grafcet& c, const vue_cellules& v) {
  const int32_t n = c.variable().valeur();
  // The green brush stays selected for the rest of the cell, until the caller's saved brush is
  // restored.
  if (v.en_marche && etape_active(n)) dc.select_brush(platform::Brush::make_solid(couleur(L_GREEN)));
  dc.rectangle(k.gauche + 1, k.haut + 1, k.droite, k.bas);
  // Masking CASE_LIEE lets a linked initial step still get its inner frame, 2 pixels inside the
  // outer one.
  if ((c.nature() & ~CASE_LIEE) == CASE_ETAPE_INITIALE) {
    const platform::Brush avant = dc.select_brush(platform::Brush::make_hollow());
    dc.rectangle(k.gauche + 3, k.haut + 3, k.droite - 2, k.bas - 2);
    dc.select_brush(avant);
  }
  texte_centre(dc, std::to_string(n), k.gauche, k.haut, k.droite, k.bas);
}

void dessine_transition(Dc& dc, const cadre_case& k, const uint8_t* dessus, const uint8_t* dessous) {
  const int s = k.s;
  // The stem starts at the top edge only when the cell above carries the initial or step bit,
  // otherwise a quarter down; with s=32 that is haut or haut+8, and the bar sits at haut+16.
  const int depart = dessus && (*dessus & (CASE_INITIALE | CASE_ETAPE)) ? k.haut : k.haut + s / 4;
  // The stem ends one pixel into the cell below (haut+s+1) when that cell is a step, jump target
  // or continuation, otherwise three quarters down.
  const int fin = dessous && (*dessous & (CASE_INITIALE | CASE_ETAPE | CASE_DESTINATION | CASE_CONTINUATION))
                      ? k.haut + s + 1
                      : k.haut + 3 * s / 4;
  ligne(dc, k.milieu, depart, k.milieu, fin);
  ligne(dc, k.gauche + s / 4, k.haut + s / 2, k.gauche + 3 * s / 4, k.haut + s / 2);
}

void dessine_destination(Dc& dc, const cadre_case& k, const case_grafcet& c) {
  const int s = k.s;
  // Draws a stem from the top into a downward triangle between quarter and half height; the number
  // goes in the lower half.
  dc.move_to(k.milieu, k.haut + 1);
  dc.line_to(k.milieu, k.haut + s / 4);
  dc.line_to(k.gauche + 3 * s / 4, k.haut + s / 4);
  dc.line_to(k.milieu, k.haut + s / 2);
  dc.line_to(k.gauche + s / 4, k.haut + s / 4);
  dc.line_to(k.milieu, k.haut + s / 4);
  texte_centre(dc, std::to_string(c.variable().valeur()), k.gauche, k.haut + s / 2, k.droite, k.bas);
}

void dessine_origine(Dc& dc, const cadre_case& k, const case_grafcet& c, const uint8_t* dessous) {
  const int s = k.s;
  // Draws a downward triangle between half and three-quarter height; the stem continues down only
  // to a step or continuation below, and the number goes in the upper half.
  dc.move_to(k.milieu, k.haut + 3 * s / 4);
  dc.line_to(k.gauche + s / 4, k.haut + s / 2);
  dc.line_to(k.gauche + 3 * s / 4, k.haut + s / 2);
  dc.line_to(k.milieu, k.haut + 3 * s / 4);
  if (dessous && (*dessous & (CASE_INITIALE | CASE_ETAPE | CASE_CONTINUATION))) dc.line_to(k.milieu, k.haut + s + 1);
  texte_centre(dc, std::to_string(c.variable().valeur()), k.gauche, k.haut, k.droite, k.bas - s / 2);
}

void dessine_continuation(Dc& dc, const cadre_case& k) {
  const int centre_y = k.haut + k.s / 2;
  // The line runs one pixel past both edges so continuations in consecutive rows join; the two
  // 3-pixel strokes form an arrowhead at the centre.
  ligne(dc, k.milieu, k.haut - 1, k.milieu, k.haut + k.s + 1);
  ligne(dc, k.milieu - 3, centre_y - 3, k.milieu, centre_y);
  ligne(dc, k.milieu + 3, centre_y - 3, k.milieu, centre_y);
}

// The text of a step or transition over the free cells on its right.
void dessine_texte(Dc& dc, const cadre_case& k, const case_grafcet& c, const vue_cellules& v, int colonne, int rangee) {
  // Counts the empty cells to the right up to the first used one, ignoring the link bit. A step in
  // column 3 with columns 4 and 5 empty and column 6 used gets 2; with 0, no text is drawn.
  int libres = 0;
  for (int x = colonne + 1; x < colonnes_grafcet; ++x, ++libres)
    if ((case_lue(v.bloc, v.page, x, rangee).nature() & ~CASE_LIEE) != CASE_VIDE) break;
  if (libres == 0) return;
  const std::string texte = operande_texte(c.variable());
  dc.set_text_color(variable_forcee(c.variable()) ? couleur(RED) : couleur(BLACK));
  // The text box starts at the next cell (gauche+s) and is libres cells wide.
  QRect rect = rect_gdi(k.gauche + k.s, k.haut, k.droite + libres * k.s, k.bas);
  dc.draw_text(texte, rect, platform::dt_vcenter | platform::dt_singleline);
}

void dessine_liens(Dc& dc, const cadre_case& k, const case_grafcet& c, const uint8_t* dessus, const uint8_t* dessous) {
  const int s = k.s;
  // Fixed order is top-left, top-right, bottom-left, bottom-right: i<2 means top, and even i means
  // the left side.
  const uint8_t codes[4] = {c.lien_haut_g(), c.lien_haut_d(), c.lien_bas_g(), c.lien_bas_d()};
  for (int i = 0; i < 4; ++i) {
    const int code = codes[i];
    if (code == LIEN_AUCUN) continue;
    const bool haut = i < 2;
    // Top links sit at a quarter height and bottom ones at three quarters, plus one. The
    // horizontal is raised by the code value, so each code draws at its own height; LIEN_ET adds a
    // second line at y itself.
    const int y = k.haut + ((haut ? 1 : 3) * s) / 4 + 1;
    // Left links end one pixel past the left edge and right links one past the right edge,
    // reaching into the neighbour cell.
    const int bout = (i % 2 == 0) ? k.gauche - 1 : k.gauche + s + 1;
    ligne(dc, k.milieu, y - code, bout, y - code);
    // An OR link at the top joins up to a step or continuation above; a bottom link of either code
    // joins down to a step, jump target or continuation below.
    if (haut && code == LIEN_OU && dessus && (*dessus & (CASE_ETAPE | CASE_CONTINUATION))) {
      ligne(dc, k.milieu, k.haut + s / 4, k.milieu, k.haut);
    } else if (!haut && dessous && (*dessous & (CASE_ETAPE | CASE_DESTINATION | CASE_CONTINUATION))) {
      ligne(dc, k.milieu, k.haut + 3 * s / 4 + 1 - code, k.milieu, k.haut + s + 1);
    }
    if (code == LIEN_ET) {
      ligne(dc, k.milieu, y, bout, y);
      if (haut && dessus && (*dessus & (CASE_INITIALE | CASE_ETAPE | CASE_CONTINUATION)))
        ligne(dc, k.milieu, k.haut, k.milieu, k.haut + s / 4 + 1);
    }
  }
}

}  // namespace

void case_grafcet_dessine(const vue_cellules& v, int colonne, int rangee, platform::Dc& dc) {
  // With no block, or a position off the page, nothing is drawn.
  if (!v.bloc || !position_valide(v.page, colonne, rangee)) return;
  const int s = v.geometrie.cote;
  cadre_case k;
  k.s = s;
  k.gauche = gauche_colonne(v.geometrie, colonne);
  k.haut = haut_rangee(v.geometrie, rangee);
  k.droite = k.gauche + s;
  k.bas = k.haut + s;
  k.milieu = k.gauche + s / 2;
  const case_grafcet& c = case_lue(v.bloc, v.page, colonne, rangee);
  uint8_t nature_dessus = 0, nature_dessous = 0;
  const uint8_t* dessus = nullptr;
  const uint8_t* dessous = nullptr;
  // Neighbour kinds are copied into locals and passed as pointers; a null pointer on the first or
  // last row means no stroke joins across the page edge.
  if (rangee > 0) dessus = &(nature_dessus = case_lue(v.bloc, v.page, colonne, rangee - 1).nature());
  if (rangee < derniere_rangee_grafcet) dessous = &(nature_dessous = case_lue(v.bloc, v.page, colonne, rangee + 1).nature());

  // Each select returns the previous tool; they are restored in reverse order at the end, leaving
  // the caller's context as it was.
  const platform::Pen pen_avant = dc.select_pen({platform::ps_solid, 1, couleur(BLACK)});
  const platform::Brush brosse_avant = dc.select_brush(platform::Brush::make_solid(couleur(WHITE)));
  const platform::Font police_avant = dc.select_font(platform::make_font("Arial", -11));
  dc.set_text_color(couleur(BLACK));
  // The fill starts one pixel in, leaving the cell's left column and top row of pixels untouched.
  dc.fill_rect(k.gauche + 1, k.haut + 1, k.droite, k.bas, platform::Brush::make_solid(couleur(WHITE)));
  dc.set_bk_mode(platform::bk_transparent);

  switch (c.nature() & ~CASE_LIEE) {
    case CASE_ETAPE:
    case CASE_ETAPE_INITIALE:
      dessine_etape(dc, k, c, v);
      break;
    case CASE_TRANSITION:
      // A transition whose receptivity is true while running gets a 2-pixel green pen.
      if (v.en_marche && valeur_operande(c.variable()) != 0) dc.select_pen({platform::ps_solid, 2, couleur(L_GREEN)});
      dessine_transition(dc, k, dessus, dessous);
      break;
    case CASE_DESTINATION:
      dessine_destination(dc, k, c);
      break;
    case CASE_ORIGINE:
      dessine_origine(dc, k, c, dessous);
      break;
    case CASE_CONTINUATION:
      dessine_continuation(dc, k);
      break;
    default:
      break;
  }
  // Tests the raw bits, so any kind carrying the initial, step or transition bit gets its text.
  if (c.nature() & (CASE_INITIALE | CASE_ETAPE | CASE_TRANSITION)) dessine_texte(dc, k, c, v, colonne, rangee);
  if (c.nature() & CASE_LIEE) dessine_liens(dc, k, c, dessus, dessous);

  dc.set_bk_mode(platform::bk_opaque);
  dc.select_font(police_avant);
  dc.select_brush(brosse_avant);
  dc.select_pen(pen_avant);
}
