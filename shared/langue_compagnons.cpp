/*
 * Builds the language entry for a companion's environment and reads it back. Only exactly "fr" or
 * "en" overrides the system language; an unset, empty or other value follows the system.
 */
#include "shared/langue_compagnons.h"

#include <cstdlib>

std::string entree_langue_compagnons(std::string_view langue) {
  return std::string(variable_langue_compagnons) + "=" + std::string(langue);
}

bool compagnon_en_francais(const char* langue_passee, bool systeme_francais) {
  const std::string_view l = langue_passee ? langue_passee : "";
  if (l == "fr") return true;
  if (l == "en") return false;
  return systeme_francais;
}

bool compagnon_en_francais(bool systeme_francais) {
  return compagnon_en_francais(std::getenv(variable_langue_compagnons), systeme_francais);
}
