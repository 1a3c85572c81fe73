// The literal programs and instruction lists printed in the user guide of each
// language, compiled and run as a reader would: what the manual shows is what the
// program does.
//
// A fenced block of the guide tells the test what it shows by its first line:
//   ```literal                          compiles
//   ```literal program N NAME           program N named NAME, there for every example
//   ```literal run C given A=1 expect B=2   compiles, runs C cycles from A, then B holds
//   ```literal refused "Message"        refused with that journal message
//   ```list run C given ... expect ...  an instruction list, one line per instruction:
//       Equation "commentary" contacts | contacts | contacts -> OUTPUT
//       Timer, Counter or Calculation "commentary" and the ten fields of its dialog
//       ("-" leaves a field as a new line has it); typed into fields as the dialogs take them
//   ```grafcet run C given ... expect ...  a chart in one column, a cell a line from the
//       top: [[N]] initial step N, [N] step N, + RECEPTIVITY a transition, -> N a jump to
//       step N; the main program is the guide's "program 0", run before each evolution
// The variables are those of the guide's table (symbol, kind, number); the cycle is 30 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "enregistrements/case_grafcet.h"
#include "platform/text_codec.h"
#include "runtime/grafcet/evolution_grafcet.h"
#include "runtime/grafcet/index_etapes.h"
#include "runtime/grafcet/situation_initiale.h"
#include "shell/liaisons/liaison.h"
#include "shell/codec/texte_operande.h"
#include "shell/variables/operandes_defaut.h"
#include "tests/runtime/litteral/litteral_essai.h"

namespace {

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
void PrintTo(const exemple_guide& e, std::ostream* os) { *os << e.langue << ":" << e.ligne << " " << e.entete; }

struct guide_lu {
  std::map<std::string, variable_guide> variables;
  std::vector<exemple_guide> exemples;
};

const std::map<std::string, int>& genres() {
  static const std::map<std::string, int> g{
      {"Inputs", 0},  {"Outputs", 1}, {"Bits", 2},  {"Integers", 3}, {"Reals", 4}, {"Steps", 5}, {"Transitions", 6},
      {"Entrées", 0}, {"Sorties", 1}, {"Entiers", 3}, {"Réels", 4}, {"Étapes", 5}};
  return g;
}

std::string chemin_guide(const std::string& langue) {
  return std::string(DOSSIER_SOURCE) + "/resources/" + langue + "/guide_" + langue + ".md";
}

guide_lu lit_guide(const std::string& langue) {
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
    if (ligne.rfind("```literal", 0) == 0 || ligne.rfind("```list", 0) == 0 || ligne.rfind("```grafcet", 0) == 0) {
      g.exemples.push_back({langue, numero, ligne.substr(3), ""});
      courant = &g.exemples.back();
      continue;
    }
    std::smatch m;
    if (std::regex_match(ligne, m, ligne_table)) {
      const auto genre = genres().find(m[2].str());
      if (genre != genres().end()) g.variables[m[1].str()] = {genre->second, std::stoi(m[3].str())};
    }
  }
  return g;
}

const guide_lu& guide(const std::string& langue) {
  static std::map<std::string, guide_lu> lus;
  auto it = lus.find(langue);
  if (it == lus.end()) it = lus.emplace(langue, lit_guide(langue)).first;
  return it->second;
}

std::vector<exemple_guide> tous_les_exemples() {
  std::vector<exemple_guide> r;
  for (const char* langue : {"en", "fr"})
    for (const exemple_guide& e : guide(langue).exemples) r.push_back(e);
  return r;
}

std::vector<std::string> mots(const std::string& texte) {
  std::istringstream s(texte);
  std::vector<std::string> r;
  for (std::string m; s >> m;) r.push_back(m);
  return r;
}

class ExempleGuide : public LitteralEssai, public ::testing::WithParamInterface<exemple_guide> {
 protected:
  const variable_guide& variable(const std::string& symbole) {
    const auto& v = guide(GetParam().langue).variables;
    const auto it = v.find(symbole);
    if (it == v.end()) throw std::runtime_error(symbole + " is not in the guide's table of variables");
    return it->second;
  }

  // "A=1" or "LEVEL=2.5": the variable and its value as the project stores it.
  std::pair<variable_guide, int32_t> affectation(const std::string& mot) {
    const size_t egal = mot.find('=');
    const variable_guide v = variable(mot.substr(0, egal));
    const std::string valeur = mot.substr(egal + 1);
    if (v.type == 4) return {v, platform::float_bits(std::stof(valeur))};
    return {v, static_cast<int32_t>(std::stol(valeur))};
  }

  void declare_variables() {
    for (const auto& [symbole, v] : guide(GetParam().langue).variables) LitteralEssai::symbole(v.type, v.indice, symbole.c_str());
  }

