/*
 * Scales one zoom level of the chart: the time step is the first from a growing table whose 24
 * divisions cover the level's span, the level's end moves to 24 steps past its start, visible
 * records in that window give the value range, and the value step and division pixel sizes follow.
 */
#include "runtime/horodatage/echelle_horo.h"

#include <algorithm>
#include <cmath>

uint32_t pas_temps_pour(uint32_t etendue) {
  uint64_t pas = 1;
  // Example: a 500 ms span passes 10 (240 ms) and 20 (480 ms) and stops at 30, whose 24 divisions
  // cover 720 ms.
  while (pas * divisions_temps < etendue) {
    pas += pas < 10 ? 1 : pas < 100 ? 10 : pas < 1000 ? 50 : pas < 10000 ? 500 : pas < 60000 ? 5000
         : pas < 600000 ? 30000 : 300000;
  }
  return static_cast<uint32_t>(pas);
}

float pas_valeur_pour(float plage) {
  static const float facteurs[4] = {2.0f, 1.25f, 2.0f, 2.0f};
  float pas = 0.001f;
  // An infinite range (values near the float limit) stops at the largest step.
  for (int i = 0; std::isfinite(pas) && plage / pas > 20.5f && i < 400; ++i) pas *= facteurs[i % 4];
  return std::isfinite(pas) ? pas : 3.0e38f;
}

void calcule_echelle(const std::vector<enreg_hvs>& enregistrements, std::span<const voie_hvs> voies, int32_t seuil_bas,
             int32_t seuil_haut, int largeur, int hauteur, zoom_horo& z, echelle_trace& e) {
  e.donnees = false;
  e.etendue = 0;
  float minimum = 1e9f, maximum = -1e9f;
  e.pas_temps = pas_temps_pour(z.fin >= z.debut ? z.fin - z.debut : 0);
  z.fin = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{z.debut} + uint64_t{divisions_temps} * e.pas_temps, UINT32_MAX));

  const int32_t n = static_cast<int32_t>(enregistrements.size());
  // The scan moves only forward from the level's remembered first record, clamped to the list.
  int32_t i = std::clamp(z.premier, 0, n);
  while (i < n && enregistrements[static_cast<size_t>(i)].temps() < z.debut) ++i;
  z.premier = i;
  for (; i < n && enregistrements[static_cast<size_t>(i)].temps() <= z.fin; ++i) {
    const enreg_hvs& r = enregistrements[static_cast<size_t>(i)];
    if (r.voie() >= voies.size() || !voies[r.voie()].visible()) continue;
    const float v = static_cast<float>(valeur_brute(r, voies[r.voie()]) * voies[r.voie()].echelle());
    if (std::isfinite(v)) {
      minimum = std::min(minimum, v);
      maximum = std::max(maximum, v);
    }
    minimum = std::max(minimum, static_cast<float>(seuil_bas));
    maximum = std::min(maximum, static_cast<float>(seuil_haut));
    e.etendue = r.temps() - z.debut;
    e.donnees = true;
  }
  z.fin_index = i;

  e.plage = maximum - minimum;
  e.pas_valeur = pas_valeur_pour(e.plage);
  // The bottom is rounded down to a step multiple, the 0.001 guarding a minimum just under one:
  // minimum 3.7 with step 0.5 gives 3.5 and a top of 13.5.
  e.minimum = std::floor((minimum + 0.001f) / e.pas_valeur) * e.pas_valeur;
  e.maximum = e.minimum + divisions_valeur * e.pas_valeur;
  e.plage = divisions_valeur * e.pas_valeur;

  e.px_temps = std::max(0, (largeur - marge_gauche_horo) / divisions_temps);
  // Each value division takes 90/2000 of the plot's height, so the 20 fill nine tenths: a height
  // of 660 gives 600 * 90 / 2000 = 27 px.
  e.px_valeur = std::max(0, (hauteur - marge_haut_horo) * 90 / 2000);
  e.largeur_axe = divisions_temps * e.px_temps;
  e.hauteur_axe = divisions_valeur * e.px_valeur;
}

const char* format_valeur(float pas_valeur) {
  return pas_valeur < 0.1f ? "%.3f" : pas_valeur < 1.0f ? "%.2f" : pas_valeur < 10.0f ? "%.1f" : "%.0f";
}
