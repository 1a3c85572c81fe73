#include "shell/fenetres/zone_dessin.h"

#include <QImage>
#include <QPainter>

#include "platform/qt/dc.h"

zone_dessin::zone_dessin(QWidget* parent, int id) : QWidget(parent) { setObjectName(QString::number(id)); }

void zone_dessin::paintEvent(QPaintEvent*) {
  if (!dessine) return;
  // Drawn into an image first, where single pixels keep GDI's rules.
  QImage image(size(), QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Window));
  {
    platform::Dc dc(image);
    dessine(dc, width(), height());
  }
  QPainter(this).drawImage(0, 0, image);
}