  // One line of an instruction list as the guide writes it, typed into the dialog's fields.
  void ecrit_instruction(int n, const std::string& texte) {
    static const std::map<std::string, uint8_t> codes{
        {"Equation", LIGNE_EQUATION}, {"Timer", LIGNE_TEMPO},     {"Temporisation", LIGNE_TEMPO},
        {"Counter", LIGNE_COMPTEUR},  {"Compteur", LIGNE_COMPTEUR}, {"Calculation", LIGNE_CALCUL},
        {"Calcul", LIGNE_CALCUL}};
    const size_t q1 = texte.find('"'), q2 = texte.find('"', q1 + 1);
    ASSERT_NE(q2, std::string::npos) << texte;
    const auto code = codes.find(mots(texte.substr(0, q1)).at(0));
    ASSERT_NE(code, codes.end()) << texte;
    ligne_programme& l = L(0, n);
    init_ligne(l, code->second, texte.substr(q1 + 1, q2 - q1 - 1));
    // Field i gets the text; "-" leaves it as a new line has it.
    auto champ = [&](int i, std::string t) {
      if (t == "-") return;
      ASSERT_GE(texte_operande(t, l.operande_ligne(i)), 0) << "field " << i << " \"" << t << "\" of " << texte;
    };
    const std::vector<std::string> m = mots(texte.substr(q2 + 1));
    if (code->second != LIGNE_EQUATION) {
      ASSERT_EQ(m.size(), 10u) << "the ten fields of the dialog: " << texte;
      for (int i = 0; i < 10; ++i) champ(i, m[static_cast<size_t>(i)]);
      return;
    }
    int branche = 0, contact = 0;
    for (size_t i = 0; i < m.size(); ++i) {
      if (m[i] == "|") {
        ++branche;
        contact = 0;
      } else if (m[i] == "->") {
        ASSERT_EQ(i + 2, m.size()) << "one output after ->: " << texte;
        champ(9, m[i + 1]);
        return;
      } else {
        ASSERT_TRUE(branche < 3 && contact < 3) << "three branches of three contacts: " << texte;
        champ(3 * branche + contact++, m[i]);
      }
    }
    FAIL() << "no output: " << texte;
  }

  void ecrit_liste(const std::string& texte) {
    std::istringstream s(texte);
    int n = 0;
    for (std::string ligne; std::getline(s, ligne);)
      if (!mots(ligne).empty()) ecrit_instruction(n++, ligne);
    init_ligne(L(0, n), LIGNE_FIN, "END");
  }

  // A chart in column 2 of GRAFCET page 0, a cell a line from row 0.
  void ecrit_grafcet(const std::string& texte) {
    std::istringstream s(texte);
    int rangee = 0;
    for (std::string ligne; std::getline(s, ligne);) {
      ligne = ligne.substr(0, ligne.find("--"));
      const std::vector<std::string> m = mots(ligne);
      if (m.empty()) continue;
      case_grafcet& c = case_bloc(projet().bloc, 0, 2, rangee++);
      const std::string& t = m[0];
      auto numero = [&](const std::string& n) {
        c.variable().masque(8);
        c.variable().type(5);
        c.variable().valeur(std::stoi(n));
        c.variable().modificateur(0x80);
      };
      if (t.rfind("[[", 0) == 0) {
        c.nature(CASE_ETAPE_INITIALE);
        numero(t.substr(2, t.size() - 4));
      } else if (t.rfind("[", 0) == 0) {
        c.nature(CASE_ETAPE);
        numero(t.substr(1, t.size() - 2));
      } else if (t == "->" && m.size() == 2) {
        c.nature(CASE_DESTINATION);
        numero(m[1]);
      } else if (t == "+" && m.size() == 2) {
        // The receptivity as the cell dialog's field takes it: one boolean, read.
        c.nature(CASE_TRANSITION);
        c.variable().masque(1);
        c.variable().type(6);
        c.variable().valeur(0);
        c.variable().modificateur(0);
        std::string r = m[1];
        ASSERT_GE(texte_operande(r, c.variable()), 0) << ligne;
      } else {
        FAIL() << "not a cell: " << ligne;
      }
    }
  }

  // The called programs of the guide, on their pages.
  void ecrit_sous_programmes() {
    for (const exemple_guide& e : guide(GetParam().langue).exemples) {
      const std::vector<std::string> m = mots(e.entete);
      if (m.size() == 4 && m[1] == "program") {
        const int page = std::stoi(m[2]);
        // The main program of the charts' example runs with them (and is checked alone).
        const bool lui_meme = e.ligne == GetParam().ligne && e.langue == GetParam().langue;
        if (page == 0 && GetParam().entete.rfind("grafcet", 0) != 0 && !lui_meme) continue;
        ASSERT_EQ(programme(page, m[3].c_str(), e.texte), 1)
            << "program " << page << " of the guide, line " << e.ligne << ": " << ::testing::PrintToString(messages());
      }
    }
    messages();
  }
};

std::string nom_exemple(const ::testing::TestParamInfo<exemple_guide>& info) {
  return info.param.langue + "_line_" + std::to_string(info.param.ligne);
}

