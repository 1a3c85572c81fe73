#pragma once
// The clipboard block of the variables page: n records of 44 bytes in row order,
// exactly as stored in the project block.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "enregistrements/fiche_variable.h"

// The private format 0x41020, exchanged as MIME type application/x-tandoril-variables.
inline constexpr const char* nom_format_variables = "variables";

std::vector<uint8_t> bloc_variables(std::span<const fiche_variable> fiches);

// The records of a block (at most 32); nullopt when the block holds no whole
// record or is damaged: a size that is not a whole number of records, or a
// symbol without its terminating NUL.
std::optional<std::vector<fiche_variable>> lit_bloc_variables(std::span<const uint8_t> bloc);

// Why a block cannot be pasted, as the journal says it (a text of the translation
// wrapper); null when every field of every record is one the page could have
// written: a display format 0 to 3, a forcing flag 0 or 1, a symbol ended and of
// printable characters without "#". (Values are any: a boolean reads its bit 0.)
const char* defaut_bloc_variables(std::span<const uint8_t> bloc);
