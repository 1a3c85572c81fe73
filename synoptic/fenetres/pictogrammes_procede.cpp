/*
 * Draws the process-family icons (valves, pumps, pipes, panels, motors, tanks, cylinders, moving
 * parts, a robot arm and distributors) on a 32 x 32 toile. dessine_procede chooses a drawer by the
 * hundreds of the code, and each drawer chooses its variant by exact code. Several variants call
 * t.quart() before any shape. Parts meant to sit behind, such as ports, shafts and bases, are
 * drawn before the body that covers their inner ends.
 */
#include "synoptic/fenetres/toile_icone.h"
#include "enregistrements/types_objets.h"

namespace {

// Valves: a bow tie on a pipe with a hand wheel or an actuator, the three-way
// ones with a third port below.
void vanne(toile& t, int code) {
  // Variants are told apart by exact code. 102, 103 and 105 call quart; 104 and 105 add the lower
  // port; 101 and 103 get the oval on the stem, and the others get a flat bar.
  if (code == 102 || code == 103 || code == 105) t.quart();
  t.poly({{3, 12}, {16, 20}, {3, 28}}, MAGENTA);
  t.poly({{29, 12}, {16, 20}, {29, 28}}, MAGENTA);
  if (code == 104 || code == 105) t.poly({{10, 31}, {16, 20}, {22, 31}}, MAGENTA);
  t.trait(16, 20, 16, 8);
  if (code == 101 || code == 103) t.ovale(10, 1, 13, 9, GRIS_CLAIR);
  else t.trait(9, 7, 23, 7, NOIR, 2);
}

void pompe(toile& t, int code) {
  // Code 202 has ports on the left and right and 201 on the top and bottom; any other code gets a
  // single outlet at the top right. All of them are drawn before the body oval so it hides their
  // inner ends.
  if (code == 202) {
    t.rect(0, 13, 6, 7, MAGENTA);
    t.rect(26, 13, 6, 7, MAGENTA);
  } else if (code == 201) {
    t.rect(13, 0, 7, 6, MAGENTA);
    t.rect(13, 26, 7, 6, MAGENTA);
  } else {
    t.rect(16, 4, 15, 6, MAGENTA);
  }
  if (code == 204) t.poly({{6, 31}, {10, 22}, {22, 22}, {26, 31}}, GRIS_CLAIR, GRIS_FONCE);
  t.ovale(5, 5, 23, 23, MAGENTA);
  // 203 gets a cross inside the body; every other code gets the white triangle.
  if (code == 203) {
    t.trait(16, 8, 16, 25);
    t.trait(8, 16, 25, 16);
  } else {
    t.poly({{11, 10}, {24, 16}, {11, 22}}, BLANC);
  }
}

void tuyau(toile& t, int code) {
  switch (code) {
    case OBJ_PIPE_1: t.rect(0, 11, 32, 10, MAGENTA); break;
    case OBJ_PIPE_2: t.poly({{0, 11}, {21, 11}, {21, 31}, {11, 31}, {11, 21}, {0, 21}}, MAGENTA); break;
    case OBJ_PIPE_3:
      t.rect(0, 11, 32, 10, MAGENTA);
      t.rect(11, 20, 10, 12, MAGENTA);
      // Repaints the seam at y 20 between the branch's sides in the fill colour, so the tee reads
      // as one pipe.
      t.trait(12, 20, 19, 20, MAGENTA);
      break;
    case OBJ_PIPE_4:
      t.poly({{11, 0}, {20, 0}, {20, 11}, {31, 11}, {31, 20}, {20, 20}, {20, 31}, {11, 31}, {11, 20}, {0, 20},
              {0, 11}, {11, 11}},
             MAGENTA);
      break;
    default:  // surface with its value
      t.poly({{2, 26}, {6, 6}, {26, 3}, {30, 22}, {14, 29}}, MAGENTA);
      t.rect(7, 12, 19, 9, BLANC, GRIS_FONCE);
      t.texte(9, 14, "1.2", NOIR);
  }
}

void pupitre(toile& t, int code) {
  switch (code) {
    case OBJ_PANEL_T1:
      t.rect(4, 4, 24, 24, GRIS_CLAIR, GRIS_FONCE);
      t.rect(9, 9, 14, 14, MAGENTA);
      break;
    case OBJ_PANEL_T2:
      t.rect(4, 4, 24, 24, GRIS_CLAIR, GRIS_FONCE);
      t.ovale(8, 8, 16, 16, MAGENTA);
      break;
    case OBJ_PANEL_T3:
      t.ovale(4, 4, 24, 24, MAGENTA);
      t.rect(14, 6, 4, 20, GRIS_CLAIR, GRIS_FONCE);
      break;
    case OBJ_PUSHBUTTON:  // push button: raised cap on its collar
      t.rect(3, 20, 26, 8, GRIS_CLAIR, GRIS_FONCE);
      t.rect(8, 8, 16, 13, MAGENTA);
      t.trait(9, 9, 22, 9, BLANC);
      break;
    case OBJ_PANEL_LR:
    case OBJ_PANEL_TB:
      // Only 404 of this pair calls quart; the same lever art serves both.
      if (code == 404) t.quart();
      t.rect(3, 10, 26, 12, GRIS_CLAIR, GRIS_FONCE);
      t.trait(16, 16, 7, 4, NOIR, 2);
      t.ovale(4, 1, 7, 7, MAGENTA);
      break;
    case OBJ_SWITCH_2P:
    case OBJ_SWITCH_3P:
      t.ovale(6, 8, 20, 20, MAGENTA);
      t.trait(16, 18, 16, 9, NOIR, 3);
      t.rect(3, 3, 3, 3, NOIR, -1);
      t.rect(26, 3, 3, 3, NOIR, -1);
      // Only 406 gets the third contact dot.
      if (code == 406) t.rect(15, 1, 3, 3, NOIR, -1);
      break;
    case OBJ_ANALOG:
      t.ovale(2, 6, 28, 28, MAGENTA);
      t.rect(2, 21, 28, 11, BLANC, -1);
      t.trait(2, 20, 29, 20);
      t.trait(16, 20, 24, 10, ROUGE, 2);
      break;
    case OBJ_ANALOGTXT:
      t.rect(2, 8, 28, 16, MAGENTA);
      t.texte(5, 11, "88", NOIR, 2);
      break;
    case OBJ_CURSOR:
      t.rect(2, 14, 28, 4, GRIS_CLAIR, GRIS_FONCE);
      t.rect(16, 7, 6, 18, MAGENTA);
      break;
    default:  // bar graph
      t.rect(4, 2, 24, 28, BLANC);
      t.rect(8, 14, 6, 15, MAGENTA, -1);
      t.rect(18, 8, 6, 21, MAGENTA, -1);
  }
}

void moteur(toile& t, int code) {
  // 501 gets a horizontal shaft and 502 a vertical one. Both are drawn before the body so the
  // circle covers their middle.
  if (code == 501) t.rect(0, 14, 32, 4, GRIS_CLAIR, GRIS_FONCE);
  if (code == 502) t.rect(14, 0, 4, 32, GRIS_CLAIR, GRIS_FONCE);
  t.ovale(5, 5, 22, 22, MAGENTA);
  t.texte(11, 11, "M", NOIR, 2);
}

void cuve(toile& t, int code) {
  // 606 is drawn as 604 turned by -25 degrees about the centre. code is reassigned so the tests
  // below choose 604's shape.
  if (code == 606) {
    t.p().translate(16, 16);
    t.p().rotate(-25);
    t.p().translate(-16, -16);
    code = 604;
  }
  // Lying tanks are wide, standing ones tall; the liquid fills the lower half.
  const bool debout = code >= 603;
  const int x = debout ? 7 : 2, y = debout ? 2 : 7, l = debout ? 18 : 28, h = debout ? 26 : 18;
  // Codes with code % 3 == 2 get a 5-pixel cone bottom, and code % 3 == 0 gives rounded corners.
  // For 605: x 7, y 2, l 18, h 26, the white body is 21 high, the liquid starts at y 15 and is 8
  // high, and the cone runs from (7,22) through (16,27) to (24,22).
  const int fond_cone = code % 3 == 2 ? 5 : 0;
  t.rect(x, y, l, h - fond_cone, BLANC, -1);
  t.rect(x, y + h / 2, l, h / 2 - fond_cone, MAGENTA, -1);
  // The brush is cleared so the outline does not paint over the liquid drawn just before it.
  t.p().setPen(QColor::fromRgba(table_couleurs[GRIS_FONCE]));
  t.p().setBrush(Qt::NoBrush);
  if (code % 3 == 0) {
    t.p().drawRoundedRect(x, y, l - 1, h - 1, 6, 6);
  } else {
    t.p().drawRect(x, y, l - 1, h - 1 - fond_cone);
    if (fond_cone) t.poly({{x, y + h - 1 - fond_cone}, {x + l / 2, y + h - 1}, {x + l - 1, y + h - 1 - fond_cone}}, MAGENTA, GRIS_FONCE);
  }
}

void verin(toile& t, int code) {
  // Only 800 calls quart; the body, rod and end block are the same for both codes.
  if (code == 800) t.quart();
  t.rect(2, 9, 18, 14, MAGENTA);
  t.rect(5, 11, 3, 10, GRIS_FONCE, -1);
  t.rect(8, 14, 22, 4, GRIS_CLAIR, GRIS_FONCE);
  t.rect(28, 11, 3, 10, GRIS_FONCE, -1);
}

void mobile(toile& t, int code) {
  switch (code) {
    case OBJ_MOBILE_RX:
    case OBJ_MOBILE_RY:
      // In each pair, only the one code shown, 902 or 903, calls quart before the same drawing.
      if (code == 902) t.quart();
      t.rect(10, 10, 12, 12, MAGENTA);
      t.poly({{1, 16}, {7, 11}, {7, 21}}, NOIR);
      t.poly({{30, 16}, {24, 11}, {24, 21}}, NOIR);
      break;
    case OBJ_MOBILE_CHAR:
      t.rect(3, 9, 26, 13, MAGENTA);
      t.ovale(5, 20, 8, 8, GRIS_FONCE);
      t.ovale(19, 20, 8, 8, GRIS_FONCE);
      break;
    case OBJ_MOBILE_TTB:
    case OBJ_MOBILE_TLR:
      if (code == 903) t.quart();
      t.rect(0, 3, 32, 3, GRIS_FONCE, -1);
      t.rect(10, 6, 12, 5, MAGENTA);
      t.trait(16, 11, 16, 22, GRIS_FONCE);
      t.arc(12, 20, 9, 10, 180, 180);
      break;
    case OBJ_MOBILE_C: t.ovale(4, 4, 24, 24, MAGENTA); t.ovale(8, 8, 6, 6, BLANC, -1); break;
    default:  // car
      t.poly({{2, 20}, {2, 14}, {9, 13}, {13, 7}, {23, 7}, {27, 13}, {30, 14}, {30, 20}}, MAGENTA);
      t.rect(15, 9, 6, 4, CYAN, -1);
      t.ovale(5, 17, 8, 8, GRIS_FONCE);
      t.ovale(20, 17, 8, 8, GRIS_FONCE);
  }
}

void robot(toile& t) {
  t.rect(4, 26, 14, 5, GRIS_CLAIR, GRIS_FONCE);
  t.trait(11, 26, 11, 14, NOIR, 3);
  t.trait(11, 14, 24, 7, NOIR, 3);
  t.ovale(8, 11, 7, 7, MAGENTA);
  t.ovale(21, 4, 6, 6, MAGENTA);
  t.trait(26, 8, 30, 4);
  t.trait(26, 8, 30, 12);
}

// Distributors: their art stays within rows 9 to 21, the band the drawing stretches.
void distributeur(toile& t, int code) {
  // 1100 and 1102 have two boxes 11 wide and the others three boxes 8 wide. Codes from 1102 up
  // start at x 5 to leave room for the spring, and the others are centred. For 1101: x0 = 16 -
  // 24/2 = 4, giving boxes at 4, 12 and 20, each 9 wide.
  const int cases = code == 1100 || code == 1102 ? 2 : 3;
  const int l = cases == 2 ? 11 : 8;
  const int x0 = code >= 1102 ? 5 : 16 - cases * l / 2;
  for (int k = 0; k < cases; ++k) {
    const int x = x0 + k * l;
    t.rect(x, 10, l + 1, 11, k == 0 ? MAGENTA : BLANC);
    // Even boxes get a diagonal and odd boxes two verticals; only the first box is magenta.
    if (k % 2 == 0) t.trait(x + 2, 19, x + l - 2, 12);
    else { t.trait(x + 3, 12, x + 3, 19); t.trait(x + l - 3, 12, x + l - 3, 19); }
  }
  if (code >= 1102) {  // spring return
    const int x = x0 + cases * l + 1;
    // Three strokes alternate between y 19 and y 11, each 2 pixels further right, and make a
    // zigzag after the last box.
    for (int k = 0; k < 3; ++k) t.trait(x + 2 * k, k % 2 ? 11 : 19, x + 2 * k + 2, k % 2 ? 19 : 11, GRIS_FONCE);
  }
}

}  // namespace

// Any family without a case here, such as 11, is drawn as a distributor.
void dessine_procede(toile& t, int code) {
  switch (code / 100) {
    case 1: vanne(t, code); break;
    case 2: pompe(t, code); break;
    case 3: tuyau(t, code); break;
    case 4: pupitre(t, code); break;
    case 5: moteur(t, code); break;
    case 6: cuve(t, code); break;
    case 8: verin(t, code); break;
    case 9: mobile(t, code); break;
    case 10: robot(t); break;
    default: distributeur(t, code);
  }
}
