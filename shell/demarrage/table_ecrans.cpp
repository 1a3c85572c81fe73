/*
 * Fills the monitor table in programme() from the platform's list and finds the monitor a frame
 * belongs to. ecran_du_cadre only reads the table that construit_table_ecrans last filled, or the
 * default single 1280x1024 screen before that.
 */
#include "shell/demarrage/table_ecrans.h"

#include <algorithm>
#include <cstdio>

#include "shell/demarrage/ligne_journal_directe.h"
#include "shell/demarrage/programme_en_cours.h"


void construit_table_ecrans(const std::vector<platform::Monitor>& moniteurs, int dpi_y) {
  programme().pixels_par_pouce_y = dpi_y;
  // The platform gives the primary monitor first already; keep that order.
  programme().nombre_ecrans = std::clamp(static_cast<int>(moniteurs.size()), 1, max_ecrans);
  // Every slot is reset first so entries from an earlier, longer list do not remain.
  for (zone_ecran& e : programme().ecrans) e = zone_ecran{};
  for (int i = 0; i < programme().nombre_ecrans && i < static_cast<int>(moniteurs.size()); ++i) {
    const platform::Monitor& m = moniteurs[static_cast<size_t>(i)];
    programme().ecrans[i] = zone_ecran{m.x, m.y, m.width, m.height};
  }
  for (int i = 0; i < programme().nombre_ecrans; ++i) {
    char texte[128];
    std::snprintf(texte, sizeof texte, "Screen%d WorkSize:%dx%d Left:%d Top:%d", i + 1, programme().ecrans[i].largeur,
                  programme().ecrans[i].hauteur, programme().ecrans[i].x, programme().ecrans[i].y);
    ecrit_ligne_journal_directe("MonitorInfos", texte);
  }
}

int ecran_du_cadre(int x, int y, int largeur, int hauteur) {
  // The centre uses integer halves: a frame at x 100 with width 301 has cx 250.
  const long long cx = x + largeur / 2, cy = y + hauteur / 2;
  for (int i = 0; i < programme().nombre_ecrans; ++i) {
    const zone_ecran& e = programme().ecrans[i];
    if (cx >= e.x && cx < e.x + e.largeur && cy >= e.y && cy < e.y + e.hauteur) return i;
  }
  int meilleur = -1;
  long long surface_max = 0;
  for (int i = 0; i < programme().nombre_ecrans; ++i) {
    const zone_ecran& e = programme().ecrans[i];
    // Each side of the overlap is clipped at zero when the frame and the monitor are disjoint. A
    // tie keeps the earlier monitor, because only a strictly larger area replaces it.
    long long l = std::max<long long>(0, std::min<long long>(x + largeur, e.x + e.largeur) - std::max(x, e.x));
    long long h = std::max<long long>(0, std::min<long long>(y + hauteur, e.y + e.hauteur) - std::max(y, e.y));
    if (l * h > surface_max) {
      surface_max = l * h;
      meilleur = i;
    }
  }
  // -1 only when the frame overlaps no monitor at all, for example when it lies wholly off the
  // desktop.
  return meilleur;
}
