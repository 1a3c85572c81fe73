#pragma once
// The program's version, stamped into every project it writes.
#include <cstdint>

constexpr int16_t version_majeure_programme = 12;
constexpr int16_t version_mineure_programme = 7;
// "V%02d.%02d%s" of 12, 7 and the build letters "A4".
constexpr const char* texte_version_programme = "V12.07A4";
