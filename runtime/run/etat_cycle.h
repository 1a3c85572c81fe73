#pragma once
// The figures of the running cycle. Those the GUI thread reads (status bar, the
// time stamp of posted commands) are atomics; the others belong to the run thread.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "enregistrements/operande.h"

struct impulsion {
  operande variable{};
  int16_t reste = 0;  // simulated ms
};
constexpr int impulsions_max = 10;

struct etat_cycle {
  int32_t periode_run = 100;
  int32_t periode_affichage = 100;
  uint32_t cible = 0;            // time-base reading the next cycle starts at
  uint32_t derniere_lecture = 0;
  int32_t dt_cycle = 0;          // simulated ms of this cycle
  uint32_t accu_affichage = 0;   // real ms towards the next display period
  int32_t temps_hvs = 0;
  // The part of the scaled elapsed time that the integer division left over.
  int64_t reste_coeff = 0;
  bool drapeau_init = false;
  bool arret_externe_vu = false;  // the external stop is acted on once
  int32_t vue_vue = -1;          // view kind last seen by the cycle
  int32_t nombre_blocs = 0;
  impulsion impulsions[impulsions_max];
  int32_t nb_impulsions = 0;

  std::atomic<int32_t> temps_simule{0};
  std::atomic<int32_t> dt_brut{0};
  std::atomic<int32_t> dt_max{0};
  std::atomic<int32_t> retard_cycle{0};
  std::atomic<uint32_t> lecture_cycle{0};  // temps_ms of the last cycle
  std::atomic<bool> sauvegarde_demandee{false};
};

// The display period: the cycle period, but never below 77 ms.
inline int32_t periode_affichage_de(int32_t periode) {
  return static_cast<uint32_t>(periode) <= 77u ? 77 : periode;
}

// A pulse on a variable for `duree` simulated ms (any thread); false when the
// ten entries are taken.
bool impulsion_ajoute(const operande& variable, int16_t duree);
// The same for a caller that holds `verrou_impulsions`.
bool impulsion_ajoute_tenue(const operande& variable, int16_t duree);
