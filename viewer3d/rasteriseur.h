#pragma once
// A small software rasteriser: triangles with a colour per corner, filled into a
// 32-bit image with a depth buffer. Corners are snapped to 1/16 pixel and edges
// are tested in integers, so the same triangles give the same pixels on every
// machine; no GPU is involved.
#include <cstdint>
#include <vector>

class QImage;

struct sommet_ecran {
  float x = 0, y = 0;  // pixels, y downwards
  float inverse_distance = 0;  // 1 / distance to the eye: larger is nearer
  float r = 0, g = 0, b = 0;   // 0..1
};

class rasteriseur {
 public:
  // Starts a frame on `cible` (Format_ARGB32): every pixel 0 (transparent) and the
  // depth buffer empty.
  void commence(QImage& cible);
  // An opaque triangle, dropped when its back faces the eye unless two-sided.
  // Front faces turn counter-clockwise as seen.
  void triangle(const sommet_ecran& a, const sommet_ecran& b, const sommet_ecran& c, bool deux_faces);
  // A two-sided translucent triangle, blended over the pixels it is in front of,
  // without writing the depth.
  void triangle_translucide(const sommet_ecran& a, const sommet_ecran& b, const sommet_ecran& c, float opacite);

 private:
  void remplit(const sommet_ecran& a, const sommet_ecran& b, const sommet_ecran& c, bool deux_faces, float opacite);

  QImage* cible_ = nullptr;
  int largeur_ = 0, hauteur_ = 0;
  std::vector<float> profondeur_;
};
