#pragma once
// Where the viewer's window goes: the monitor table (at most five work areas,
// the primary monitor first), the nine position modes, and the caption that
// says what the viewer plays where.
#include <string>
#include <vector>

#include "platform/media_player.h"
#include "platform/monitors.h"

struct zone_moniteur {
  int gauche = 0, haut = 0, largeur = 1280, hauteur = 1024;
};

struct ecrans_video {
  static constexpr int maximum = 5;
  zone_moniteur zones[maximum];
  int nombre = 1;

  // A monitor number (1-based) limited to 1..nombre: 0 and numbers past the
  // last monitor name a monitor that exists.
  int borne(int moniteur) const;
  const zone_moniteur& zone(int moniteur) const { return zones[borne(moniteur) - 1]; }
};

ecrans_video table_ecrans_video(const std::vector<platform::Monitor>& moniteurs);

// Position modes: 0 and 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right,
// 5 centred, 6 the whole work area, 7 top centre, 8 bottom centre.
struct reglage_place {
  int moniteur = 1, mode = 0, x = 0, y = 0;
  double echelle = 1.0;
};

struct rect_video {
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  bool operator==(const rect_video&) const = default;
};

// The window for a video of that size at that scale.
rect_video calcule_position(const ecrans_video& ecrans, const reglage_place& r, platform::VideoSize video);

// An offset read from a record: kept within the monitor in mode 0, none in the
// other modes (a monitor without width or height keeps none either).
int decalage_ecran(int valeur, int mode, int etendue);

// "clip.avi[2] 100% M=1/2 P=0 V12.5"
std::string legende_video(const std::string& fichier, int numero, double echelle, int moniteur, int nombre,
                          int mode);

constexpr const char* version_video = "V12.5";
