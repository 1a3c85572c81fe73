#include "synoptic/fenetres/pictogrammes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <initializer_list>

#include "synoptic/fenetres/icones_objets.h"

namespace {

constexpr QRgb table_couleurs[16] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF404040, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Glyphs of 3 x 5 pixels, rows top first, bit 2 the left column.
struct glyphe {
  char c;
  uint8_t lignes[5];
};
constexpr glyphe police[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'8', {7, 5, 7, 5, 7}}, {'.', {0, 0, 0, 0, 2}}, {'A', {2, 5, 7, 5, 5}}, {'b', {4, 4, 7, 5, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'T', {7, 2, 2, 2, 2}}, {'D', {6, 5, 5, 5, 6}}, {'G', {7, 4, 5, 5, 7}},
    {'I', {7, 2, 2, 2, 7}}, {'F', {7, 4, 6, 4, 4}}, {'?', {7, 1, 3, 0, 2}}, {'%', {5, 1, 2, 4, 5}},
};

class toile {
 public:
  explicit toile(QImage& image) : p_(&image) { p_.setRenderHint(QPainter::Antialiasing, false); }
  QPainter& p() { return p_; }

  void rect(int x, int y, int l, int h, int fond, int trait = NOIR) {
    if (fond >= 0) p_.fillRect(x, y, l, h, QColor::fromRgba(table_couleurs[fond]));
    if (trait >= 0) {
      p_.setPen(QColor::fromRgba(table_couleurs[trait]));
      p_.setBrush(Qt::NoBrush);
      p_.drawRect(x, y, l - 1, h - 1);
    }
  }
  void ovale(int x, int y, int l, int h, int fond, int trait = NOIR) {
    plume(trait);
    brosse(fond);
    p_.drawEllipse(x, y, l - 1, h - 1);
  }
  void poly(std::initializer_list<QPoint> points, int fond, int trait = NOIR) {
    plume(trait);
    brosse(fond);
    p_.drawPolygon(QPolygon(QList<QPoint>(points)));
  }
  void trait(int x1, int y1, int x2, int y2, int c = NOIR, int epaisseur = 1) {
    p_.setPen(QPen(QColor::fromRgba(table_couleurs[c]), epaisseur));
    p_.drawLine(x1, y1, x2, y2);
  }
  void arc(int x, int y, int l, int h, int debut, int etendue, int c = NOIR) {
    plume(c);
    p_.setBrush(Qt::NoBrush);
    p_.drawArc(x, y, l - 1, h - 1, debut * 16, etendue * 16);
  }
  void texte(int x, int y, const char* t, int c = NOIR, int echelle = 1) {
    for (; *t; ++t, x += 4 * echelle)
      for (const glyphe& g : police)
        if (g.c == *t)
          for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 3; ++k)
              if (g.lignes[r] & (4 >> k))
                p_.fillRect(x + k * echelle, y + r * echelle, echelle, echelle, QColor::fromRgba(table_couleurs[c]));
  }
  // The next drawings turned a quarter clockwise about the centre.
  void quart() {
    p_.translate(31, 0);
    p_.rotate(90);
  }

 private:
  void plume(int c) {
    if (c < 0) p_.setPen(Qt::NoPen);
    else p_.setPen(QColor::fromRgba(table_couleurs[c]));
  }
  void brosse(int c) {
    if (c < 0) p_.setBrush(Qt::NoBrush);
    else p_.setBrush(QColor::fromRgba(table_couleurs[c]));
  }
  QPainter p_;
};

// Valves: a bow tie on a pipe with a hand wheel or an actuator, the three-way
// ones with a third port below.
void vanne(toile& t, int code) {
  if (code == 102 || code == 103 || code == 105) t.quart();
  t.poly({{3, 12}, {16, 20}, {3, 28}}, MAGENTA);
  t.poly({{29, 12}, {16, 20}, {29, 28}}, MAGENTA);
  if (code == 104 || code == 105) t.poly({{10, 31}, {16, 20}, {22, 31}}, MAGENTA);
  t.trait(16, 20, 16, 8);
  if (code == 101 || code == 103) t.ovale(10, 1, 13, 9, GRIS_CLAIR);
  else t.trait(9, 7, 23, 7, NOIR, 2);
}

