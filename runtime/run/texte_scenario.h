#pragma once
// The text form NAME.TXT of a scenario NAME.SVA: a header line, then one line per
// record "HH:MM:SS<TAB>ms<TAB>symbol<TAB>value[<TAB>FORC]". Every record written
// reads back to the same bytes: a variable without a symbol is written "#kind:index"
// and a zoom step of the function page "#ZOOM_IN" / "#ZOOM_OUT" with its block.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "enregistrements/enreg_scenario.h"

constexpr const char* entete_texte_scenario = "Time\tMilliSecond\tSymbol\tValue\tForçage";

// The text of the records (UTF-8, LF).
std::string scenario_en_texte(const std::vector<enreg_scenario>& enregistrements);

struct lecture_scenario {
  std::vector<enreg_scenario> enregistrements;
  // The first faulty line (1 the header), 0 when the text was read to its end;
  // the journal's title and text for it.
  int ligne_erreur = 0;
  std::string titre_erreur, texte_erreur;
  bool reussie() const { return ligne_erreur == 0; }
};

// The records of a text form (UTF-8 or Windows-1252, LF or CR LF). Reading stops
// without a fault at an empty line or the end; an unknown symbol or an unreadable
// value is a fault.
lecture_scenario texte_en_scenario(std::string_view texte);

// The records of a scenario file (a short last record is dropped); empty when the
// file does not exist.
std::vector<enreg_scenario> lit_scenario(const std::string& chemin);

// Reads the text file into the scenario file. The scenario is replaced only when the
// whole text was read; on a fault the old one stays and the journal names the line.
// False on a fault or when a file could not be read or written.
bool texte_vers_scenario(const std::string& chemin_texte, const std::string& chemin_scenario);
// Writes the text form of the scenario file (atomically); false when it cannot be written.
bool scenario_vers_texte(const std::string& chemin_scenario, const std::string& chemin_texte);
