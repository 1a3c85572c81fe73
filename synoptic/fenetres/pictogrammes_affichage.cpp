/*
 * Draws the display-family icons (texts and values, lines, turning and mechanical parts, curves,
 * media, tables and dialogs) on a 32 x 32 toile. dessine_affichage picks a drawer by the hundreds
 * of the code, and each drawer then picks its variant by exact code, with a default branch for the
 * codes it does not name. Colours are indexes into table_couleurs. Some shapes go straight through
 * the toile's painter, and any pen, brush or transform set there stays in force for the rest of
 * that icon.
 */
#include "synoptic/fenetres/toile_icone.h"
#include "enregistrements/types_objets.h"

// Also used for the fixed-table role. It draws vertical lines at x 11, 20 and 29 and horizontal
// lines at y 12 and 20.
void grille_tableau(toile& t) {
  t.rect(2, 4, 28, 24, BLANC, GRIS_FONCE);
  for (int x = 11; x < 30; x += 9) t.trait(x, 5, x, 26, GRIS);
  for (int y = 12; y < 28; y += 8) t.trait(3, y, 28, y, GRIS);
}

namespace {

void texte_valeur(toile& t, int code) {
  switch (code) {
    case OBJ_T_FONT_BK: t.rect(2, 8, 28, 16, MAGENTA); t.texte(8, 11, "Ab", NOIR, 2); break;
    case OBJ_VALUE_T1: t.rect(1, 9, 30, 14, MAGENTA); t.texte(4, 13, "12.3"); break;
    case OBJ_T_FONT: t.texte(5, 9, "Ab", NOIR, 3); break;
    case OBJ_T_BK: t.rect(2, 8, 28, 16, MAGENTA); break;
    case OBJ_NOTEPAD:
      t.poly({{6, 2}, {22, 2}, {27, 7}, {27, 30}, {6, 30}}, BLANC, GRIS_FONCE);
      for (int y = 9; y <= 25; y += 4) t.trait(9, y, 24, y, GRIS);
      break;
    case OBJ_VALUE_T2: t.rect(1, 9, 30, 14, MAGENTA, GRIS_FONCE); t.trait(2, 10, 29, 10, GRIS); t.texte(4, 13, "12.3"); break;
    // Every family-7 code without its own case lands here. Rows are drawn at y 7, 12, 17 and 22,
    // and only code 707 gets a highlighted row.
    default:  // list boxes
      t.rect(2, 3, 28, 26, BLANC, GRIS_FONCE);
      t.rect(24, 4, 5, 24, GRIS_CLAIR, -1);
      for (int y = 7; y <= 23; y += 5) t.trait(5, y, 21, y, NOIR);
      if (code == 707) t.rect(3, 10, 21, 5, MAGENTA, -1);
  }
}

void trait_objet(toile& t, int code) {
  switch (code) {
    // The same diagonal is drawn twice: a width-3 magenta stroke, then a default thin line on top
    // of it.
    case OBJ_LINE_RIGHT: t.trait(3, 28, 28, 3, MAGENTA, 3); t.trait(3, 28, 28, 3); break;
    // These arcs use 52 x 52 rectangles that reach past the 32-pixel image, so only the part
    // inside the icon shows.
    case OBJ_LINE_CNEG: t.arc(3, -26, 52, 52, 180, 90); break;
    case OBJ_LINE_CPOS: t.arc(3, 3, 52, 52, 90, 90); break;
    case OBJ_LINE_ELLIPSE: t.ovale(2, 7, 28, 18, -1); break;
    case OBJ_MEASURE:
      t.trait(3, 8, 3, 24);
      t.trait(28, 8, 28, 24);
      t.trait(3, 16, 28, 16);
      t.poly({{4, 16}, {8, 13}, {8, 19}}, NOIR);
      t.poly({{27, 16}, {23, 13}, {23, 19}}, NOIR);
      t.texte(10, 8, "12");
      break;
    default: {  // Bezier
      // The curve is drawn with the painter directly, with the brush cleared so the path is not
      // filled. The red squares are centred on its end points (2,28) and (30,3).
      QPainterPath c(QPointF(2, 28));
      c.cubicTo(QPointF(10, -6), QPointF(22, 38), QPointF(30, 3));
      t.p().setPen(QColor::fromRgba(table_couleurs[NOIR]));
      t.p().setBrush(Qt::NoBrush);
      t.p().drawPath(c);
      t.rect(1, 27, 3, 3, ROUGE, -1);
      t.rect(29, 2, 3, 3, ROUGE, -1);
    }
  }
}

void rotation(toile& t, int code) {
  // The circular arrow is shared by the four rotate variants and drawn before the shape it turns.
  auto fleche = [&t] {
    t.arc(2, 2, 28, 28, 20, 120, GRIS_FONCE);
    t.poly({{4, 9}, {2, 15}, {8, 13}}, GRIS_FONCE, GRIS_FONCE);
  };
  switch (code) {
    case OBJ_ROTATE_T1: fleche(); t.rect(9, 12, 14, 10, MAGENTA); break;
    case OBJ_ROTATE_T2: fleche(); t.poly({{8, 24}, {16, 10}, {24, 24}}, MAGENTA); break;
    case OBJ_ROTATE_T3: fleche(); t.ovale(9, 10, 14, 14, MAGENTA); t.trait(16, 17, 22, 17); break;
    case OBJ_ROTATE_T4: fleche(); t.poly({{16, 9}, {24, 15}, {21, 25}, {11, 25}, {8, 15}}, MAGENTA); break;
    case OBJ_CONVEYOR_XY:
    case OBJ_CONVEYOR_TETA:
      // Only code 1306 is turned, by -20 degrees about the centre (16,16). The
      // translate-rotate-translate keeps the centre fixed, and the transform applies to all the
      // shapes drawn after it.
      if (code == 1306) {
        t.p().translate(16, 16);
        t.p().rotate(-20);
        t.p().translate(-16, -16);
      }
      t.p().setPen(QColor::fromRgba(table_couleurs[NOIR]));
      t.p().setBrush(QColor::fromRgba(table_couleurs[MAGENTA]));
      t.p().drawRoundedRect(1, 11, 29, 10, 5, 5);
      t.ovale(2, 12, 9, 9, GRIS_CLAIR, GRIS_FONCE);
      t.ovale(21, 12, 9, 9, GRIS_CLAIR, GRIS_FONCE);
      break;
    // Family-13 codes below 1350 that have no case of their own fall here.
    default:  // free 2D object with its pivot
      t.poly({{4, 26}, {8, 6}, {20, 4}, {28, 16}, {18, 28}}, MAGENTA);
      t.ovale(14, 14, 5, 5, ROUGE, -1);
  }
}

void courbe(toile& t, int code) {
  // Codes 1401 and 1403 put the axis at y 16 instead of 28 and let the curve swing on both sides
  // of it. 1402 and 1403 add grid lines at 9, 16 and 23, 1405 adds ticks at y 8, 14, 20 and 26,
  // and 1404 adds a letter.
  const bool bipolaire = code == 1401 || code == 1403;
  t.rect(2, 2, 29, 28, BLANC, GRIS_FONCE);
  if (code == 1402 || code == 1403)
    for (int k = 9; k < 30; k += 7) {
      t.trait(k, 3, k, 28, GRIS_CLAIR);
      t.trait(3, k, 29, k, GRIS_CLAIR);
    }
  if (code == 1405)
    for (int y = 8; y < 29; y += 6) t.trait(3, y, 6, y, GRIS_FONCE);
  const int axe = bipolaire ? 16 : 28;
  t.trait(3, axe, 29, axe, GRIS_FONCE);
  if (code == 1404) t.texte(23, 4, "A", BLEU);
  // The pen is set to width 2 for the polyline only; the point heights depend on bipolaire, so the
  // curve stays above a bottom axis or crosses a middle one.
  t.p().setPen(QPen(QColor::fromRgba(table_couleurs[MAGENTA]), 2));
  const QPoint points[] = {{4, bipolaire ? 16 : 26}, {9, 8}, {14, bipolaire ? 24 : 20}, {20, 6}, {28, 14}};
  t.p().drawPolyline(points, 5);
}

// Receives every family-15 code that dessine_affichage does not send to tableau; the cube is the
// fallback.
void media(toile& t, int code) {
  switch (code) {
    case OBJ_FILL:  // paint bucket
      t.poly({{6, 12}, {18, 4}, {27, 17}, {15, 25}}, GRIS_CLAIR, GRIS_FONCE);
      t.poly({{6, 12}, {15, 25}, {8, 27}, {3, 20}}, MAGENTA);
      t.ovale(3, 25, 5, 6, MAGENTA);
      break;
    case OBJ_SOUND:  // loudspeaker
      t.poly({{3, 12}, {9, 12}, {17, 5}, {17, 27}, {9, 20}, {3, 20}}, MAGENTA);
      t.arc(14, 9, 10, 14, -60, 120);
      t.arc(14, 4, 16, 24, -60, 120);
      break;
    case OBJ_IMAGE:
      t.rect(2, 5, 28, 22, CYAN, GRIS_FONCE);
      t.ovale(20, 8, 6, 6, JAUNE, -1);
      t.poly({{3, 25}, {12, 12}, {20, 25}}, VERT_FONCE, -1);
      break;
    case OBJ_GIF:
      t.rect(1, 6, 30, 20, GRIS_FONCE, -1);
      for (int x = 3; x < 30; x += 5) {
        t.rect(x, 7, 3, 2, BLANC, -1);
        t.rect(x, 23, 3, 2, BLANC, -1);
      }
      t.rect(3, 10, 26, 12, MAGENTA, -1);
      t.texte(5, 13, "GIF", NOIR, 1);
      break;
    case OBJ_VIDEO:
      t.rect(2, 8, 20, 16, MAGENTA);
      t.poly({{22, 16}, {30, 10}, {30, 22}}, GRIS_FONCE, GRIS_FONCE);
      t.poly({{8, 11}, {16, 16}, {8, 21}}, BLANC);
      break;
    default:  // 3D cube
      t.poly({{4, 10}, {16, 4}, {28, 10}, {16, 16}}, BLANC);
      t.poly({{4, 10}, {16, 16}, {16, 29}, {4, 23}}, MAGENTA);
      t.poly({{28, 10}, {16, 16}, {16, 29}, {28, 23}}, GRIS_CLAIR);
  }
}

void tableau(toile& t, int code) {
  // Every table variant starts from the shared grid, and its marks are drawn over it.
  grille_tableau(t);
  switch (code) {
    case OBJ_TABLE_FILL: t.rect(3, 5, 8, 7, MAGENTA, -1); t.rect(21, 13, 7, 7, MAGENTA, -1); break;
    case OBJ_TABLE_VALUE: t.texte(4, 14, "1"); t.texte(13, 6, "2"); t.texte(22, 21, "3"); break;
    case OBJ_TABLE_SYMB: t.ovale(4, 14, 6, 6, MAGENTA); t.poly({{13, 11}, {16, 6}, {19, 11}}, MAGENTA); break;
    case OBJ_TABLE_BARH: t.rect(3, 6, 14, 5, MAGENTA, -1); t.rect(3, 14, 22, 5, MAGENTA, -1); t.rect(3, 21, 8, 5, MAGENTA, -1); break;
    case OBJ_TABLE_BARV: t.rect(4, 14, 5, 12, MAGENTA, -1); t.rect(13, 8, 5, 18, MAGENTA, -1); t.rect(22, 18, 5, 8, MAGENTA, -1); break;
    default:  // needles
      // The needles start at x 7, 16 and 25 and end at x 4, 15 and 26, so they lean from left to
      // right across the three cells.
      for (int k = 0; k < 3; ++k) t.trait(7 + 9 * k, 24, 4 + 9 * k + 2 * k, 15, MAGENTA, 2);
  }
}

// Receives the family-13 codes from 1350 up.
void mecanique(toile& t, int code) {
  switch (code) {
    case OBJ_ROD_CRANK:
      t.ovale(1, 9, 15, 15, MAGENTA);
      t.trait(8, 13, 27, 18, NOIR, 2);
      t.rect(24, 13, 7, 10, GRIS_CLAIR, GRIS_FONCE);
      break;
    case OBJ_LINK:
      t.trait(7, 24, 25, 8, MAGENTA, 5);
      t.ovale(3, 20, 8, 8, BLANC);
      t.ovale(21, 4, 8, 8, BLANC);
      break;
    case OBJ_LINK_CURVE:
      t.p().setPen(QPen(QColor::fromRgba(table_couleurs[MAGENTA]), 4));
      // QPainter arcs take angles in sixteenths of a degree, so this is a 120-degree arc starting
      // at 30 degrees.
      t.p().drawArc(5, 7, 24, 36, 30 * 16, 120 * 16);
      t.ovale(3, 15, 7, 7, BLANC);
      t.ovale(23, 15, 7, 7, BLANC);
      break;
    default:
      t.poly({{2, 18}, {16, 14}, {16, 20}}, MAGENTA);
      t.poly({{30, 6}, {16, 14}, {16, 20}}, GRIS_CLAIR);
      t.ovale(13, 14, 7, 7, BLANC, GRIS_FONCE);
  }
}

// The fallback drawing for any family that reaches dessine_affichage other than 7 and 12 to 15.
void dialogue(toile& t) {
  t.rect(2, 4, 28, 24, GRIS_CLAIR, GRIS_FONCE);
  t.rect(3, 5, 26, 5, MARINE, -1);
  t.rect(5, 13, 22, 5, BLANC, GRIS);
  t.rect(6, 21, 9, 5, MAGENTA);
  t.rect(17, 21, 9, 5, MAGENTA);
}

}  // namespace

void dessine_affichage(toile& t, int code) {
  switch (code / 100) {
    case 7: texte_valeur(t, code); break;
    case 12: trait_objet(t, code); break;
    case 13: code >= 1350 ? mecanique(t, code) : rotation(t, code); break;
    case 14: courbe(t, code); break;
    case 15:
      // These six exact codes are the table types; every other family-15 code is treated as media.
      if (code == 1504 || code == 1505 || code == 1506 || code == 1508 || code == 1509 || code == 1512) tableau(t, code);
      else media(t, code);
      break;
    default: dialogue(t);
  }
}
