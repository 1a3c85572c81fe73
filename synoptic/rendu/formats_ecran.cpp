/*
 * Maps a format index to its target pixel size and computes the scale that fits such a format into
 * a view area reduced by 20 pixels each way.
 */
#include "synoptic/rendu/formats_ecran.h"

#include <algorithm>

namespace {
constexpr format_ecran formats[nombre_formats_ecran] = {
    {0, 0}, {800, 600}, {1024, 768}, {1280, 960}, {1400, 1050}, {1600, 900}, {1920, 1080}, {1920, 1200}};
}

std::optional<format_ecran> taille_format_ecran(int format) {
  if (format < 1 || format >= nombre_formats_ecran) return std::nullopt;
  return formats[format];
}

float echelle_ajustee(format_ecran f, int largeur_vue, int hauteur_vue) {
  const int w = largeur_vue - 20, h = hauteur_vue - 20;
  if (w <= 0 || h <= 0) return 1.0f;
  // E.g. 1920 x 1080 in a 1620 x 1000 view: w = 1600, h = 980, s = max(1.2, 1.102) = 1.2.
  float s = std::max(static_cast<float>(f.largeur) / w, static_cast<float>(f.hauteur) / h);
  s = std::clamp(s, 0.5f, 2.0f);
  return s < 0.95f || s > 1.05f ? s : 1.0f;
}
