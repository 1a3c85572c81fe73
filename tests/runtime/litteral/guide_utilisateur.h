#pragma once
// The user guide of one language (resources/<language>/guide_<language>.md), as
// the tests that hold it to the program read it: its fenced examples, with the
// first line that tells what each shows, and its table of the examples' variables.
// The test program defines DOSSIER_SOURCE, the source tree.
#include <array>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "platform/text_codec.h"

namespace guide_md {

struct variable_guide {
  int type, indice;
};

struct exemple_guide {
  std::string langue;
  int ligne = 0;            // of its first line in the guide, for the failure report
  std::string entete;       // the block's first line after "```"
  std::string texte;
};

// A failing example is named by its place in the guide and its first line.
inline void PrintTo(const exemple_guide& e, std::ostream* os) { *os << e.langue << ":" << e.ligne << " " << e.entete; }

struct guide_lu {
  std::map<std::string, variable_guide> variables;
  // Every row of its tables of variables, in the guide's order (a symbol may be on two).
  std::vector<std::pair<std::string, variable_guide>> lignes_variables;
  std::vector<exemple_guide> exemples;
};

// The operand each field of an instruction's dialog holds, in the order the guide
// gives the fields: the order they are seen, the dialog's columns from the left,
// each from the top. (The program's guide test holds the dialogs to it.)
inline constexpr std::array<int, 10> champs_tempo_compteur{0, 1, 2, 3, 4, 5, 9, 6, 7, 8};
inline constexpr std::array<int, 10> champs_calcul{0, 1, 2, 7, 3, 9, 4, 5, 6, 8};

inline const std::map<std::string, int>& genres() {
  static const std::map<std::string, int> g{
      {"Inputs", 0},  {"Outputs", 1}, {"Bits", 2},  {"Integers", 3}, {"Reals", 4}, {"Steps", 5}, {"Transitions", 6},
      {"Entrées", 0}, {"Sorties", 1}, {"Entiers", 3}, {"Réels", 4}, {"Étapes", 5}};
  return g;
}

inline std::string chemin_guide(const std::string& langue) {
  return std::string(DOSSIER_SOURCE) + "/resources/" + langue + "/guide_" + langue + ".md";
}

inline guide_lu lit_guide(const std::string& langue) {
  guide_lu g;
  std::ifstream f(chemin_guide(langue));
  const std::regex ligne_table(R"(^\|\s*([A-Z][A-Z0-9_]*)\s*\|\s*([^|]+?)\s*\|\s*(\d+)\s*\|\s*$)");
  std::string ligne;
  int numero = 0;
  exemple_guide* courant = nullptr;
  while (std::getline(f, ligne)) {
    ++numero;
    if (courant) {
      // The editor keeps a program in Windows-1252, as typed French comments arrive there.
      if (ligne.rfind("```", 0) == 0) courant = nullptr;
      else courant->texte += platform::utf8_to_cp1252(ligne) + "\n";
      continue;
    }
    if (ligne.rfind("```literal", 0) == 0 || ligne.rfind("```list", 0) == 0 || ligne.rfind("```grafcet", 0) == 0 ||
        ligne.rfind("```blocks", 0) == 0) {
      g.exemples.push_back({langue, numero, ligne.substr(3), ""});
      courant = &g.exemples.back();
      continue;
    }
    std::smatch m;
    if (std::regex_match(ligne, m, ligne_table)) {
      const auto genre = genres().find(m[2].str());
      if (genre != genres().end()) {
        g.variables[m[1].str()] = {genre->second, std::stoi(m[3].str())};
        g.lignes_variables.push_back({m[1].str(), g.variables[m[1].str()]});
      }
    }
  }
  return g;
}

inline const guide_lu& guide(const std::string& langue) {
  static std::map<std::string, guide_lu> lus;
  auto it = lus.find(langue);
  if (it == lus.end()) it = lus.emplace(langue, lit_guide(langue)).first;
  return it->second;
}

// The guide's lines, without their ends.
inline std::vector<std::string> lignes_guide(const std::string& langue) {
  std::ifstream f(chemin_guide(langue));
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) r.push_back(l);
  return r;
}

// Step n of the guide's first project ("3. …" up to "4. "), its lines joined by
// blanks; empty when there is none.
inline std::string etape_premier_projet(const std::string& langue, int n) {
  const std::string titre = langue == "fr" ? "### Votre premier projet" : "### Your first project";
  const std::vector<std::string> lignes = lignes_guide(langue);
  const std::string debut = std::to_string(n) + ". ", suivante = std::to_string(n + 1) + ". ";
  bool dedans = false, etape = false;
  std::string r;
  for (const std::string& l : lignes) {
    if (l.rfind('#', 0) == 0) {
      if (dedans) break;
      dedans = l == titre;
      continue;
    }
    if (!dedans) continue;
    const size_t texte = l.find_first_not_of(' ');
    // The list ends at the first blank line after its steps.
    if (texte == std::string::npos) {
      if (etape) break;
      continue;
    }
    const std::string ligne = l.substr(texte);
    if (texte == 0 && ligne.rfind(debut, 0) == 0) {
      etape = true;
      r = ligne.substr(debut.size());
    } else if (texte == 0 && ligne.rfind(suivante, 0) == 0) {
      break;
    } else if (etape) {
      r += ' ' + ligne;
    }
  }
  return r;
}

// The first example printed under the heading "### <section> " (a section such as "3.2").
inline const exemple_guide* premier_exemple_section(const std::string& langue, const std::string& section) {
  const std::vector<std::string> lignes = lignes_guide(langue);
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i].rfind("### " + section + " ", 0) != 0) continue;
    for (const exemple_guide& e : guide(langue).exemples)
      if (e.ligne > static_cast<int>(i) + 1) return &e;
  }
  return nullptr;
}

}  // namespace guide_md
