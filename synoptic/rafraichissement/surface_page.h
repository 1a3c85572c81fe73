#pragma once
// What the run-time refresh draws through: the page window's back buffer, the
// zone and drawing of one object, and the copy to the screen.
#include <algorithm>
#include <cstdint>

struct objet_ima_dyn;

struct rectangle_page {
  int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
  bool operator==(const rectangle_page&) const = default;
};

// Smallest left and top, largest right and bottom.
inline rectangle_page reunion(const rectangle_page& a, const rectangle_page& b) {
  return {std::min(a.gauche, b.gauche), std::min(a.haut, b.haut), std::max(a.droite, b.droite), std::max(a.bas, b.bas)};
}
// Strict overlap on all four sides.
inline bool se_coupent(const rectangle_page& a, const rectangle_page& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

class surface_page {
 public:
  virtual ~surface_page() = default;
  // The graphics layer is up: nothing is refreshed before.
  virtual bool prete() const = 0;
  // Moves the copy's corners by the scroll offset and stores its zone in it.
  virtual void zone(objet_ima_dyn& copie) = 0;
  virtual void remplit(const rectangle_page& r, uint32_t couleur) = 0;
  // Drawing of one object with its mark (drawn when below 2).
  virtual void dessine(objet_ima_dyn& copie, int32_t marque) = 0;
  // Clipping of the back buffer; null: the whole of it.
  virtual void coupe(const rectangle_page* r) = 0;
  // The back buffer to the screen, a rectangle or (null) all of it.
  virtual void vers_ecran(const rectangle_page* r) = 0;
  // The open in-place widgets repaint over the page.
  virtual void widgets_repeints() {}
};
