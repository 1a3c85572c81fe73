#pragma once
// The sample buffers of the trend curve objects: one per curve object of the
// application, listed at Run, sampled by the run cycle whenever the curve's
// first variable changes, and drawn from by the curve objects.
#include <cstdint>
#include <memory>

struct fiche_variable;

constexpr int nombre_tampons_tendance = 50;
constexpr int echantillons_tendance = 1000;
constexpr int courbes_tendance = 4;

struct tampon_tendance {
  int16_t page = -1;  // negative: free, and the end of the list
  int16_t objet = 0;
  int16_t index = 0;  // where the next sample goes, 0..999
  // The variable records of the object's first four operands (kinds 0..4), or null.
  const fiche_variable* variables[courbes_tendance] = {};
  // Curve 0 holds the first variable as an integer (-1 in a slot never written);
  // the others their raw 32 bits.
  int32_t courbes[courbes_tendance][echantillons_tendance] = {};
};

struct tampons_tendance_t {
  tampon_tendance tampons[nombre_tampons_tendance];
};
// Allocated at the first Run.
// Run: a buffer for each animated curve object (flags above 0) whose first
// variable is an integer or a real, the others free; a 51st takes the first
// buffer again.
void tendances_depart(uint8_t* bloc);
// App Init: every buffer in use starts again from its first sample.
void tendances_recommencent();
// Cycle: each buffer takes a sample when the first variable changed.
void tendances_echantillonne();
