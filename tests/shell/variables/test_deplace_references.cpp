/*
 * Checks that deplace_references(count, source kind, source index, target kind, target index)
 * rewrites the places in an open project that name a moved variable. The fixture gives each test
 * its own temporary folder, holding the project file name and a scenario file of 12-byte records.
 * It starts each program with an end line, so line scans stop at once. Tests plant references in
 * monitored lists, graphic objects, program lines, GRAFCET cells, function blocks, two settings
 * pairs in the project block and scenario records. They call the move once, then read each holder
 * back. References out of the range, of another kind, or in a holder that is skipped for its own
 * type or place keep their value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/variables/deplace_references.h"
#include "enregistrements/objet_graphique.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace fs = std::filesystem;

namespace {

// One scenario record, unpacked; on disk it is 12 bytes: time at 0, kind at 4, index at 5, value
// at 7, forced flag at 11.
struct enreg {
  uint32_t temps;
  uint8_t classe;
  int16_t indice;
  int32_t valeur;
  uint8_t force;
};

class DeplaceReferences : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    // The folder is named after the test, so two tests do not share files; anything a broken
    // earlier run left behind is removed first.
    dossier = fs::temp_directory_path() / ("deplace_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    projet().dossier = dossier.string();
    projet().fichier = "Essai.sim";
    // Every program holds one empty line, as in a new project.
    for (int p = 0; p < nombre_programmes; ++p) ligne_bloc(projet().bloc, p, 0).code(LIGNE_FIN);
    // The settings pairs are a kind at 487 or 491 with an index at 489 or 493. Kind 128 matches
    // none of the kinds these tests move, so the pairs stay put unless a test sets them.
    platform::put_i16(projet().bloc + 487, 128);
    platform::put_i16(projet().bloc + 491, 128);
  }
  void TearDown() override {
    fs::remove_all(dossier);
    // projet() outlives the fixture, so its folder and file name are cleared for the next test.
    projet().dossier.clear();
    projet().fichier.clear();
    ProjetEssai::TearDown();
  }

  // The fields are written byte by byte at fixed offsets, because the struct's own layout has
  // padding and would not give 12 bytes.
  void ecrit_scenario(const std::vector<enreg>& enregs) {
    std::ofstream f(dossier / "Essai.SVA", std::ios::binary);
    for (const enreg& e : enregs) {
      uint8_t o[12];
      platform::put_u32(o, e.temps);
      o[4] = e.classe;
      platform::put_i16(o + 5, e.indice);
      platform::put_i32(o + 7, e.valeur);
      o[11] = e.force;
      f.write(reinterpret_cast<const char*>(o), 12);
    }
  }
  std::vector<enreg> lit_scenario() {
    std::ifstream f(dossier / "Essai.SVA", std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<enreg> r;
    // A trailing fragment shorter than 12 bytes is not read as a record.
    for (size_t i = 0; i + 12 <= b.size(); i += 12)
      r.push_back({platform::get_u32(&b[i]), b[i + 4], platform::get_i16(&b[i + 5]), platform::get_i32(&b[i + 7]), b[i + 11]});
    return r;
  }
  // Mask 15 and modifier 2 are planted so that attendu can check a move rewrites only kind and
  // index.
  static void reference(operande& o, uint8_t type, int32_t indice) { o = op(15, type, indice, 2); }
  static void attendu(const operande& o, uint8_t type, int32_t indice, const char* nom) {
    EXPECT_EQ(o.type(), type) << nom;
    EXPECT_EQ(o.valeur(), indice) << nom;
    EXPECT_EQ(o.modificateur(), 2) << nom << ": the modifier stays";
    EXPECT_EQ(o.masque(), 15) << nom;
  }

  fs::path dossier;
};

// Integers 5..15 move to 21..31 (the move of the version-7 upgrade).
TEST_F(DeplaceReferences, EveryHolderOfAReferenceFollows) {
  // Only 4 of the 5 entries are counted, so entry 4 (integer 6) must stay even though 6 lies in
  // the moved range.
  liste_surveillance& l = surveillance(projet().bloc);
  l.nombre(4);
  const std::pair<uint8_t, int16_t> suivies[] = {{3, 5}, {3, 15}, {3, 16}, {2, 5}, {3, 6}};
  for (int i = 0; i < 5; ++i) {
    l.type(i, suivies[i].first);
    l.index(i, suivies[i].second);
  }

  objet_graphique& o1 = objet_bloc(projet().bloc, 2, 0);
  o1.type_objet(300);
  reference(o1.variable(2), 3, 10);
  reference(o1.variable(3), 3, 4);
  // Page 15, object 127 checks that the scan reaches the last slot.
  objet_graphique& o2 = objet_bloc(projet().bloc, 15, 127);
  o2.type_objet(1600);
  reference(o2.variable(4), 3, 15);
  objet_graphique& o3 = objet_bloc(projet().bloc, 0, 0);
  o3.type_objet(10);
  reference(o3.variable(0), 3, 7);

  ligne_bloc(projet().bloc, 4, 0).code(LIGNE_EQUATION);
  ligne_bloc(projet().bloc, 4, 3).code(LIGNE_CALCUL);
  reference(ligne_bloc(projet().bloc, 4, 3).operande_ligne(9), 3, 5);
  ligne_bloc(projet().bloc, 4, 1).code(LIGNE_COMPTEUR);
  ligne_bloc(projet().bloc, 4, 2).code(LIGNE_COMMENTAIRE);
  ligne_bloc(projet().bloc, 4, 4).code(LIGNE_FIN);
  reference(ligne_bloc(projet().bloc, 4, 5).operande_ligne(0), 3, 6);
  ligne_bloc(projet().bloc, 9, 0).code(LIGNE_LITTERALE);
  reference(ligne_bloc(projet().bloc, 9, 1).operande_ligne(0), 3, 6);

  case_grafcet& c1 = case_bloc(projet().bloc, 7, 25, 19);
  c1.nature(CASE_TRANSITION);
  reference(c1.variable(), 3, 12);
  // Cell 0,0,0 has no nature set, so its reference is skipped.
  reference(case_bloc(projet().bloc, 0, 0, 0).variable(), 3, 12);  // empty cell

  bloc_fonction& b1 = bloc_fonction_bloc(projet().bloc, 15);
  b1.type(300);
  reference(b1.operande_bloc(8), 3, 9);
  bloc_fonction& b2 = bloc_fonction_bloc(projet().bloc, 0);
  // Type 99 lies below 100, so this block's operands are not scanned.
  b2.type(99);
  reference(b2.operande_bloc(0), 3, 9);

  // Pair one names integer 5, which moves to 21; pair two names integer 16, just past the range.
  platform::put_i16(projet().bloc + 487, 3);
  platform::put_i16(projet().bloc + 489, 5);
  platform::put_i16(projet().bloc + 491, 3);
  platform::put_i16(projet().bloc + 493, 16);

  ecrit_scenario({{100, 3, 5, 42, 0}, {200, 3, 15, -1, 1}, {300, 3, 16, 7, 0}, {400, 2, 5, 1, 0}, {500, 50, 5, 0, 0}});

  // 11 integers from 5, that is 5..15, move to start at 21, so index i becomes i + 16: 10 goes to
  // 26, 12 to 28, 15 to 31, while 4 and 16 stay.
  deplace_references(11, 3, 5, 3, 21);

  const std::pair<uint8_t, int16_t> apres[] = {{3, 21}, {3, 31}, {3, 16}, {2, 5}, {3, 6}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(l.type(i), apres[i].first) << "monitored " << i;
    EXPECT_EQ(l.index(i), apres[i].second) << "monitored " << i;
  }
  attendu(o1.variable(2), 3, 26, "object");
  attendu(o1.variable(3), 3, 4, "object, index below the range");
  attendu(o2.variable(4), 3, 31, "last object of the last page");
  attendu(o3.variable(0), 3, 7, "type below 50");
  attendu(ligne_bloc(projet().bloc, 4, 3).operande_ligne(9), 3, 21, "program line");
  attendu(ligne_bloc(projet().bloc, 4, 5).operande_ligne(0), 3, 6, "line after the end of the list");
  attendu(ligne_bloc(projet().bloc, 9, 1).operande_ligne(0), 3, 6, "literal program");
  attendu(c1.variable(), 3, 28, "GRAFCET cell");
  attendu(case_bloc(projet().bloc, 0, 0, 0).variable(), 3, 12, "empty cell");
  attendu(b1.operande_bloc(8), 3, 25, "block");
  attendu(b2.operande_bloc(0), 3, 9, "type below 100");
  EXPECT_EQ(platform::get_i16(projet().bloc + 487), 3);
  EXPECT_EQ(platform::get_i16(projet().bloc + 489), 21);
  EXPECT_EQ(platform::get_i16(projet().bloc + 493), 16);

  std::vector<enreg> s = lit_scenario();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].indice, 21);
  EXPECT_EQ(s[0].valeur, 42);
  EXPECT_EQ(s[0].temps, 100u);
  EXPECT_EQ(s[1].indice, 31);
  EXPECT_EQ(s[1].force, 1);
  EXPECT_EQ(s[2].indice, 16);
  EXPECT_EQ(s[3].indice, 5);
  EXPECT_EQ(s[4].classe, 50);
  // Class 50 is not a variable kind, so its index 5 is left alone although integer 5 moved.
  EXPECT_EQ(s[4].indice, 5) << "a zoom record is no variable";
  // The scenario is rewritten through a side file, which must not remain once the move is done.
  EXPECT_FALSE(fs::exists(dossier / "Essai.SVA.new"));
}

TEST_F(DeplaceReferences, ASingleVariableMovesInTheScenarioToo) {
  ecrit_scenario({{1, 2, 7, 1, 0}, {2, 2, 8, 1, 0}});
  // A count of 1 moves only index 7; index 8, just past it, stays.
  deplace_references(1, 2, 7, 2, 9);
  std::vector<enreg> s = lit_scenario();
  EXPECT_EQ(s[0].indice, 9);
  EXPECT_EQ(s[1].indice, 8);
}

TEST_F(DeplaceReferences, ToAnotherKind) {
  objet_graphique& o = objet_bloc(projet().bloc, 0, 0);
  o.type_objet(200);
  reference(o.variable(0), 2, 8);
  platform::put_i16(projet().bloc + 491, 2);
  platform::put_i16(projet().bloc + 493, 9);
  ecrit_scenario({{1, 2, 9, 1, 0}});
  // Two booleans from 8 move to kind 1 from 0, so 8 becomes 1:0 and 9 becomes 1:1; the kind
  // changes along with the index in the object, the settings pair and the scenario record.
  deplace_references(2, 2, 8, 1, 0);
  attendu(o.variable(0), 1, 0, "object");
  EXPECT_EQ(platform::get_i16(projet().bloc + 491), 1) << "the exchange setting follows to the new kind";
  EXPECT_EQ(platform::get_i16(projet().bloc + 493), 1);
  EXPECT_EQ(lit_scenario()[0].classe, 1);
  EXPECT_EQ(lit_scenario()[0].indice, 1);
}

TEST_F(DeplaceReferences, RangesShrinkToFitTheTables) {
  objet_graphique& o = objet_bloc(projet().bloc, 0, 0);
  o.type_objet(200);
  reference(o.variable(0), 3, 26);
  reference(o.variable(1), 3, 27);
  // The integer table ends at 31, so 20 entries from 20 into 25 shrink to 7: 20..26 go to 25..31,
  // 26 becomes 31 and 27 has nowhere to go.
  deplace_references(20, 3, 20, 3, 25);  // only 20..26 move, to 25..31
  attendu(o.variable(0), 3, 31, "last that fits");
  attendu(o.variable(1), 3, 27, "beyond the shrunk range");
  // A negative source index and kind 7 are both rejected, and each call leaves the references
  // untouched.
  deplace_references(5, 3, -1, 3, 0);
  deplace_references(5, 7, 0, 3, 0);
  attendu(o.variable(1), 3, 27, "bad arguments move nothing");
  // Without a scenario file the move skips it rather than creating one.
  EXPECT_FALSE(fs::exists(dossier / "Essai.SVA")) << "a missing scenario file is skipped";
}

TEST_F(DeplaceReferences, PidBlocksNameTheirRealsByNumberPlusOne) {
  bloc_fonction& b = bloc_fonction_bloc(projet().bloc, 3);
  // Blocks of type 307 and 308 hold a real's number plus one as a float in port 4, with 0 meaning
  // none. Moving reals 2..3 to 10..11 turns 3.0 into 11.0 and 4.0 into 12.0, while 1.0 (real 0) is
  // outside the range.
  b.type(307);
  b.port(4, 0, 3.0f);   // real 2
  b.port(4, 1, 1.0f);   // real 0
  b.port(4, 2, 0.0f);   // none
  bloc_fonction& s = bloc_fonction_bloc(projet().bloc, 4);
  s.type(308);
  s.port(4, 0, 4.0f);   // real 3
  deplace_references(2, 4, 2, 4, 10);
  EXPECT_EQ(b.port(4, 0), 11.0f);
  EXPECT_EQ(b.port(4, 1), 1.0f);
  EXPECT_EQ(b.port(4, 2), 0.0f);
  EXPECT_EQ(s.port(4, 0), 12.0f);
  // A move of integers (kind 3) leaves these float ports alone.
  deplace_references(2, 3, 10, 3, 0);
  EXPECT_EQ(b.port(4, 0), 11.0f) << "only a move of reals touches them";
}

}  // namespace
