#pragma once
// The ten most recently used symbols, most recent first, offered by the operand
// edit controls; one list for the program, not saved with the project.
#include <array>
#include <string>
#include <string_view>

constexpr int nombre_symboles_recents = 10;
constexpr size_t longueur_symbole_recent = 31;

extern std::array<std::string, nombre_symboles_recents> symboles_recents;

// A symbol already listed keeps its place; a new one goes to the front and the
// last one drops out. An empty text does nothing.
void symbole_recent(std::string_view symbole);
