/*
 * Turns monitor geometry and a placement setting into the viewer window's rectangle and its
 * caption. The monitor table keeps up to five work areas and leaves the defaults in unfilled
 * entries. Monitor numbers are clamped into the table before any lookup.
 */
#include "video/placement_video.h"

#include <algorithm>
#include <cmath>

int ecrans_video::borne(int moniteur) const { return std::clamp(moniteur, 1, nombre); }

ecrans_video table_ecrans_video(const std::vector<platform::Monitor>& moniteurs) {
  ecrans_video e;
  // With no monitor the table still has one entry: the default 1280x1024 at 0,0.
  e.nombre = std::clamp(static_cast<int>(moniteurs.size()), 1, ecrans_video::maximum);
  for (int i = 0; i < e.nombre && i < static_cast<int>(moniteurs.size()); ++i) {
    const platform::Monitor& m = moniteurs[static_cast<size_t>(i)];
    e.zones[i] = {m.x, m.y, m.width, m.height};
  }
  return e;
}

namespace {

// Infinity and NaN give 0. Other values are cut toward zero and held within ±1e9, so the int cast
// cannot overflow.
int tronque(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
}

}  // namespace

rect_video calcule_position(const ecrans_video& ecrans, const reglage_place& r, platform::VideoSize video) {
  const zone_moniteur& z = ecrans.zone(r.moniteur);
  // A 640x480 video at scale 1.5 gives 960x720.
  const int w = tronque(video.width * r.echelle), h = tronque(video.height * r.echelle);
  rect_video p{z.gauche + r.x, z.haut + r.y, w, h};
  const int W = z.largeur, H = z.hauteur;
  switch (r.mode) {
    // For example, W=1920 and w=960 move the left edge 960 pixels right of gauche + x.
    case 2: p.x += W - w; break;
    case 3: p.y += H - h; break;
    case 4:
      p.x += W - w;
      p.y += H - h;
      break;
    case 5:
      p.x += (W - w) / 2;
      p.y += (H - h) / 2;
      break;
    case 6:
      // The whole work area keeps the x and y offsets while taking the monitor's size.
      p.largeur = W;
      p.hauteur = H;
      break;
    case 7: p.x += (W - w) / 2; break;
    case 8:
      p.x += (W - w) / 2;
      p.y += H - h;
      break;
    default: break;
  }
  return p;
}

int decalage_ecran(int valeur, int mode, int etendue) {
  if (mode != 0 || etendue <= 0) return 0;
  // Mode 0 wraps the offset: 2500 on a monitor 1920 wide gives 580. C++ % keeps the sign, so -100
  // stays -100.
  return valeur % etendue;
}

std::string legende_video(const std::string& fichier, int numero, double echelle, int moniteur, int nombre,
                          int mode) {
  return fichier + "[" + std::to_string(numero) + "] " + std::to_string(tronque(echelle * 100)) + "% M=" +
         std::to_string(moniteur) + "/" + std::to_string(nombre) + " P=" + std::to_string(mode) + " " +
         version_video;
}
