/*
 * Checks `commande_execute` while a scenario is recorded: each command's effect on a variable's
 * value, its force flag and the project's force count, and the 12-byte record it appends. SetUp
 * opens a temporary scenario file, sets the state to running and sets the simulated time to 1234,
 * which every record carries. Clicks are checked row by row from `cas_clics`; other codes are
 * checked one at a time.
 */
#include <fstream>
#include <iterator>

#include "runtime/run/liaisons_run.h"
#include "runtime/run/fichier_scenario.h"
#include "tests/runtime/run/run_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"
#include "tests/nom_temporaire.h"

namespace {

using platform::float_bits;

class CommandeExecute : public RunEssai {
 public:
  void SetUp() override {
    RunEssai::SetUp();
    chemin = (chemin_temporaire("commande_execute_essai.SVA")).string();
    run().scenario = std::make_unique<fichier_scenario>();
    ASSERT_TRUE(run().scenario->ouvre(chemin, true));
    run().mode_scenario = SCENARIO_ENREGISTRE;
    projet().etat = etat_run::en_marche;
    run().cycle.temps_simule = 1234;
    projet().nombre_forcages = 0;
  }
  void TearDown() override {
    run().scenario.reset();
    std::filesystem::remove(chemin);
    RunEssai::TearDown();
  }
  // Builds a command from its code, its variable operand, its modifier keys and the value it
  // carries.
  static commande cmd(int code, const operande& v, int touches, int32_t valeur) {
    commande c;
    c.code(static_cast<int16_t>(code));
    c.variable(v);
    c.touches(static_cast<int16_t>(touches));
    c.valeur(valeur);
    return c;
  }
  std::vector<uint8_t> fichier() {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::string chemin;
};

// The 12 bytes of a record: time 1234, class, index, value, forced.
std::vector<uint8_t> enreg(uint8_t classe, int16_t index, int32_t valeur, uint8_t force) {
  // Offsets: time at 0 to 3, class at 4, index at 5 to 6, value at 7 to 10, force flag at 11.
  std::vector<uint8_t> o(12);
  platform::put_u32(o.data(), 1234);
  o[4] = classe;
  platform::put_i16(o.data() + 5, index);
  platform::put_i32(o.data() + 7, valeur);
  o[11] = force;
  return o;
}

// One click row: the variable, its value and force flag before, the modifier keys and value the
// command carries, and the value and flag expected after.
struct cas_clic {
  const char* nom;
  int type, indice;
  int32_t valeur_avant;
  uint8_t force_avant;
  int touches;
  int32_t valeur_postee;
  int32_t valeur_apres;
  uint8_t force_apres;
};

// Real values travel as their raw float bits in the int32 value.
const float deux_et_demi = 2.5f;

// A plain click on an unforced bit forces its inverse. Shift inverts without forcing. Alt only
// flips the force flag. A click on a forced variable unforces it; integers keep their value then
// (7 stays 7).
const cas_clic cas_clics[] = {
    {"bit click forces the inverse", BIT, 10, 0, 0, TOUCHE_AUCUNE, 0, 1, 1},
    {"bit click on forced inverts and unforces", BIT, 10, 1, 1, TOUCHE_AUCUNE, 0, 0, 0},
    {"bit shift click inverts unforced", BIT, 10, 0, 0, TOUCHE_SHIFT, 0, 1, 0},
    {"bit ctrl click is a plain click", BIT, 10, 1, 0, TOUCHE_CTRL, 0, 0, 1},
    {"bit alt click only forces", BIT, 10, 0, 0, TOUCHE_ALT, 0, 0, 1},
    {"output alt click on forced unforces", SORTIE, 3, 1, 1, TOUCHE_ALT, 0, 1, 0},
    {"input click forces the inverse", ENTREE, 0, 1, 0, TOUCHE_AUCUNE, 0, 0, 1},
    {"transition shift click on forced inverts and unforces", TRANSITION, 7, 1, 1, TOUCHE_SHIFT, 0, 0, 0},
    {"integer click writes and forces", ENTIER, 25, 7, 0, TOUCHE_AUCUNE, 42, 42, 1},
    {"integer click on forced only unforces", ENTIER, 25, 7, 1, TOUCHE_AUCUNE, 42, 7, 0},
    {"integer alt click forces the current value", ENTIER, 25, 7, 0, TOUCHE_ALT, 42, 7, 1},
    {"integer shift click writes unforced", ENTIER, 25, 7, 0, TOUCHE_SHIFT, 42, 42, 0},
    {"real click writes and forces", REEL, 2, 0, 0, TOUCHE_AUCUNE, float_bits(deux_et_demi),
     float_bits(deux_et_demi), 1},
    {"step click activates and forces", ETAPE, 4, 0, 0, TOUCHE_AUCUNE, 0, 1, 1},
    {"step shift click deactivates unforced", ETAPE, 4, 1, 0, TOUCHE_SHIFT, 0, 0, 0},
};

// Before each row the force count is reset to 5, and afterwards it must equal 5 plus the flag
// change: 0 to 1 gives 6, 1 to 0 gives 4. Each row appends one record holding the after values.
// Only the step shift click goes through `etape_desactive`.
TEST_F(CommandeExecute, ClickEditMatrixAndItsScenarioRecords) {
  liaisons_ecriture().etape_active = [](int e) {
    fiche_projet(ETAPE, e).courante(1);
    return 1;
  };
  std::vector<int> desactivees;
  liaisons_run().etape_desactive = [&](int e) {
    fiche_projet(ETAPE, e).courante(0);
    desactivees.push_back(e);
  };
  std::vector<uint8_t> attendu;
  for (const cas_clic& c : cas_clics) {
    SCOPED_TRACE(c.nom);
    fiche_variable& f = fiche_projet(c.type, c.indice);
    f.courante(c.valeur_avant);
    f.forcage(c.force_avant);
    projet().nombre_forcages = 5;
    commande_execute(cmd(CMD_CLIC, op(c.type, c.indice), c.touches, c.valeur_postee));
    EXPECT_EQ(f.courante(), c.valeur_apres);
    EXPECT_EQ(f.forcage(), c.force_apres);
    EXPECT_EQ(projet().nombre_forcages, 5 + (c.force_apres - c.force_avant)) << "the count follows the flag";
    const auto r = enreg(static_cast<uint8_t>(c.type), static_cast<int16_t>(c.indice), c.valeur_apres, c.force_apres);
    attendu.insert(attendu.end(), r.begin(), r.end());
  }
  EXPECT_EQ(fichier(), attendu);
  EXPECT_EQ(desactivees, (std::vector<int>{4}));
}

// Unforcing an unforced variable writes nothing, but the other variable commands each write a
// record, even a write refused because the variable is forced. The page number wraps from 0 back
// to 15 and forward to 0 again. Init commands set their system bit and journal a title;
// `CMD_INIT_TIME` writes no record.
TEST_F(CommandeExecute, OtherCodesAndTheirRecords) {
  fiche_variable& i25 = fiche_projet(ENTIER, 25);
  i25.courante(7);
  std::vector<uint8_t> attendu;
  auto ajoute = [&](std::vector<uint8_t> r) { attendu.insert(attendu.end(), r.begin(), r.end()); };

  commande_execute(cmd(CMD_DEFORCE, op(ENTIER, 25), 1, 0));
  EXPECT_TRUE(fichier().empty()) << "unforcing an unforced variable records nothing";
  commande_execute(cmd(CMD_ECRIT_FORCE, op(ENTIER, 25), 1, 8));
  ajoute(enreg(ENTIER, 25, 8, 1));
  EXPECT_EQ(projet().nombre_forcages, 1);
  commande_execute(cmd(CMD_ECRIT_FORCE, op(ENTIER, 25), 1, 9));
  ajoute(enreg(ENTIER, 25, 9, 1));
  EXPECT_EQ(projet().nombre_forcages, 1) << "a forced variable is unforced before the write";
  commande_execute(cmd(CMD_DEFORCE, op(ENTIER, 25), 1, 0));
  ajoute(enreg(ENTIER, 25, 9, 0));
  commande_execute(cmd(CMD_FORCE, op(ENTIER, 25), 1, 0));
  ajoute(enreg(ENTIER, 25, 9, 1));
  commande_execute(cmd(CMD_ECRIT, op(ENTIER, 25), 1, 11));
  ajoute(enreg(ENTIER, 25, 9, 1));  // a forced variable keeps its value
  EXPECT_EQ(projet().nombre_forcages, 1);

  fiche_projet(ENTIER, entier_page).courante(0);
  commande_execute(cmd(CMD_PAGE_PRECEDENTE, {}, 1, 0));
  ajoute(enreg(ENTIER, entier_page, 15, 0));
  commande_execute(cmd(CMD_PAGE_SUIVANTE, {}, 1, 0));
  ajoute(enreg(ENTIER, entier_page, 0, 0));
  EXPECT_EQ(fiche_projet(ENTIER, entier_page).courante(), 0);

  commande_execute(cmd(CMD_F1 + 2, {}, TOUCHE_SHIFT, 0));  // unbound: nothing
  // Value BIT*32+9 binds entry [2][2], read for F3 with Shift, to B9, which the next command sets
  // to 1 with a record.
  run().touches_fonction[2][2] = BIT * 32 + 9;
  commande_execute(cmd(CMD_F1 + 2, {}, TOUCHE_SHIFT, 0));
  ajoute(enreg(BIT, 9, 1, 0));
  commande_execute(cmd(CMD_F1 + 2, {}, TOUCHE_AUCUNE, 0));  // F3 alone is another key

  commande_execute(cmd(CMD_INIT_APPLI, {}, 1, 0));
  ajoute(enreg(BIT, bit_init_appli, 1, 0));
  commande_execute(cmd(CMD_INIT_GRAFCET, {}, 1, 0));
  ajoute(enreg(BIT, bit_init_grafcet, 1, 0));
  commande_execute(cmd(CMD_RAZ_FORCAGE, {}, 1, 0));
  ajoute(enreg(BIT, bit_raz_forcage, 1, 0));
  commande_execute(cmd(CMD_INIT_TEMPS, {}, 1, 0));  // no record
  commande_execute(cmd(777, op(ENTIER, 25), 1, 0));  // unknown: nothing
  EXPECT_EQ(fichier(), attendu);
  EXPECT_TRUE(journal_contient("Init Appli"));
  EXPECT_TRUE(journal_contient("Raz Force"));
  EXPECT_TRUE(journal_contient("Init Time"));
}

// In replay mode a click that would otherwise record leaves the file empty.
TEST_F(CommandeExecute, NothingIsRecordedUnlessRecording) {
  run().mode_scenario = SCENARIO_REJOUE;
  commande_execute(cmd(CMD_CLIC, op(BIT, 10), 1, 0));
  EXPECT_TRUE(fichier().empty());
}

}  // namespace
