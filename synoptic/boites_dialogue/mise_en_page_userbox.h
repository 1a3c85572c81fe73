#pragma once
// Where a faceplate and its controls go: the window beside its object on the
// monitor's work area, each control in the client area, the bar graph's filled
// height and the scale's drawing.
#include <cstdint>
#include <optional>

#include "synoptic/boites_dialogue/description_userbox.h"

struct rect_userbox {
  int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
  bool operator==(const rect_userbox&) const = default;
};

// The client area of a faceplate of the header's outer size: a dialog frame of
// 3 pixels on each side and a caption of 19 pixels.
constexpr int32_t bord_userbox = 3, legende_userbox = 19;
int32_t largeur_client(const entete_userbox& e);
int32_t hauteur_client(const entete_userbox& e);
// The band above the frame: a 21st of the client height.
inline int32_t bande_userbox(int32_t hauteur_client) { return hauteur_client / 21; }

// A control's rectangle in the client area (the outer size bounds it).
rect_userbox place_controle(const controle_userbox& c, const entete_userbox& e);

// What the placement of the window needs, all relative to the monitor's work area.
struct cadre_placement {
  int32_t zone_x = 0, zone_y = 0, zone_largeur = 0, zone_hauteur = 0;  // the work area on the screen
  int32_t vue_x = 0, vue_y = 0;  // the page view's top-left corner, relative to the work area
  double zoom = 1.0;             // page zoom / 100
  int32_t xa = 0, ya = 0, xb = 0, yb = 0;  // the object's corners, page coordinates
  int32_t hauteur_page = 0;      // the page window's client height
};
struct position_userbox {
  int16_t x = 0, y = 0;  // screen coordinates of the window's top-left corner
};
position_userbox place_userbox(const entete_userbox& e, const cadre_placement& p);

// The bar graph's rectangle for a value: the part of the control above the
// value is left out. Nothing when the range is empty (minimum = maximum).
std::optional<rect_userbox> barre_remplie(const rect_userbox& r, double valeur, double minimum, double maximum);

// The scale of a control rectangle: alignment 2 puts its labels on the left.
struct echelle_userbox {
  rect_userbox fond;  // filled with selector 0's colour (right and bottom excluded)
  struct trait {
    int32_t x1, y1, x2, y2;
  };
  trait traits[5];
  // Labels: the maximum's top, the middle text's centre line and the minimum's bottom.
  int32_t y_maximum, y_milieu, y_minimum;
  bool labels_a_gauche;
  int32_t x_labels;  // where they end (on the left) or start (on the right)
  // The pointer: its tip and the two ends of its base; none when the range is empty.
  bool pointeur = false;
  int32_t pointe_x = 0, pointe_y = 0, base_x = 0, base_haut = 0, base_bas = 0;
};
echelle_userbox dessin_echelle(const rect_userbox& r, int alignement, double valeur, double minimum, double maximum);

// The axis of a scale: a 1-pixel static at the scale's side.
rect_userbox axe_echelle(const rect_userbox& r, int alignement);
