// The literal programs, instruction lists, GRAFCET charts and function pages
// printed in the user guide of each language, entered and run as a reader would:
// what the manual shows is what the program does.
//
// A fenced block of the guide tells the test what it shows by its first line:
//   ```literal                          compiles
//   ```literal program N NAME           program N named NAME, there for every example
//   ```literal run C given A=1 expect B=2   compiles, runs C cycles from A, then B holds
//   ```literal refused "Message"        refused with that journal message
//   ```list run C given ... expect ...  an instruction list, one line per instruction:
//       Equation "commentary" contacts | contacts | contacts -> OUTPUT
//       Timer, Counter or Calculation "commentary" and the ten fields of its dialog in the
//       order they are seen (columns from the left, each from the top; "-" leaves a field
//       as a new line has it); typed into fields as the dialogs take them
//   ```grafcet run C given ... expect ...  a chart in one column, a cell a line from the
//       top: [[N]] initial step N, [N] step N, + RECEPTIVITY a transition, -> N a Link To
//       Destination (a jump to step N), <- N a Link From Origin (the jump from step N
//       arrives here); each cell placed with its tool and its dialog's text; the main
//       program is the guide's "program 0", run before each evolution
//   ```grafcet check run ...  the chart also passes Graph > Check ("Grafcet Page 0 OK")
//   ```blocks run C given ... expect ...  a function page, one block a line: its type as
//       the catalogue names it, its label in quotes and the nine fields of its dialog in
//       order ("-" leaves a field as a new block's dialog shows it); a line
//       "A" 3 -> "B" 0 links output 3 of block A to input 0 of block B; the blocks stand
//       side by side on the first row of the main page
// The project is a new one with the guide's table of variables typed in (symbol, kind,
// number); its cycles last the period of a new project.
// "expect B=v" holds B at v; "expect B~v" within half a unit of v's last digit, for a
// value the text gives rounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/parametres_blocs.h"
#include "editors/grafcet/outils_grafcet.h"
#include "editors/grafcet/saisie_cellule.h"
#include "platform/bytes.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/fiche_variable.h"
#include "platform/text_codec.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/grafcet/controle_grafcet.h"
#include "runtime/grafcet/evolution_grafcet.h"
#include "runtime/grafcet/index_etapes.h"
#include "runtime/grafcet/situation_initiale.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/liaisons/liaison.h"
#include "shell/codec/texte_operande.h"
#include "shell/variables/operandes_defaut.h"
#include "tests/runtime/litteral/guide_utilisateur.h"
#include "tests/runtime/litteral/litteral_essai.h"