TEST(GuideExemples, EveryLanguageShowsTheSameExamplesAndVariables) {
  const guide_lu& en = guide("en");
  const guide_lu& fr = guide("fr");
  EXPECT_GE(en.exemples.size(), 15u) << chemin_guide("en");
  EXPECT_TRUE(std::any_of(en.exemples.begin(), en.exemples.end(), [](const exemple_guide& e) {
    return e.entete.rfind("list", 0) == 0;
  })) << "an instruction list too";
  EXPECT_GE(en.variables.size(), 15u);
  ASSERT_EQ(en.exemples.size(), fr.exemples.size());
  for (size_t i = 0; i < en.exemples.size(); ++i) EXPECT_EQ(en.exemples[i].entete, fr.exemples[i].entete) << i;
  EXPECT_EQ(en.variables.size(), fr.variables.size());
  for (const auto& [symbole, v] : en.variables) {
    ASSERT_TRUE(fr.variables.count(symbole)) << symbole;
    EXPECT_EQ(fr.variables.at(symbole).type, v.type) << symbole;
    EXPECT_EQ(fr.variables.at(symbole).indice, v.indice) << symbole;
  }
}

TEST_P(ExempleGuide, DoesWhatTheGuideSays) {
  const exemple_guide& e = GetParam();
  SCOPED_TRACE(chemin_guide(e.langue) + ":" + std::to_string(e.ligne) + " " + e.entete);
  const std::vector<std::string> m = mots(e.entete);
  ASSERT_FALSE(m.empty());
  declare_variables();
  ecrit_sous_programmes();
  if (HasFatalFailure()) return;

  if (m.size() >= 2 && m[1] == "refused") {
    const std::string attendu = e.entete.substr(e.entete.find('"') + 1, e.entete.rfind('"') - e.entete.find('"') - 1);
    ASSERT_FALSE(attendu.empty());
    EXPECT_EQ(programme(0, "Main", e.texte), 0);
    const auto journal = messages();
    bool trouve = false;
    for (const auto& l : journal) trouve = trouve || (l.titre + l.texte).find(attendu) != std::string::npos;
    EXPECT_TRUE(trouve) << "expected \"" << attendu << "\", the journal holds " << ::testing::PrintToString(journal);
    return;
  }

  const bool programme_appele = m.size() >= 2 && m[1] == "program";
  const bool graphe = m[0] == "grafcet";
  if (m[0] == "list") {
    ecrit_liste(e.texte);
    if (HasFatalFailure()) return;
  } else if (graphe) {
    ecrit_grafcet(e.texte);
    if (HasFatalFailure()) return;
  } else if (!programme_appele) {
    ASSERT_EQ(programme(0, "Main", e.texte), 1) << ::testing::PrintToString(messages());
  }
  const auto compile_ok = messages();
  if (m.size() < 3 || m[1] != "run") return;

  // run C [given A=v ...] [expect B=v ...]
  const int cycles = std::stoi(m[2]);
  std::vector<std::pair<variable_guide, int32_t>> donnees, attendues;
  auto* liste = &donnees;
  for (size_t i = 3; i < m.size(); ++i) {
    if (m[i] == "given") liste = &donnees;
    else if (m[i] == "expect") liste = &attendues;
    else liste->push_back(affectation(m[i]));
  }
  ASSERT_FALSE(attendues.empty());
  demarre();
  if (graphe) {
    // No window shows the chart.
    liaisons_run().etape_redessinee = [](int, int, int) {};
    grafcet_installe();
    grafcet_index();
    grafcet_init();
  }
  // Given values are what the plant shows before the first cycle (a rising edge for a 1).
  for (const auto& [v, valeur] : donnees) fiche_projet(v.type, v.indice).courante(valeur);
  for (int c = 0; c < cycles; ++c) {
    if (!graphe) {
      cycle();
      continue;
    }
    // The main program, then the charts' evolution, then the edges of the next cycle.
    run().cycle_programmes.compteur_cycles += 1;
    programme_execute(0);
    grafcet_evolution();
    for (int t = 0; t < 7; ++t)
      for (int i = 0; i < 32; ++i) fiche_projet(t, i).precedente(fiche_projet(t, i).courante());
  }
  if (graphe) {
    liaisons_run().etape_redessinee = nullptr;
    desinstalle_table("liaisons_ecriture");
  }
  for (const auto& [v, valeur] : attendues) {
    const int32_t lu = courante(v.type, v.indice);
    if (v.type == 4)
      EXPECT_NEAR(platform::bits_float(lu), platform::bits_float(valeur), 1e-4) << "real " << v.indice;
    else
      EXPECT_EQ(lu, valeur) << "kind " << v.type << " number " << v.indice;
  }
  EXPECT_TRUE(journal->lignes().empty()) << "no error while running: " << ::testing::PrintToString(messages());
}

INSTANTIATE_TEST_SUITE_P(Guide, ExempleGuide, ::testing::ValuesIn(tous_les_exemples()), nom_exemple);

}  // namespace
