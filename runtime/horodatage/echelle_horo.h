#pragma once
// The chart's scaling: the window of time shown at each zoom level, cut into 24
// time divisions of a step from a fixed table, and the values of the visible
// channels in it, cut into 20 value divisions of a step from another table.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "enregistrements/format_hvs.h"

constexpr int divisions_temps = 24, divisions_valeur = 20, niveaux_zoom = 10;
// The plot starts this far below the top of the chart and right of its own left edge.
constexpr int marge_haut_horo = 60, marge_gauche_horo = 50;

// One zoom level: its window of time and the records it spans [premier, fin).
struct zoom_horo {
  uint32_t debut = 0, fin = 0;
  int32_t premier = 0, fin_index = 0;
};

struct echelle_trace {
  uint32_t pas_temps = 1;  // ms per time division
  uint32_t etendue = 0;    // offset of the last visible record inside the window
  float minimum = 0, maximum = 0, plage = 0, pas_valeur = 0.001f;
  int px_temps = 0, px_valeur = 0;          // pixels per division
  int largeur_axe = 0, hauteur_axe = 0;     // pixels of the 24 and 20 divisions
  bool donnees = false;                     // some visible record lies in the window
};

// 1..10, 20..100, 150..1,000, 1,500..10,000, 15,000..60,000, 90,000..600,000, then
// by 300,000: the first whose 24 divisions cover the span.
uint32_t pas_temps_pour(uint32_t etendue);
// 0.001, 0.002, 0.0025, 0.005, 0.01...: the first that cuts the range in at most 20.5.
float pas_valeur_pour(float plage);

// The value a record holds for its channel, before the scale: the float of a
// real channel, the integer of any other.
inline double valeur_brute(const enreg_hvs& e, const voie_hvs& v) {
  return v.reel() ? static_cast<double>(platform::get_f32(e.octets + enreg_hvs::VALEUR)) : static_cast<double>(e.valeur());
}

// Scales zoom level `z` over the records for a chart of `largeur` x `hauteur`
// pixels: sets the level's end time and record range and the scale.
void calcule_echelle(const std::vector<enreg_hvs>& enregistrements, std::span<const voie_hvs> voies, int32_t seuil_bas,
             int32_t seuil_haut, int largeur, int hauteur, zoom_horo& z, echelle_trace& e);

// The value label of a division: "%.3f", "%.2f", "%.1f" or "%.0f" as the step is
// below 0.1, 1 or 10.
const char* format_valeur(float pas_valeur);
