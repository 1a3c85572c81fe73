#pragma once
// The drawing surface of the object bitmaps: the 16-colour table, a 3 x 5 pixel
// font and the few shapes the pictograms are made of, without smoothing so that
// every pixel keeps a colour of the table.
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <initializer_list>

#include "synoptic/fenetres/icones_objets.h"

inline constexpr QRgb table_couleurs[16] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF404040, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Glyphs of 3 x 5 pixels, rows top first, bit 2 the left column.
struct glyphe {
  char c;
  uint8_t lignes[5];
};
inline constexpr glyphe police[] = {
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

// The pictograms of the plant objects: valves to distributors (codes 100 to 1103).
void dessine_procede(toile& t, int code);
// Texts, lines, rotations, curves, media, tables, mechanics and dialogs.
void dessine_affichage(toile& t, int code);
// The empty table grid, also the bitmap of static tables.
void grille_tableau(toile& t);
