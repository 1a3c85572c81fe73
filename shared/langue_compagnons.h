#pragma once
// The language of the companions (Dor3D, Dor32Video): the simulator that starts
// one passes its own in the companion's environment, as its command line is
// fixed; a companion started alone follows the system.
#include <string>
#include <string_view>

constexpr const char* variable_langue_compagnons = "DOR32_LANGUE";

// The environment entry that gives a companion the language `langue` ("fr", "en").
std::string entree_langue_compagnons(std::string_view langue);

// True when a companion shows its texts in French: as `langue_passee` says
// ("fr" or "en", the variable's value, null when unset), otherwise as the system.
bool compagnon_en_francais(const char* langue_passee, bool systeme_francais);
// The same with this program's own environment.
bool compagnon_en_francais(bool systeme_francais);
