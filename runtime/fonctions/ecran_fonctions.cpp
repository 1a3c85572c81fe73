/*
 * Works out ScreenParam and MouseCtrl on copies of the frame placement, the monitors and the
 * cursor. parametre_ecran reads fields (1..4) or the zoom (5), docks the frame on a monitor
 * (10..15), or moves and resizes it inside the current monitor (21..24). commande_souris reads the
 * cursor, pulls it to a bound, or finds the monitor under it.
 */
#include "runtime/fonctions/ecran_fonctions.h"

#include <algorithm>

namespace {

// `a` must be 1..4 (x, y, width, height); parametre_ecran checks this before calling.
int32_t champ(const placement_cadre& c, int32_t a) {
  const int32_t v[] = {c.x, c.y, c.largeur, c.hauteur};
  return v[a - 1];
}

int32_t champ(const zone_ecran& z, int32_t a) {
  const int32_t v[] = {z.x, z.y, z.largeur, z.hauteur};
  return v[a - 1];
}

// The vertical positions of 13, 14 and 15 measure the monitor's height from y = 0.
void range_sur_ecran(int32_t a, const zone_ecran& m, placement_cadre& c) {
  // Subcommand 10 fills the monitor; the others only shrink the frame to fit.
  if (a == 10) {
    c.largeur = m.largeur;
    c.hauteur = m.hauteur;
  } else {
    c.largeur = std::min(c.largeur, m.largeur);
    c.hauteur = std::min(c.hauteur, m.hauteur);
  }
  switch (a) {
    case 10: case 11: c.x = m.x, c.y = m.y; break;
    case 12: c.x = m.x + m.largeur - c.largeur, c.y = m.y; break;
    case 13: c.x = m.x, c.y = m.hauteur - c.hauteur; break;
    case 14: c.x = m.x + m.largeur - c.largeur, c.y = m.hauteur - c.hauteur; break;
    // Covers 15: centred. For example, a monitor at x 0 that is 1920 wide and a frame 800 wide
    // give x = 560.
    default: c.x = m.x + (m.largeur - c.largeur) / 2, c.y = (m.hauteur - c.hauteur) / 2; break;
  }
}

}  // namespace

issue_ecran parametre_ecran(int32_t a, int32_t b, etat_ecrans& e) {
  // A monitor number the GUI thread never set cannot index outside the table.
  if (e.ecran_courant < 0 || e.ecran_courant >= max_ecrans) e.ecran_courant = 0;
  issue_ecran r;
  if (a == 0) {
    // Any other b leaves ecrit false and the result 0.
    if (b == 0 || b == 1) r = {true, b == 0 ? e.nombre_ecrans : e.ecran_courant + 1};
    return r;
  }
  // b 0 reads the frame, 1..max_ecrans a monitor's work area.
  if (a >= 1 && a <= 4 && b >= 0 && b <= max_ecrans)
    return {true, b == 0 ? champ(e.cadre, a) : champ(e.ecrans[b - 1], a)};
  // Every remaining subcommand, an unknown one included, counts as written and re-places the
  // frame.
  r.ecrit = r.place = true;
  const zone_ecran& m = e.ecrans[e.ecran_courant];
  placement_cadre& c = e.cadre;
  if (a == 5) {
    r.resultat = e.zoom;
  } else if (a >= 10 && a <= 15 && b >= 0 && b <= e.nombre_ecrans) {
    if (b > 0 && b <= max_ecrans) e.ecran_courant = b - 1;
    range_sur_ecran(a, e.ecrans[e.ecran_courant], c);
    r.resultat = e.ecran_courant + 1;
  } else if (a == 21) {
    // The frame stays inside the monitor. With the monitor at x 1920, 1920 wide, the frame 800
    // wide and b 5000: min(3080, 1120) = 1120, so x = 3040.
    r.resultat = c.x = m.x + std::max(0, std::min(b - m.x, m.largeur - c.largeur));
  } else if (a == 22) {
    r.resultat = c.y = std::max(0, std::min(b, m.hauteur - c.hauteur));
  } else if (a == 23) {
    // The width is capped at the monitor's right edge, seen from the frame's current x.
    r.resultat = c.largeur = std::min(b, m.x + m.largeur - c.x);
    r.largeur_vue = true;
  } else if (a == 24) {
    r.resultat = c.hauteur = std::min(b, m.hauteur - c.y);
    r.hauteur_vue = true;
  } else {
    r.resultat = e.ecran_courant + 1;
  }
  return r;
}

issue_souris commande_souris(int32_t a, int32_t b, int32_t x, int32_t y, const zone_ecran* ecrans, int32_t nombre) {
  issue_souris r;
  r.x = x, r.y = y;
  switch (a) {
    case 0: r.resultat = x; break;
    case 1: r.resultat = y; break;
    case 2: case 4:
      // 2 and 4 cap x at most and at least b; 3 and 5 do the same for y.
      r.deplace = a == 2 ? x > b : x < b;
      if (r.deplace) r.x = b;
      r.resultat = r.deplace ? b : x;
      break;
    case 3: case 5:
      r.deplace = a == 3 ? y > b : y < b;
      if (r.deplace) r.y = b;
      r.resultat = r.deplace ? b : y;
      break;
    case 10:
      for (int32_t i = 0; i < std::min(nombre, static_cast<int32_t>(max_ecrans)); ++i) {
        const zone_ecran& m = ecrans[i];
        // Borders do not count, a later monitor wins where two overlap, and the result stays -1
        // over none.
        if (x > m.x && x < m.x + m.largeur && y > m.y && y < m.y + m.hauteur) r.resultat = i + 1;
      }
      break;
    default: break;
  }
  return r;
}
