#pragma once
// The CF_OBJETS_IMA clipboard block (Windows format 0x41019): a run of 235-byte
// working copies. The copied objects come first, in the order of the page's
// list; with fewer than 127 of them a terminator follows (type -1) whose group
// field names the page they were copied from.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "enregistrements/objet_ima_dyn.h"

// The name of the private clipboard format (MIME application/x-tandoril-objets-ima).
inline constexpr const char* nom_format_objets = "objets-ima";
constexpr uint32_t format_cf_objets_ima = 0x41019;
constexpr int16_t type_terminateur = -1;

// The block of the n entries, closed by a terminator naming `page` when n < 127.
std::vector<uint8_t> bloc_cf_objets(std::span<const objet_ima_dyn> entrees, int page);

struct objets_colles {
  std::vector<objet_ima_dyn> objets;
  int page_source = -1;  // -1: no terminator
};

// The objects of a block, checked whole: whole 235-byte entries, at most 128;
// each object entry of a stored type (50..1600 but the hidden 60, or the
// placeholder -2), a label ending with a NUL, a group number 0..127 and
// operands that name existing variables or hold constants; after them at most
// a terminator naming a page 0..15, which ends the block. Images, animated
// pictures and 3D objects get back the font word of an object not yet shown (-1).
// Nothing for a block that fails any check.
std::optional<objets_colles> objets_cf_objets(std::span<const uint8_t> bloc);
