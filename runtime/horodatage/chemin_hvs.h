#pragma once
// Where the day files of a project live and how they are named.
#include <cstdint>
#include <string>
#include <vector>

#include "enregistrements/format_hvs.h"

// "chrono" in the project folder when it exists, and inside it the folder of the
// year when that exists; otherwise the project folder. Both found without regard to case.
std::string dossier_horodatage(const std::string& dossier_projet, int annee);

// The project's file name without its ".SIM" ending (any case).
std::string base_projet(const std::string& fichier_projet);

// NAME_YYYY-MM-DD.HVS. The frequency-response tool records into NAME_BODE_YYYY-MM-DD.HVS,
// so that its restarts never delete the application's own day file; the date still
// ends the name, where the chart's file dialog reads it.
std::string chemin_fichier_hvs(const std::string& dossier, const std::string& fichier_projet, const date_heure& date,
                               bool reponse_frequence = false);

// What keeps a project from recording day files, each with what to do (English,
// marked for translation in the chart's context): time stamping off, no variable
// monitored. Empty when Run would record.
std::vector<const char*> raisons_sans_horodatage(uint8_t* bloc);
