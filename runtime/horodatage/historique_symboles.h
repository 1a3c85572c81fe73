#pragma once
// Renamed variables followed in day files through NAME.SIM_SYMB-HISTORY.txt, whose
// lines hold the old and the new symbol separated by a TAB, oldest first.
#include <string>
#include <utility>
#include <vector>

#include "enregistrements/format_hvs.h"

using renommages = std::vector<std::pair<std::string, std::string>>;

// The renames of a history text, one per line split at its TAB; lines without an old
// or a new symbol are skipped, and every other rename is kept.
renommages lit_historique(const std::string& texte);

// The history file beside the project (found without regard to case); empty when absent.
renommages historique_du_projet(const std::string& dossier_projet, const std::string& fichier_projet);

// Applies one step of renames to each channel symbol: the first rename whose old
// symbol equals the channel's replaces it, and no further one is tried.
void historique_symboles(const renommages& r, voie_hvs* voies, int nombre_voies);
