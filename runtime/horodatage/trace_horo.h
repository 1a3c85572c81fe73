#pragma once
// What the chart draws of the records of one zoom window, worked out apart from
// any device: per channel a stepped line (or points), the marks of extrema and
// inflections with their tangents, and the rows of a text export.
//
// A day can hold a million records on a chart a thousand pixels wide: a channel's
// line keeps, per pixel column, only where it entered, its lowest and highest
// point and where it left, which covers the same pixels; points and marks that
// fall on a pixel already marked in the column are not repeated.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "enregistrements/format_hvs.h"
#include "runtime/horodatage/echelle_horo.h"

struct point_horo {
  int x = 0, y = 0;
  bool operator==(const point_horo&) const = default;
};

struct options_trace {
  bool points_seuls = false;
  bool temps_reel = true;
  int moyenne = 0;  // N: one point per N records of a channel, 0 for every record
  uint8_t extremas = 0, inflexions = 0;
  int32_t seuil_bas = seuil_bas_defaut, seuil_haut = seuil_haut_defaut;
};

// Where a drawing goes. Coordinates are relative to the plot's origin.
class sortie_trace {
 public:
  virtual ~sortie_trace() = default;
  // A channel's stepped line, drawn once the window is done.
  virtual void ligne(int voie, std::span<const point_horo> points) = 0;
  // Points only: a 4 x 4 ellipse around (x, y).
  virtual void point(int voie, int x, int y) = 0;
  // An 8 x 8 square of top-left (x, y).
  virtual void extremum(int voie, int x, int y) = 0;
  // An 8 x 8 circle around (x, y) and the tangent from a to b.
  virtual void inflexion(int voie, int x, int y, point_horo a, point_horo b) = 0;
  // One export row: the time written (ms), the value after scale and thresholds,
  // the forced mark (a row that shows a step before a point has none).
  virtual void rangee(int /*voie*/, int64_t /*temps*/, double /*valeur*/, bool /*force*/) {}
};

// What a drawing keeps per channel: some of it from one drawing to the next.
struct etat_trace {
  std::array<int, max_voies_hvs> dernier_x{}, dernier_y{};
  std::array<double, max_voies_hvs> derniere_valeur{}, derniere_pente{}, derniere_acceleration{};
  std::array<int64_t, max_voies_hvs> dernier_temps{};
  std::array<int64_t, max_voies_hvs> temps_inflexion{};
  std::array<double, max_voies_hvs> pente_inflexion{}, valeur_inflexion{};
  // Mean values: count, sums of times and values.
  std::array<int, max_voies_hvs> nombre_moyenne{};
  std::array<int64_t, max_voies_hvs> somme_temps{};
  std::array<double, max_voies_hvs> somme_valeurs{};
};

// Draws records [z.premier, z.fin_index) of the level scaled by `e`.
void trace_courbes(const std::vector<enreg_hvs>& enregistrements, std::span<const voie_hvs> voies,
                   const zoom_horo& z, const echelle_trace& e, const options_trace& o, etat_trace& etat,
                   sortie_trace& sortie);

// The fitted polynomial over the window: y = sum of c(k) x (seconds since the
// window start)^k, times the channel's scale; from 1 ms on by the time step.
std::vector<point_horo> points_polynome(std::span<const float> coefficients, float echelle_voie,
                                        const echelle_trace& e);

// y of a value on the scale (truncated toward zero, kept within the int range).
int y_valeur(double v, const echelle_trace& e);
