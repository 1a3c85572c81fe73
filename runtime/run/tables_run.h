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


enum : int32_t { SCENARIO_REJOUE = 5, SCENARIO_ENREGISTRE = 6 };

// Everything above to its value before a run.
void tables_run_raz();
