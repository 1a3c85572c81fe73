#pragma once
// The monitored variables as the recorder takes them, and the local clock it dates by.
#include <vector>

#include "enregistrements/format_hvs.h"
#include "runtime/horodatage/variable_surveillee.h"

// Entries of the project's monitored list that name a variable, with their live values.
std::vector<variable_surveillee> liste_surveillee();

// Local date and time (liaisons_run().horloge_locale, else the machine's).
date_heure enregistreur_horloge();
