#pragma once
// A static area a dialog draws its example in (the choosers' "Zone" and
// "Example"): the dialog gives the drawing, the area paints it on a device
// context over its own client rectangle.
#include <QWidget>
#include <functional>

namespace platform {
class Dc;
}

class zone_dessin : public QWidget {
 public:
  zone_dessin(QWidget* parent, int id);
  std::function<void(platform::Dc& dc, int largeur, int hauteur)> dessine;

 protected:
  void paintEvent(QPaintEvent*) override;
};