namespace {

using namespace guide_md;

std::vector<exemple_guide> tous_les_exemples() {
  std::vector<exemple_guide> r;
  for (const char* langue : {"en", "fr"})
    for (const exemple_guide& e : guide(langue).exemples) r.push_back(e);
  return r;
}

// The period of a new project's cycle, in ms.
int periode_projet_neuf() {
  std::vector<uint8_t> neuf(taille_bloc_projet);
  dictionnaire dico;
  remplit_nouveau_projet(neuf.data(), dico, 1);
  return entete(neuf.data()).periode();
}

// A new project (its system variables, its steps X_0000...) with the symbols of the
// guide's table typed in, as the guide tells the reader to make it; its cycles last the
// period of a new project.
void projet_du_guide(const std::string& langue) {
  std::vector<uint8_t> neuf(taille_bloc_projet);
  dictionnaire dico;
  remplit_nouveau_projet(neuf.data(), dico, 1);
  for (int t = 0; t < 7; ++t)
    for (int i = 0; i < 32; ++i)
      fiche_projet(t, i).symbole(reinterpret_cast<const fiche_variable*>(adresse_variable(neuf.data(), t, i))->symbole());
  for (const auto& [symbole, v] : guide(langue).variables) LitteralEssai::symbole(v.type, v.indice, symbole.c_str());
  run().cycle_programmes.dt_cycle = entete(neuf.data()).periode();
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

  struct valeur_guide {
    variable_guide v;
    int32_t valeur;     // as the project stores it
    double ecart = 0;   // a real held within this, 1e-4 when the guide gives it exactly
  };
  // "A=1", "LEVEL=2.5" or "RESULT~9.9" (to within 0.05).
  valeur_guide affectation(const std::string& mot) {
    const size_t signe = mot.find_first_of("=~");
    const variable_guide v = variable(mot.substr(0, signe));
    const std::string valeur = mot.substr(signe + 1);
    double ecart = 1e-4;
    if (mot[signe] == '~') {
      const size_t point = valeur.find('.');
      ecart = 0.5 * std::pow(10.0, point == std::string::npos ? 0 : -static_cast<int>(valeur.size() - point - 1));
    }
    if (v.type == 4) return {v, platform::float_bits(std::stof(valeur)), ecart};
    return {v, static_cast<int32_t>(std::stol(valeur)), 0};
  }

  void declare_variables() { projet_du_guide(GetParam().langue); }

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
      const auto& ordre = code->second == LIGNE_CALCUL ? champs_calcul : champs_tempo_compteur;
      for (size_t i = 0; i < 10; ++i) champ(ordre[i], m[i]);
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

  // A chart in column 2 of GRAFCET page 0, a cell a line from row 0, each placed
  // with its tool and given its text in the cell's dialog.
  void ecrit_grafcet(const std::string& texte) {
    etapes_utilisees etapes;
    std::istringstream s(texte);
    int rangee = 0;
    for (std::string ligne; std::getline(s, ligne);) {
      ligne = ligne.substr(0, ligne.find("--"));
      const std::vector<std::string> m = mots(ligne);
      if (m.empty()) continue;
      const std::string& t = m[0];
      int outil = -1;
      std::string saisie;
      if (t.rfind("[[", 0) == 0 && m.size() == 1) {
        outil = OUTIL_ETAPE_INITIALE;
        saisie = t.substr(2, t.size() - 4);
      } else if (t.rfind("[", 0) == 0 && m.size() == 1) {
        outil = OUTIL_ETAPE;
        saisie = t.substr(1, t.size() - 2);
      } else if (m.size() == 2 && (t == "->" || t == "<-" || t == "+")) {
        outil = t == "->" ? OUTIL_DESTINATION : t == "<-" ? OUTIL_ORIGINE : OUTIL_TRANSITION;
        saisie = m[1];
      }
      ASSERT_GE(outil, 0) << "not a cell: " << ligne;
      case_grafcet& c = case_bloc(projet().bloc, 0, 2, rangee++);
      case_grafcet dialogue = c;
      ASSERT_TRUE(init_cellule(dialogue, genre_outil(outil), etapes)) << ligne;
      ASSERT_EQ(valide_saisie_cellule(dialogue, saisie, etapes), issue_saisie_cellule::acceptee)
          << ligne << ": " << ::testing::PrintToString(messages());
      c = dialogue;
    }
  }

  // A function page: the blocks as their dialogs take them, then their links.
  void ecrit_blocs(const std::string& texte) {
    const bool francais = GetParam().langue == "fr";
    std::map<std::string, int> cellules;
    std::istringstream s(texte);
    int n = 0;
    for (std::string ligne; std::getline(s, ligne);) {
      const std::vector<std::string> m = mots(ligne);
      if (m.empty()) continue;
      const size_t q1 = ligne.find('"'), q2 = ligne.find('"', q1 + 1);
      ASSERT_NE(q2, std::string::npos) << ligne;
      const std::string avant = ligne.substr(0, q1), apres = ligne.substr(q2 + 1);
      if (mots(avant).empty()) {
        // "A" 3 -> "B" 0
        const size_t q3 = apres.find('"'), q4 = apres.find('"', q3 + 1);
        ASSERT_NE(q4, std::string::npos) << ligne;
        const std::vector<std::string> a = mots(apres.substr(0, q3)), b = mots(apres.substr(q4 + 1));
        ASSERT_TRUE(a.size() == 2 && a[1] == "->" && b.size() == 1) << ligne;
        const std::string de = ligne.substr(q1 + 1, q2 - q1 - 1), vers = apres.substr(q3 + 1, q4 - q3 - 1);
        ASSERT_TRUE(cellules.count(de) && cellules.count(vers)) << ligne;
        lie_ports(cellules[de], std::stoi(a[0]), cellules[vers], std::stoi(b[0]));
        continue;
      }
      // The type as the catalogue of the guide's language names it.
      const std::string nom = platform::cp1252_to_utf8(avant.substr(0, avant.find_last_not_of(' ') + 1));
      int16_t type = 0;
      for (const entree_catalogue_blocs& e : catalogue_blocs())
        if (e.code >= 100 && nom == e.nom(francais ? langue_blocs::francais : langue_blocs::anglais)) type = e.code;
      ASSERT_NE(type, 0) << "not a block of the catalogue: " << nom;
      bloc_fonction& b = table_blocs_projet()[n];
      const uint8_t cellule = bloc_fonction::cellule_de(n++, 0);
      b.type(type);
      init_bloc_fonction(b, 0, cellule);
      saisie_proprietes dialogue;
      dialogue.libelle = ligne.substr(q1 + 1, q2 - q1 - 1);
      const std::vector<std::string> champs = mots(apres);
      ASSERT_EQ(champs.size(), dialogue.champs.size()) << "the nine fields of the dialog: " << ligne;
      for (size_t i = 0; i < champs.size(); ++i)
        dialogue.champs[i] = champs[i] == "-" ? texte_champ_vide(type, static_cast<int>(i)) : champs[i];
      const std::optional<int> refus = valide_proprietes(b, dialogue, 0);
      ASSERT_FALSE(refus.has_value()) << "field " << *refus << " refused: " << ligne;
      cellules[dialogue.libelle] = cellule;
    }
  }

  // Output `sortie` of the block in cell a to input `entree` of the block in cell b, stored at both ends.
  static void lie_ports(int a, int sortie, int b, int entree) {
    bloc_fonction* table = table_blocs_projet();
    const int nombre = nombre_blocs_table(projet().bloc);
    bloc_fonction *de = nullptr, *vers = nullptr;
    for (int i = 0; i < nombre; ++i) {
      if (table[i].cellule() == a) de = &table[i];
      if (table[i].cellule() == b) vers = &table[i];
    }
    de->lien(sortie, static_cast<int16_t>(b));
    de->port_lie(sortie, static_cast<uint8_t>(entree));
    vers->lien(entree, static_cast<int16_t>(a));
    vers->port_lie(entree, static_cast<uint8_t>(sortie));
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

// Where the text before an example counts its cycles in time ("2.1 s (210 cycles of
// 10 ms"), the cycles are a new project's, and the example runs that many.
TEST(GuideExemples, TheCyclesTheTextCountsInTimeAreANewProjectsAndTheExampleRunsThem) {
  const int periode = periode_projet_neuf();
  const std::regex duree(R"((\d+) cycles (?:of|de) (\d+) ms)");
  const std::regex secondes(R"((\d+(?:[.,]\d+)?) s \((\d+) cycles)");
  int comptes = 0;
  for (const char* langue : {"en", "fr"}) {
    std::ifstream f(chemin_guide(langue));
    std::vector<std::string> lignes;
    for (std::string l; std::getline(f, l);) lignes.push_back(l);
    size_t depuis = 0;
    for (const exemple_guide& e : guide(langue).exemples) {
      // The prose since the example before, its lines joined.
      std::string texte;
      for (size_t i = depuis; i + 1 < static_cast<size_t>(e.ligne); ++i) texte += lignes[i] + ' ';
      depuis = static_cast<size_t>(e.ligne) + std::count(e.texte.begin(), e.texte.end(), '\n');
      const std::vector<std::string> m = mots(e.entete);
      const auto run = std::find(m.begin(), m.end(), "run");
      for (std::sregex_iterator it(texte.begin(), texte.end(), duree), fin; it != fin; ++it) {
        ++comptes;
        const int cycles = std::stoi((*it)[1].str()), ms = std::stoi((*it)[2].str());
        EXPECT_EQ(ms, periode) << langue << ":" << e.ligne << " \"" << (*it)[0].str() << "\": a new project's cycle";
        ASSERT_TRUE(run != m.end() && run + 1 != m.end()) << langue << ":" << e.ligne;
        EXPECT_EQ(std::stoi(*(run + 1)), cycles) << langue << ":" << e.ligne << " runs the cycles its text counts";
      }
      for (std::sregex_iterator it(texte.begin(), texte.end(), secondes), fin; it != fin; ++it) {
        std::string s = (*it)[1].str();
        std::replace(s.begin(), s.end(), ',', '.');
        EXPECT_NEAR(std::stod(s) * 1000, std::stoi((*it)[2].str()) * periode, 0.5)
            << langue << ":" << e.ligne << " \"" << (*it)[0].str() << "\"";
      }
    }
  }
  EXPECT_GE(comptes, 4) << "the timer's list and the function page, in each language";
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
  const bool graphe = m[0] == "grafcet", blocs = m[0] == "blocks";
  // "check" before "run": the chart passes Graph > Check.
  std::vector<std::string> suite(m.begin() + 1, m.end());
  const bool verifie = !suite.empty() && suite[0] == "check";
  if (verifie) suite.erase(suite.begin());
  ASSERT_TRUE(!verifie || graphe) << "only a chart is checked";
  if (m[0] == "list") {
    ecrit_liste(e.texte);
    if (HasFatalFailure()) return;
  } else if (graphe) {
    ecrit_grafcet(e.texte);
    if (HasFatalFailure()) return;
  } else if (blocs) {
    ecrit_blocs(e.texte);
    if (HasFatalFailure()) return;
  } else if (!programme_appele) {
    ASSERT_EQ(programme(0, "Main", e.texte), 1) << ::testing::PrintToString(messages());
  }
  messages();
  if (verifie) {
    const resultat_controle r = verifie_structure(projet().bloc, 0);
    const auto journal = messages();
    EXPECT_LT(r.cellule.page, 0) << "the check stopped at column " << r.cellule.colonne << " row " << r.cellule.rangee;
    ASSERT_EQ(journal.size(), 1u) << ::testing::PrintToString(journal);
    EXPECT_EQ(journal[0].titre, "Grafcet Page 0 OK") << journal[0].texte;
  }
  if (suite.size() < 2 || suite[0] != "run") return;

  // run C [given A=v ...] [expect B=v ...]
  const int cycles = std::stoi(suite[1]);
  std::vector<valeur_guide> donnees, attendues;
  auto* liste = &donnees;
  for (size_t i = 2; i < suite.size(); ++i) {
    if (suite[i] == "given") liste = &donnees;
    else if (suite[i] == "expect") liste = &attendues;
    else liste->push_back(affectation(suite[i]));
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
  bloc_fonction* table = table_blocs_projet();
  const int nombre_blocs = nombre_blocs_table(projet().bloc);
  if (blocs) {
    // Run resolves the links and starts the blocks from their initial state.
    liens_resout(table, nombre_blocs);
    blocs_init(table, nombre_blocs);
  }
  // Given values are what the plant shows before the first cycle (a rising edge for a 1).
  for (const valeur_guide& d : donnees) fiche_projet(d.v.type, d.v.indice).courante(d.valeur);
  for (int c = 0; c < cycles; ++c) {
    if (!graphe && !blocs) {
      cycle();
      continue;
    }
    // The main program, then the charts' evolution, then the blocks, then the edges of the next cycle.
    run().cycle_programmes.compteur_cycles += 1;
    if (graphe) {
      programme_execute(0);
      grafcet_evolution();
    }
    if (blocs) blocs_calcule(table, nombre_blocs, run().cycle_programmes.dt_cycle / 1000.0f);
    for (int t = 0; t < 7; ++t)
      for (int i = 0; i < 32; ++i) fiche_projet(t, i).precedente(fiche_projet(t, i).courante());
  }
  if (graphe) {
    liaisons_run().etape_redessinee = nullptr;
    desinstalle_table("liaisons_ecriture");
  }
  if (blocs) liens_restaure(table, nombre_blocs);
  for (const valeur_guide& a : attendues) {
    const int32_t lu = courante(a.v.type, a.v.indice);
    if (a.v.type == 4)
      EXPECT_NEAR(platform::bits_float(lu), platform::bits_float(a.valeur), a.ecart) << "real " << a.v.indice;
    else
      EXPECT_EQ(lu, a.valeur) << "kind " << a.v.type << " number " << a.v.indice;
  }
  EXPECT_TRUE(journal->lignes().empty()) << "no error while running: " << ::testing::PrintToString(messages());
}

INSTANTIATE_TEST_SUITE_P(Guide, ExempleGuide, ::testing::ValuesIn(tous_les_exemples()), nom_exemple);

// The first project of section 1 as its steps make it: the program step 3 types (a
// program of section 3.2, called from Main when the step says so), FILL_RATE at the
// initial value step 2 gives it, PUMP held at 1 by the switch step 5 clicks. The value
// object of step 4 shows LEVEL: its V2 to V5 are its MINIMUM, two thresholds and its
// MAXIMUM, the colour being the first below MINIMUM, the next below each threshold, the
// fourth below MAXIMUM and the fifth from MAXIMUM up. Cycle by cycle, at a new project's
// period, for a minute: the level stays within MINIMUM and MAXIMUM and under the largest
// value the object shows, it reaches MAXIMUM (the tank full, FULL set), each colour on
// the way lasts a second at least, so that the eye sees it, and the tank fills in the
// time step 5 gives.
class PremierProjet : public LitteralEssai, public ::testing::WithParamInterface<std::string> {};

TEST_P(PremierProjet, TheLevelRisesAsItsValueObjectShowsItAndStopsAtTheTop) {
  const std::string langue = GetParam();
  SCOPED_TRACE(chemin_guide(langue));
  std::string etapes[6];
  for (int n = 2; n <= 5; ++n) {
    etapes[n] = etape_premier_projet(langue, n);
    ASSERT_FALSE(etapes[n].empty()) << "step " << n;
  }
  std::smatch m;
  const size_t debit = etapes[2].find("`FILL_RATE`");
  ASSERT_NE(debit, std::string::npos) << etapes[2];
  const std::string apres_debit = etapes[2].substr(debit);
  ASSERT_TRUE(std::regex_search(apres_debit, m, std::regex(R"(\d+\.\d+)"))) << "FILL_RATE's initial value: " << etapes[2];
  const float taux = std::stof(m[0].str());
  ASSERT_TRUE(std::regex_search(
      etapes[4], m, std::regex(R"((\d+\.\d+), (\d+\.\d+), (\d+\.\d+) (?:and|et) (\d+\.\d+) (?:as|en) V2)")))
      << "V2 to V5 of the value object: " << etapes[4];
  const float seuils[4] = {std::stof(m[1].str()), std::stof(m[2].str()), std::stof(m[3].str()), std::stof(m[4].str())};
  ASSERT_TRUE(std::regex_search(etapes[4], m, std::regex(R"((?:even|même) (\d+\.\d+))"))) << etapes[4];
  const float plus_grande = std::stof(m[1].str());
  const bool duree = std::regex_search(etapes[5], m, std::regex(R"((\d+(?:[.,]\d+)?) s \((\d+) cycles)"));
  EXPECT_TRUE(duree) << "step 5 gives the time the tank takes to fill: " << etapes[5];
  const int cycles_remplissage = duree ? std::stoi(m[2].str()) : -1;

  ASSERT_TRUE(std::regex_search(etapes[3], m, std::regex(R"(section (\d+\.\d+))"))) << etapes[3];
  const exemple_guide* e = premier_exemple_section(langue, m[1].str());
  ASSERT_NE(e, nullptr) << "no example in section " << m[1].str();
  projet_du_guide(langue);
  if (std::regex_search(etapes[3], m, std::regex(R"(`Call Sr(\d+)`)"))) {
    const int appele = std::stoi(m[1].str());
    ASSERT_EQ(programme(appele, ("Sr" + m[1].str()).c_str(), e->texte), 1) << ::testing::PrintToString(messages());
    ASSERT_EQ(programme(0, "Main", "Call Sr" + m[1].str() + "\n"), 1) << ::testing::PrintToString(messages());
  } else {
    ASSERT_EQ(programme(0, "Main", e->texte), 1) << ::testing::PrintToString(messages());
  }
  messages();

  const variable_guide niveau = guide(langue).variables.at("LEVEL"), plein = guide(langue).variables.at("FULL");
  const variable_guide pompe = guide(langue).variables.at("PUMP"), debit_v = guide(langue).variables.at("FILL_RATE");
  demarre();
  // Run starts from the initial values; the switch inverts PUMP and forces it.
  fiche_projet(debit_v.type, debit_v.indice).initiale(platform::float_bits(taux));
  fiche_projet(debit_v.type, debit_v.indice).courante(platform::float_bits(taux));
  fiche_projet(pompe.type, pompe.indice).courante(1);
  fiche_projet(pompe.type, pompe.indice).forcage(1);

  const int periode = run().cycle_programmes.dt_cycle;
  ASSERT_GT(periode, 0);
  // The first cycle of each colour, 1 to 5.
  int premier_cycle[6] = {-1, -1, -1, -1, -1, -1};
  float lu = 0.0f;
  for (int c = 1; c <= 60000 / periode; ++c) {
    cycle();
    lu = platform::bits_float(courante(niveau.type, niveau.indice));
    ASSERT_TRUE(lu >= seuils[0] && lu <= seuils[3])
        << "after " << c << " cycles (" << c * periode << " ms) LEVEL is " << lu << ", outside MINIMUM " << seuils[0]
        << " to MAXIMUM " << seuils[3] << " that the colours tell";
    ASSERT_LE(lu, plus_grande) << "after " << c << " cycles";
    const int couleur = 1 + static_cast<int>(std::count_if(std::begin(seuils), std::end(seuils), [&](float s) { return lu >= s; }));
    if (premier_cycle[couleur] < 0) premier_cycle[couleur] = c;
  }
  EXPECT_EQ(lu, seuils[3]) << "the tank fills up to MAXIMUM";
  EXPECT_EQ(courante(plein.type, plein.indice), 1) << "FULL";
  for (int couleur = 2; couleur <= 4; ++couleur) {
    ASSERT_GE(premier_cycle[couleur], 0) << "colour " << couleur << " is never shown";
    ASSERT_GT(premier_cycle[couleur + 1], premier_cycle[couleur]) << "colour " << couleur;
    EXPECT_GE((premier_cycle[couleur + 1] - premier_cycle[couleur]) * periode, 1000)
        << "colour " << couleur << " shows for " << (premier_cycle[couleur + 1] - premier_cycle[couleur]) << " cycles";
  }
  EXPECT_EQ(premier_cycle[5], cycles_remplissage) << "the cycles step 5 says the tank takes to fill";
  EXPECT_TRUE(journal->lignes().empty()) << "no error while running: " << ::testing::PrintToString(messages());
}

INSTANTIATE_TEST_SUITE_P(Guide, PremierProjet, ::testing::Values("en", "fr"));

}  // namespace
