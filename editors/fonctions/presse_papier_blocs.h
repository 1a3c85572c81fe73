#pragma once
// The CF_FONCTIONS block: n whole `bloc_fonction` records (1..16) one after
// another, no header, each keeping the page, cell and links it had on its page.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "enregistrements/bloc_fonction.h"

std::vector<uint8_t> octets_blocs(std::span<const bloc_fonction> blocs);

// The records of a block read from the clipboard, checked whole: whole records,
// at most 16, types of the catalogue, cells 0..28, links free or to a cell 0..28
// with a far port 0..5. Otherwise nothing, and `raison` says why (UTF-8).
std::optional<std::vector<bloc_fonction>> lit_blocs(std::span<const uint8_t> octets, std::string& raison);
