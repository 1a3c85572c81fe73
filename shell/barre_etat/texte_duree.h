#pragma once
#include <cstdint>
#include <string>

// "%02d:%02d:%02d(%03d)" (hours, minutes, seconds, milliseconds), or without the
// milliseconds; hours are not wrapped at 24.
std::string texte_duree(int64_t millisecondes, bool avec_millisecondes);
