#pragma once
// Reading a CF_FONCTIONS block from outside (enregistrements/cf_fonctions.h).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "enregistrements/cf_fonctions.h"

// The records of a block read from the clipboard, checked whole: whole records,
// at most 16, types of the catalogue (PAGE IN and PAGE OUT in their own cells),
// cells 0..28, links free or to a cell 0..28 with a far port 0..5. Otherwise nothing, and `raison` says why (UTF-8).
std::optional<std::vector<bloc_fonction>> lit_blocs(std::span<const uint8_t> octets, std::string& raison);
