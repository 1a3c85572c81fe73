#pragma once
// The run tables that Run resets and the cycle works with.
#include <atomic>
#include <cstdint>
#include <memory>

#include "enregistrements/fiche_variable.h"

class enregistreur_hvs;
class fichier_scenario;

constexpr int nombre_touches_fonction = 12;
constexpr int nombre_genres_vues = 6;

// F1..F12 by none, Ctrl, Shift, Alt: kind x 32 + index, -1 unbound.
extern int32_t touches_fonction[nombre_touches_fonction][4];
// Per kind: one past the highest named variable at or above the system count.
extern int32_t nombre_variables[nombre_types_var];
// What each view kind shows (-1 nothing), and the redraw requests of the windows.
extern std::atomic<int32_t> pages_affichees[nombre_genres_vues];
extern std::atomic<int32_t> demandes_redessin[nombre_genres_vues];
// The program page named "Grafcet" (0 when none).
extern int32_t page_grafcet_prog;
// The recorder of the run (null when time stamping is off) and the scenario file.
extern std::unique_ptr<enregistreur_hvs> enregistreur;
extern std::unique_ptr<fichier_scenario> scenario;
// The scenario setting of the run: 5 replay, 6 record, 4 or less none.
extern int32_t mode_scenario;

enum : int32_t { SCENARIO_REJOUE = 5, SCENARIO_ENREGISTRE = 6 };

// The supervisor flag of a running application.
extern std::atomic<bool> mode_superviseur;

// Everything above to its value before a run.
void tables_run_raz();
