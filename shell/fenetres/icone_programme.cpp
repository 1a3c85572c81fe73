/*
 * Draws the program icon at 16, 32 and 48 pixels: a navy square holding a yellow bar and a green
 * ellipse, each inset by a quarter of the size, so the window system can pick the nearest size.
 */
#include "shell/fenetres/icone_programme.h"

#include <QPainter>
#include <QPixmap>

QIcon icone_programme() {
  QIcon icone;
  for (int taille : {16, 32, 48}) {
    QPixmap p(taille, taille);
    p.fill(QColor(0, 0, 128));
    QPainter g(&p);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 0));
    const int m = taille / 4;
    g.drawRect(m, m, taille / 2, taille / 6);
    g.setBrush(QColor(0, 255, 0));
    g.drawEllipse(QRect(m, taille / 2, taille / 2, taille / 3));
    g.end();
    icone.addPixmap(p);
  }
  return icone;
}
