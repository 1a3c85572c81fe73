#pragma once
// The CF_LADDER clipboard block (Windows format 0x41021): a run of 108-byte
// lines. Copy closes the run with a line of code 0; the duplicating pastes put
// the lines alone. A reader takes the lines up to the first of code 0, at most 16.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "enregistrements/ligne_programme.h"

// The name of the private clipboard format (MIME application/x-tandoril-ladder).
inline constexpr const char* nom_format_ladder = "ladder";
constexpr uint32_t format_cf_ladder = 0x41021;

// The block of n lines, followed by a line of code 0 when `fermeture`.
std::vector<uint8_t> bloc_cf_ladder(std::span<const ligne_programme> lignes, bool fermeture);

// The lines of a block, checked whole: whole 108-byte records, at most 16, each
// line before the closing one an instruction (counter, timer, equation,
// calculation block or commentary) whose texts end with a NUL and whose operands
// name existing variables, constants, calls, jumps or keywords. Nothing for a
// block that fails any check (a foreign or damaged block is refused whole).
std::optional<std::vector<ligne_programme>> lignes_cf_ladder(std::span<const uint8_t> bloc);
