#pragma once
// The scene of the viewer and its camera. The model node sits under the view
// node, which scales it by zoom / 100 and turns it about X, then Y, then Z (in
// degrees, right-handed axes, Y up). The camera is fixed: a perspective camera on
// the Z axis 20 units from the origin, looking at it, with a vertical field of
// view of 45 degrees (a unit cube at zoom 100 is about 48 pixels high in a view
// 768 pixels high). One white-by-default directional light, fixed to the camera,
// comes from the upper left front. The three axis disks (radius 0.75 about the
// origin of the view node, each across its axis) are drawn translucent after
// the opaque model.
#include <array>

#include "viewer3d/modele_3d.h"

class QImage;
class rasteriseur;

struct vue_3d {
  float echelle = 5;               // zoom / 100
  std::array<float, 3> angles{};   // degrees about X, Y, Z
  couleur_3d lumiere{1, 1, 1};
  std::array<bool, 3> disques{};   // visible disks of X, Y, Z
  std::array<float, 3> opacites{0.3f, 0.3f, 0.3f};
};

constexpr float distance_camera = 20.0f;
constexpr float champ_vertical_degres = 45.0f;

// Draws the model and the visible disks into `cible` (Format_ARGB32, any size;
// the viewer's is 1024 x 768). Pixels that nothing covers stay 0.
void rend_scene(const modele_3d& modele, const vue_3d& vue, rasteriseur& r, QImage& cible);
