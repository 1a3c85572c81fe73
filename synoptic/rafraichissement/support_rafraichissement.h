#pragma once
// What the run-time refresh draws through: the page window's back buffer, the
// zone and drawing of one object, and the copy to the screen.
#include <cstdint>

#include "synoptic/rendu/zone_objet.h"

struct objet_ima_dyn;

class support_rafraichissement {
 public:
  virtual ~support_rafraichissement() = default;
  // The graphics layer is up: nothing is refreshed before.
  virtual bool prete() const = 0;
  // Moves the copy's corners by the scroll offset and stores its zone in it.
  virtual void zone(objet_ima_dyn& copie) = 0;
  virtual void remplit(const rect_zone& r, uint32_t couleur) = 0;
  // Drawing of one object with its mark (drawn when below 2).
  virtual void dessine(objet_ima_dyn& copie, int32_t marque) = 0;
  // Clipping of the back buffer; null: the whole of it.
  virtual void coupe(const rect_zone* r) = 0;
  // The back buffer to the screen, a rectangle or (null) all of it.
  virtual void vers_ecran(const rect_zone* r) = 0;
  // The open in-place widgets repaint over the page.
  virtual void widgets_repeints() {}
};