void pompe(toile& t, int code) {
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
  if (code == 203) {
    t.trait(16, 8, 16, 25);
    t.trait(8, 16, 25, 16);
  } else {
    t.poly({{11, 10}, {24, 16}, {11, 22}}, BLANC);
  }
}

void tuyau(toile& t, int code) {
  switch (code) {
    case 300: t.rect(0, 11, 32, 10, MAGENTA); break;
    case 301: t.poly({{0, 11}, {21, 11}, {21, 31}, {11, 31}, {11, 21}, {0, 21}}, MAGENTA); break;
    case 302:
      t.rect(0, 11, 32, 10, MAGENTA);
      t.rect(11, 20, 10, 12, MAGENTA);
      t.trait(12, 20, 19, 20, MAGENTA);
      break;
    case 303:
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
    case 400:
      t.rect(4, 4, 24, 24, GRIS_CLAIR, GRIS_FONCE);
      t.rect(9, 9, 14, 14, MAGENTA);
      break;
    case 401:
      t.rect(4, 4, 24, 24, GRIS_CLAIR, GRIS_FONCE);
      t.ovale(8, 8, 16, 16, MAGENTA);
      break;
    case 402:
      t.ovale(4, 4, 24, 24, MAGENTA);
      t.rect(14, 6, 4, 20, GRIS_CLAIR, GRIS_FONCE);
      break;
    case 410:  // push button: raised cap on its collar
      t.rect(3, 20, 26, 8, GRIS_CLAIR, GRIS_FONCE);
      t.rect(8, 8, 16, 13, MAGENTA);
      t.trait(9, 9, 22, 9, BLANC);
      break;
    case 403:
    case 404:
      if (code == 404) t.quart();
      t.rect(3, 10, 26, 12, GRIS_CLAIR, GRIS_FONCE);
      t.trait(16, 16, 7, 4, NOIR, 2);
      t.ovale(4, 1, 7, 7, MAGENTA);
      break;
    case 405:
    case 406:
      t.ovale(6, 8, 20, 20, MAGENTA);
      t.trait(16, 18, 16, 9, NOIR, 3);
      t.rect(3, 3, 3, 3, NOIR, -1);
      t.rect(26, 3, 3, 3, NOIR, -1);
      if (code == 406) t.rect(15, 1, 3, 3, NOIR, -1);
      break;
    case 407:
      t.ovale(2, 6, 28, 28, MAGENTA);
      t.rect(2, 21, 28, 11, BLANC, -1);
      t.trait(2, 20, 29, 20);
      t.trait(16, 20, 24, 10, ROUGE, 2);
      break;
    case 408:
      t.rect(2, 8, 28, 16, MAGENTA);
      t.texte(5, 11, "88", NOIR, 2);
      break;
    case 409:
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
  if (code == 501) t.rect(0, 14, 32, 4, GRIS_CLAIR, GRIS_FONCE);
  if (code == 502) t.rect(14, 0, 4, 32, GRIS_CLAIR, GRIS_FONCE);
  t.ovale(5, 5, 22, 22, MAGENTA);
  t.texte(11, 11, "M", NOIR, 2);
}

void cuve(toile& t, int code) {
  if (code == 606) {
    t.p().translate(16, 16);
    t.p().rotate(-25);
    t.p().translate(-16, -16);
    code = 604;
  }
  // Lying tanks are wide, standing ones tall; the liquid fills the lower half.
  const bool debout = code >= 603;
  const int x = debout ? 7 : 2, y = debout ? 2 : 7, l = debout ? 18 : 28, h = debout ? 26 : 18;
  const int fond_cone = code % 3 == 2 ? 5 : 0;
  t.rect(x, y, l, h - fond_cone, BLANC, -1);
  t.rect(x, y + h / 2, l, h / 2 - fond_cone, MAGENTA, -1);
  t.p().setPen(QColor::fromRgba(table_couleurs[GRIS_FONCE]));
  t.p().setBrush(Qt::NoBrush);
  if (code % 3 == 0) {
    t.p().drawRoundedRect(x, y, l - 1, h - 1, 6, 6);
  } else {
    t.p().drawRect(x, y, l - 1, h - 1 - fond_cone);
    if (fond_cone) t.poly({{x, y + h - 1 - fond_cone}, {x + l / 2, y + h - 1}, {x + l - 1, y + h - 1 - fond_cone}}, MAGENTA, GRIS_FONCE);
  }
}

void texte_valeur(toile& t, int code) {
  switch (code) {
    case 700: t.rect(2, 8, 28, 16, MAGENTA); t.texte(8, 11, "Ab", NOIR, 2); break;
    case 701: t.rect(1, 9, 30, 14, MAGENTA); t.texte(4, 13, "12.3"); break;
    case 702: t.texte(5, 9, "Ab", NOIR, 3); break;
    case 703: t.rect(2, 8, 28, 16, MAGENTA); break;
    case 704:
      t.poly({{6, 2}, {22, 2}, {27, 7}, {27, 30}, {6, 30}}, BLANC, GRIS_FONCE);
      for (int y = 9; y <= 25; y += 4) t.trait(9, y, 24, y, GRIS);
      break;
    case 705: t.rect(1, 9, 30, 14, MAGENTA, GRIS_FONCE); t.trait(2, 10, 29, 10, GRIS); t.texte(4, 13, "12.3"); break;
    default:  // list boxes
      t.rect(2, 3, 28, 26, BLANC, GRIS_FONCE);
      t.rect(24, 4, 5, 24, GRIS_CLAIR, -1);
      for (int y = 7; y <= 23; y += 5) t.trait(5, y, 21, y, NOIR);
      if (code == 707) t.rect(3, 10, 21, 5, MAGENTA, -1);
  }
}

void verin(toile& t, int code) {
  if (code == 800) t.quart();
  t.rect(2, 9, 18, 14, MAGENTA);
  t.rect(5, 11, 3, 10, GRIS_FONCE, -1);
  t.rect(8, 14, 22, 4, GRIS_CLAIR, GRIS_FONCE);
  t.rect(28, 11, 3, 10, GRIS_FONCE, -1);
}

void mobile(toile& t, int code) {
  switch (code) {
    case 900:
    case 902:
      if (code == 902) t.quart();
      t.rect(10, 10, 12, 12, MAGENTA);
      t.poly({{1, 16}, {7, 11}, {7, 21}}, NOIR);
      t.poly({{30, 16}, {24, 11}, {24, 21}}, NOIR);
      break;
    case 901:
      t.rect(3, 9, 26, 13, MAGENTA);
      t.ovale(5, 20, 8, 8, GRIS_FONCE);
      t.ovale(19, 20, 8, 8, GRIS_FONCE);
      break;
    case 903:
    case 906:
      if (code == 903) t.quart();
      t.rect(0, 3, 32, 3, GRIS_FONCE, -1);
      t.rect(10, 6, 12, 5, MAGENTA);
      t.trait(16, 11, 16, 22, GRIS_FONCE);
      t.arc(12, 20, 9, 10, 180, 180);
      break;
    case 904: t.ovale(4, 4, 24, 24, MAGENTA); t.ovale(8, 8, 6, 6, BLANC, -1); break;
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
  const int cases = code == 1100 || code == 1102 ? 2 : 3;
  const int l = cases == 2 ? 11 : 8;
  const int x0 = code >= 1102 ? 5 : 16 - cases * l / 2;
  for (int k = 0; k < cases; ++k) {
    const int x = x0 + k * l;
    t.rect(x, 10, l + 1, 11, k == 0 ? MAGENTA : BLANC);
    if (k % 2 == 0) t.trait(x + 2, 19, x + l - 2, 12);
    else { t.trait(x + 3, 12, x + 3, 19); t.trait(x + l - 3, 12, x + l - 3, 19); }
  }
  if (code >= 1102) {  // spring return
    const int x = x0 + cases * l + 1;
    for (int k = 0; k < 3; ++k) t.trait(x + 2 * k, k % 2 ? 11 : 19, x + 2 * k + 2, k % 2 ? 19 : 11, GRIS_FONCE);
  }
}

void trait_objet(toile& t, int code) {
  switch (code) {
    case 1200: t.trait(3, 28, 28, 3, MAGENTA, 3); t.trait(3, 28, 28, 3); break;
    case 1201: t.arc(3, -26, 52, 52, 180, 90); break;
    case 1202: t.arc(3, 3, 52, 52, 90, 90); break;
    case 1203: t.ovale(2, 7, 28, 18, -1); break;
    case 1204:
      t.trait(3, 8, 3, 24);
      t.trait(28, 8, 28, 24);
      t.trait(3, 16, 28, 16);
      t.poly({{4, 16}, {8, 13}, {8, 19}}, NOIR);
      t.poly({{27, 16}, {23, 13}, {23, 19}}, NOIR);
      t.texte(10, 8, "12");
      break;
    default: {  // Bezier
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
  auto fleche = [&t] {
    t.arc(2, 2, 28, 28, 20, 120, GRIS_FONCE);
    t.poly({{4, 9}, {2, 15}, {8, 13}}, GRIS_FONCE, GRIS_FONCE);
  };
  switch (code) {
    case 1300: fleche(); t.rect(9, 12, 14, 10, MAGENTA); break;
    case 1301: fleche(); t.poly({{8, 24}, {16, 10}, {24, 24}}, MAGENTA); break;
    case 1302: fleche(); t.ovale(9, 10, 14, 14, MAGENTA); t.trait(16, 17, 22, 17); break;
    case 1303: fleche(); t.poly({{16, 9}, {24, 15}, {21, 25}, {11, 25}, {8, 15}}, MAGENTA); break;
    case 1304:
    case 1306:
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
    default:  // free 2D object with its pivot
      t.poly({{4, 26}, {8, 6}, {20, 4}, {28, 16}, {18, 28}}, MAGENTA);
      t.ovale(14, 14, 5, 5, ROUGE, -1);
  }
}

void courbe(toile& t, int code) {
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
  t.p().setPen(QPen(QColor::fromRgba(table_couleurs[MAGENTA]), 2));
  const QPoint points[] = {{4, bipolaire ? 16 : 26}, {9, 8}, {14, bipolaire ? 24 : 20}, {20, 6}, {28, 14}};
  t.p().drawPolyline(points, 5);
}

void media(toile& t, int code) {
  switch (code) {
    case 1500:  // paint bucket
      t.poly({{6, 12}, {18, 4}, {27, 17}, {15, 25}}, GRIS_CLAIR, GRIS_FONCE);
      t.poly({{6, 12}, {15, 25}, {8, 27}, {3, 20}}, MAGENTA);
      t.ovale(3, 25, 5, 6, MAGENTA);
      break;
    case 1502:  // loudspeaker
      t.poly({{3, 12}, {9, 12}, {17, 5}, {17, 27}, {9, 20}, {3, 20}}, MAGENTA);
      t.arc(14, 9, 10, 14, -60, 120);
      t.arc(14, 4, 16, 24, -60, 120);
      break;
    case 1503:
      t.rect(2, 5, 28, 22, CYAN, GRIS_FONCE);
      t.ovale(20, 8, 6, 6, JAUNE, -1);
      t.poly({{3, 25}, {12, 12}, {20, 25}}, VERT_FONCE, -1);
      break;
    case 1507:
      t.rect(1, 6, 30, 20, GRIS_FONCE, -1);
      for (int x = 3; x < 30; x += 5) {
        t.rect(x, 7, 3, 2, BLANC, -1);
        t.rect(x, 23, 3, 2, BLANC, -1);
      }
      t.rect(3, 10, 26, 12, MAGENTA, -1);
      t.texte(5, 13, "GIF", NOIR, 1);
      break;
    case 1510:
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

void grille_tableau(toile& t) {
  t.rect(2, 4, 28, 24, BLANC, GRIS_FONCE);
  for (int x = 11; x < 30; x += 9) t.trait(x, 5, x, 26, GRIS);
  for (int y = 12; y < 28; y += 8) t.trait(3, y, 28, y, GRIS);
}

void tableau(toile& t, int code) {
  grille_tableau(t);
  switch (code) {
    case 1504: t.rect(3, 5, 8, 7, MAGENTA, -1); t.rect(21, 13, 7, 7, MAGENTA, -1); break;
    case 1505: t.texte(4, 14, "1"); t.texte(13, 6, "2"); t.texte(22, 21, "3"); break;
    case 1506: t.ovale(4, 14, 6, 6, MAGENTA); t.poly({{13, 11}, {16, 6}, {19, 11}}, MAGENTA); break;
    case 1508: t.rect(3, 6, 14, 5, MAGENTA, -1); t.rect(3, 14, 22, 5, MAGENTA, -1); t.rect(3, 21, 8, 5, MAGENTA, -1); break;
    case 1509: t.rect(4, 14, 5, 12, MAGENTA, -1); t.rect(13, 8, 5, 18, MAGENTA, -1); t.rect(22, 18, 5, 8, MAGENTA, -1); break;
    default:  // needles
      for (int k = 0; k < 3; ++k) t.trait(7 + 9 * k, 24, 4 + 9 * k + 2 * k, 15, MAGENTA, 2);
  }
}

void mecanique(toile& t, int code) {
  switch (code) {
    case 1350:
      t.ovale(1, 9, 15, 15, MAGENTA);
      t.trait(8, 13, 27, 18, NOIR, 2);
      t.rect(24, 13, 7, 10, GRIS_CLAIR, GRIS_FONCE);
      break;
    case 1351:
      t.trait(7, 24, 25, 8, MAGENTA, 5);
      t.ovale(3, 20, 8, 8, BLANC);
      t.ovale(21, 4, 8, 8, BLANC);
      break;
    case 1352:
      t.p().setPen(QPen(QColor::fromRgba(table_couleurs[MAGENTA]), 4));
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

void dialogue(toile& t) {
  t.rect(2, 4, 28, 24, GRIS_CLAIR, GRIS_FONCE);
  t.rect(3, 5, 26, 5, MARINE, -1);
  t.rect(5, 13, 22, 5, BLANC, GRIS);
  t.rect(6, 21, 9, 5, MAGENTA);
  t.rect(17, 21, 9, 5, MAGENTA);
}

QImage nouvelle_image() {
  QImage image(taille_icone, taille_icone, QImage::Format_ARGB32);
  image.fill(table_couleurs[BLANC]);
  return image;
}

// Onto the 16-colour table; every drawn colour is one of its entries.
QImage indexee(const QImage& image) {
  return image.convertToFormat(QImage::Format_Indexed8, QList<QRgb>(std::begin(table_couleurs), std::end(table_couleurs)),
                               Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

QImage dessine_pictogramme(int code) {
  if (!entree_type(code)) return {};
  QImage image = nouvelle_image();
  {
    toile t(image);
    switch (code / 100) {
      case 1: vanne(t, code); break;
      case 2: pompe(t, code); break;
      case 3: tuyau(t, code); break;
      case 4: pupitre(t, code); break;
      case 5: moteur(t, code); break;
      case 6: cuve(t, code); break;
      case 7: texte_valeur(t, code); break;
      case 8: verin(t, code); break;
      case 9: mobile(t, code); break;
      case 10: robot(t); break;
      case 11: distributeur(t, code); break;
      case 12: trait_objet(t, code); break;
      case 13: code >= 1350 ? mecanique(t, code) : rotation(t, code); break;
      case 14: courbe(t, code); break;
      case 15:
        if (code == 1504 || code == 1505 || code == 1506 || code == 1508 || code == 1509 || code == 1512) tableau(t, code);
        else media(t, code);
        break;
      default: dialogue(t);
    }
  }
  return indexee(image);
}

QImage dessine_pictogramme(role_bitmap role) {
  QImage image = nouvelle_image();
  {
    toile t(image);
    switch (role) {
      case role_bitmap::aucun_objet:
        t.rect(3, 3, 26, 26, MAGENTA);
        t.texte(11, 9, "?", NOIR, 3);
        break;
      case role_bitmap::interdit:
        t.ovale(2, 2, 28, 28, ROUGE, ROUGE_FONCE);
        t.ovale(6, 6, 20, 20, BLANC, ROUGE_FONCE);
        t.trait(9, 22, 22, 9, ROUGE, 4);
        break;
      case role_bitmap::tableau_fixe: grille_tableau(t); break;
      case role_bitmap::bitmap:
        t.rect(2, 4, 28, 24, GRIS_CLAIR, GRIS_FONCE);
        for (int y = 6; y < 26; y += 4)
          for (int x = 4 + (y / 4) % 2 * 4; x < 28; x += 8) t.rect(x, y, 4, 4, BLEU, -1);
        break;
    }
  }
  return indexee(image);
}
