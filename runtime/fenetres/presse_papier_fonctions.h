#pragma once
// Function blocks on the clipboard (CF_FONCTIONS): whole `bloc_fonction`
// records one after another, under the program's own MIME type. The function
// page copies its blocks through it, and the chart's curve fit its Polynomial
// block, which the user then pastes on a page. GUI thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "enregistrements/cf_fonctions.h"

// Replaces the clipboard's contents with these records (none: an empty block).
void pose_blocs_presse_papier(std::span<const bloc_fonction> blocs);
void pose_octets_fonctions(std::span<const uint8_t> octets);
// The block the clipboard holds in that format, unchecked.
std::optional<std::vector<uint8_t>> octets_presse_papier_fonctions();
