/*
 * Tests the conversion between binary scenario files (`.SVA`, built from `enreg_scenario` records
 * of fixed size) and their tab-separated text form. This covers both the in-memory pair
 * `texte_en_scenario`/`scenario_en_texte` and the file pair
 * `scenario_vers_texte`/`texte_vers_scenario`. The fixture makes a fresh temporary folder and
 * names six variables, because text lines refer to variables by symbol. A recorded run must go to
 * text and back byte for byte, a faulty text must leave the existing `.SVA` untouched and log the
 * failing line, and an edited scenario must replay as written.
 */
#include "runtime/run/texte_scenario.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/run/fichier_scenario.h"
#include "runtime/run/run_en_cours.h"
#include "tests/runtime/run/run_essai.h"
#include "tests/nom_temporaire.h"

namespace {

namespace fs = std::filesystem;
using platform::float_bits;

class TexteScenario : public RunEssai {
 public:
  void SetUp() override {
    RunEssai::SetUp();
    dossier = chemin_temporaire("texte_scenario_essai");
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // Both files live in the folder that `SetUp` clears and `TearDown` removes, so no test sees
    // another test's output.
    sva = (dossier / "T.SVA").string();
    txt = (dossier / "T.TXT").string();
    var_(BIT, 10).symbole("PUMP");
    var_(ENTIER, 25).symbole("LEVEL");
    var_(REEL, 3).symbole("FLOW");
    var_(REEL, 4).symbole("BIG");
    var_(ETAPE, 2).symbole("X2");
    var_(SORTIE, 1).symbole("valve");
  }
  void TearDown() override {
    fs::remove_all(dossier);
    RunEssai::TearDown();
  }
  // Reads the whole file. It returns bytes for exact comparison, whereas `texte` returns the same
  // content as a string for searching.
  std::vector<uint8_t> octets(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::string texte(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // Binary mode writes the text exactly as given, so the `\r` and `\n` a test puts in reach the
  // reader unchanged.
  void ecrit(const std::string& chemin, const std::string& t) { std::ofstream(chemin, std::ios::binary) << t; }
  // Builds a record carrying only time, class and index. The test shows class 50 with index 9
  // written as `#ZOOM_IN` 9.
  static enreg_scenario zoom(uint32_t t, uint8_t classe, int16_t bloc) {
    enreg_scenario e;
    e.temps(t);
    e.classe(classe);
    e.index(bloc);
    return e;
  }

  fs::path dossier;
  std::string sva, txt;
};

TEST_F(TexteScenario, ARecordedRunGoesToTextAndBackByteForByte) {
  // Record a run: the commands the operator posts are appended as they execute.
  run().scenario = std::make_unique<fichier_scenario>();
  ASSERT_TRUE(run().scenario->ouvre(sva, true));
  run().mode_scenario = SCENARIO_ENREGISTRE;
  demarre_run();
  cycles(1);
  const operande niveau = op(ENTIER, 25), debit = op(REEL, 3), gros = op(REEL, 4), pompe = op(BIT, 10),
                 etape = op(ETAPE, 2), sans_nom = op(ENTIER, 30);
  ASSERT_EQ(commande_poste(CMD_ECRIT, &niveau, 42), 1);
  ASSERT_EQ(commande_poste(CMD_ECRIT, &debit, float_bits(0.1234567f)), 1);
  cycles(1);
  ASSERT_EQ(commande_poste(CMD_ECRIT, &gros, float_bits(1e6f)), 1);
  ASSERT_EQ(commande_poste(CMD_CLIC, &pompe, 0), 1);
  ASSERT_EQ(commande_poste(CMD_ECRIT, &etape, 1), 1);
  ASSERT_EQ(commande_poste(CMD_ECRIT, &sans_nom, -7), 1);
  cycles(2);
  // The function page's sub-page steps, as it records them.
  run().scenario->ajoute(zoom(40, 50, 9));
  run().scenario->ajoute(zoom(50, 51, 0));
  run().scenario.reset();
  const std::vector<uint8_t> enregistre = octets(sva);
  // Six commands and two zoom records were written, so at least eight records must be present.
  ASSERT_GE(enregistre.size(), 8 * enreg_scenario::taille);

  ASSERT_TRUE(scenario_vers_texte(sva, txt));
  const std::string t = texte(txt);
  EXPECT_EQ(t.substr(0, t.find('\n')), "Time\tMilliSecond\tSymbol\tValue\tForçage");
  EXPECT_NE(t.find("\tLEVEL\t42"), std::string::npos) << t;
  EXPECT_NE(t.find("\tFLOW\t0.1234567"), std::string::npos) << t;
  // `1e6f` prints as `1e+06`, and the click on PUMP is recorded as 1 with the FORC column.
  EXPECT_NE(t.find("\tBIG\t1e+06"), std::string::npos) << t;
  EXPECT_NE(t.find("\tPUMP\t1\tFORC"), std::string::npos) << t;
  EXPECT_NE(t.find("\t#ZOOM_IN\t9\n"), std::string::npos) << t;
  fs::remove(sva);
  // The `.SVA` is deleted first, so equal bytes can only come from rebuilding it from the text.
  ASSERT_TRUE(texte_vers_scenario(txt, sva));
  EXPECT_EQ(octets(sva), enregistre);
}

TEST_F(TexteScenario, LinesOfTheTextForm) {
  const struct {
    const char* nom;
    const char* ligne;
    uint32_t temps;
    int classe, index;
    int32_t valeur;
    int force;
  } cas[] = {
      {"hours past 24 do not wrap", "25:00:00\t000\tLEVEL\t3", 90000000, ENTIER, 25, 3, 0},
      {"1:2:3 and 4 ms", "1:2:3\t4\tLEVEL\t3", 3723004, ENTIER, 25, 3, 0},
      {"a lower-case symbol is accepted", "00:00:01\t000\tpump\t1", 1000, BIT, 10, 1, 0},
      {"forc in any case forces", "00:00:01\t000\tPUMP\t1\tforc", 1000, BIT, 10, 1, 1},
      {"a real without a point", "00:00:00\t010\tFLOW\t3", 10, REEL, 3, float_bits(3.0f), 0},
      {"a step takes a boolean", "00:00:00\t010\tX2\t1", 10, ETAPE, 2, 1, 0},
      {"a variable without symbol by kind and index", "00:00:00\t010\t#3:30\t-7", 10, ENTIER, 30, -7, 0},
      {"CR LF lines", "00:00:00\t010\tLEVEL\t8\r", 10, ENTIER, 25, 8, 0},
  };
  for (const auto& c : cas) {
    // A header line is put in front because the reader skips the first line.
    const lecture_scenario l = texte_en_scenario(std::string("header\n") + c.ligne + "\n");
    ASSERT_TRUE(l.reussie()) << c.nom << ": " << l.titre_erreur << l.texte_erreur;
    ASSERT_EQ(l.enregistrements.size(), 1u) << c.nom;
    const enreg_scenario& e = l.enregistrements[0];
    // Times are in milliseconds: 25:00:00 is 25 × 3600000 = 90000000. For 1:2:3 with 4, the sum is
    // 3600000 + 120000 + 3000 + 4 = 3723004.
    EXPECT_EQ(e.temps(), c.temps) << c.nom;
    EXPECT_EQ(e.classe(), c.classe) << c.nom;
    EXPECT_EQ(e.index(), c.index) << c.nom;
    EXPECT_EQ(e.valeur(), c.valeur) << c.nom;
    EXPECT_EQ(e.forcage(), c.force) << c.nom;
  }
  // An empty line ends the scenario without a fault.
  EXPECT_EQ(texte_en_scenario("h\n00:00:01\t000\tPUMP\t1\n\n00:00:02\t000\tPUMP\t0\n").enregistrements.size(), 1u);
  // Writing: a record at 25 hours, a real with and without a fraction.
  enreg_scenario e;
  e.temps(90000000);
  e.classe(REEL);
  e.index(3);
  e.valeur(float_bits(2.0f));
  // A real with no fraction is written with `.0`, and hours are not reduced modulo 24.
  EXPECT_EQ(scenario_en_texte({e}), "Time\tMilliSecond\tSymbol\tValue\tForçage\n25:00:00\t000\tFLOW\t2.0\n");
}

TEST_F(TexteScenario, AFaultInLineFiveKeepsTheOldScenarioAndNamesTheLine) {
  // The 24 bytes stand for an old scenario that a failed conversion must leave as it was.
  ecrit(sva, std::string(24, '\x01'));
  const std::vector<uint8_t> avant = octets(sva);
  ecrit(txt,
        "Time\tMilliSecond\tSymbol\tValue\tForçage\n"
        "00:00:01\t000\tPUMP\t1\n"
        "00:00:02\t000\tLEVEL\t2\n"
        "00:00:03\t000\tLEVEL\t3\n"
        "00:00:04\t000\tNOPE\t4\n");
  EXPECT_FALSE(texte_vers_scenario(txt, sva));
  EXPECT_EQ(octets(sva), avant);
  ASSERT_TRUE(journal_contient("Non-existent Symbol "));
  bool ligne = false;
  for (const auto& l : journal_capture().lignes()) ligne |= l.texte == "NOPE (line 5)";
  EXPECT_TRUE(ligne);

  ecrit(txt, "h\n00:00:01\t000\tLEVEL\tabc\n");
  EXPECT_FALSE(texte_vers_scenario(txt, sva));
  EXPECT_TRUE(journal_contient("Value Error"));
  EXPECT_EQ(octets(sva), avant);
}

TEST_F(TexteScenario, ARealBeyondTheFloatRangeIsAValueErrorNotAnInfinity) {
  // Read as an infinity, it would be written "inf", which no longer reads back.
  for (const char* valeur : {"661.5e38", "-1e39"}) {
    const lecture_scenario l = texte_en_scenario(std::string("h\n00:00:01\t000\tPUMP\t1\n00:00:02\t000\tFLOW\t") +
                                                 valeur + "\n");
    EXPECT_EQ(l.ligne_erreur, 3) << valeur;
    EXPECT_EQ(l.titre_erreur, "Value Error") << valeur;
  }
  const lecture_scenario l = texte_en_scenario("h\n00:00:02\t000\tFLOW\t3.4e38\n");
  ASSERT_TRUE(l.reussie());
  EXPECT_EQ(texte_en_scenario(scenario_en_texte(l.enregistrements)).enregistrements[0].valeur(),
            l.enregistrements[0].valeur());
}

TEST_F(TexteScenario, AnEditedScenarioReplaysAsTheLinesSay) {
  ecrit(txt,
        "Time\tMilliSecond\tSymbol\tValue\tForçage\n"
        "00:00:00\t000\tLEVEL\t17\n"
        "00:00:00\t020\tPUMP\t1\tFORC\n");
  ASSERT_TRUE(texte_vers_scenario(txt, sva));
  run().scenario = std::make_unique<fichier_scenario>();
  ASSERT_TRUE(run().scenario->ouvre(sva, false));
  run().mode_scenario = SCENARIO_REJOUE;
  demarre_run();
  // Six cycles reach 51 ms of simulated time (10 × 5 + 1), which is past both records at 0 and 20
  // ms.
  cycles(6);
  EXPECT_EQ(var_(ENTIER, 25).courante(), 17);
  EXPECT_EQ(var_(BIT, 10).courante(), 1);
  EXPECT_EQ(var_(BIT, 10).forcage(), 1);
}

}  // namespace
TEST_F(TexteScenario, ABooleanTakesOnlyZeroOrOne) {
  // Forms in `base#digits` are read in that base. 2#10 is two and is refused, while 2#1 is one and
  // is accepted.
  for (const char* valeur : {"2#10", "-12#10", "2", "-1"}) {
    const lecture_scenario l = texte_en_scenario(std::string("header\n00:00:01\t000\tPUMP\t") + valeur + "\n");
    EXPECT_FALSE(l.reussie()) << valeur;
    EXPECT_EQ(l.titre_erreur, "Value Error") << valeur;
  }
  EXPECT_TRUE(texte_en_scenario("header\n00:00:01\t000\tPUMP\t2#1\n").reussie()) << "one in base 2";
}
