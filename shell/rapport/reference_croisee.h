#pragma once
// The cross-reference search (where a variable is used: synoptic objects,
// instruction lists, literal texts, GRAFCET cells, function blocks) and the
// report NAME.XREF that lists every named variable with its references.
#include <cstdint>
#include <functional>
#include <string>

// What the report asks of the windows: the function page, when open, brings
// the project's block table up to date first.
struct liaisons_rapport_t {
  std::function<void()> blocs_a_jour;
};
liaisons_rapport_t& liaisons_rapport();

// True when variable (kind 0..6, index 0..31) of the project has a reference;
// with `sortie`, one line per reference is appended to it (UTF-8).
bool reference_croisee(const uint8_t* bloc, int genre, int indice, std::string* sortie);

// The report's whole text for the project named `nom_projet` (UTF-8, LF).
std::string texte_rapport_xref(const uint8_t* bloc, const std::string& nom_projet);

// Writes the open project's report beside it (NAME.XREF, replaced); its path,
// empty when it could not be written.
std::string ecrit_rapport_xref();
