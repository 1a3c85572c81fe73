/*
 * Tests the retained values file NAME.DAT kept beside a project NAME.SIM. localise_variables_dat
 * finds the variable tables inside a file image from the counts stored in that same image. A
 * SAUVER_DAT save rewrites only the current values in place. Failed updates leave the file as it
 * was. A full Save first sets a damaged file aside and then writes a new one. Each case saves
 * through sauve_projet after choosing a file in the fixture's folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "shell/variables/tables_variables.h"
#include "tests/shell/projet_test.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_dat.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"
#include "shell/projet/projet_ouvert.h"

namespace {

class FichierDat : public ProjetTest {
 protected:
  // Sets a save period of 1, saves as new and then again, and requires t.DAT to exist afterwards;
  // clearing the journal lets each test check only its own messages.
  void sauve_avec_dat() {
    choisit_fichier("t.sim");
    entete(projet().bloc).periode_sauvegarde(1);
    ASSERT_EQ(sauve_projet(SAUVER_NOUVEAU), SAUVE_FAIT);
    ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
    ASSERT_TRUE(existe("t.DAT"));
    efface_journal();
  }
};

}  // namespace

TEST_F(FichierDat, LocatesTheVariablesByTheFilesOwnCounts) {
  variable_bloc(projet().bloc, ENTREE, 3).symbole("E3");
  objet_bloc(projet().bloc, 4, 1).type_objet(100);
  size_t position = 0;
  std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico, &position);
  auto v = localise_variables_dat(image);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->offset_bits, position);
  // From the count record at 997, the layout adds 174 bytes to the page names at 1171 and 480
  // bytes of page names. Then come two 155-byte objects for page 4 (slots 0 and 1) and 44 bytes
  // for each of the 4 inputs (up to index 3) and the 1 output.
  EXPECT_EQ(v->offset_bits, 997u + 174 + 480 + 2 * 155 + 44 * (4 + 1));
  EXPECT_EQ(v->comptes.nbv(ENTIER), 21);
  // 5 bits and 21 integers make 26 variables, so cutting right after them leaves no room for the
  // later tables.
  image.resize(v->offset_bits + 44 * 26);
  EXPECT_FALSE(localise_variables_dat(image)) << "a file too short for its tables";
  image = image_sim(projet().bloc, projet().dico);
  // Sets the bits count, at 997 + 46 plus 2 per kind, to 40, above the 32 a table holds.
  platform::put_i16(image.data() + 997 + 46 + 2 * BIT, 40);
  EXPECT_FALSE(localise_variables_dat(image)) << "a count outside its table";
}

TEST_F(FichierDat, UpdateWritesTheLiveValuesInPlace) {
  sauve_avec_dat();
  const std::vector<uint8_t> avant = lit("t.DAT");
  variable_bloc(projet().bloc, ENTIER, 3).courante(250);
  variable_bloc(projet().bloc, REEL, 0).courante(0x3F800000);
  ASSERT_EQ(sauve_projet(SAUVER_DAT), SAUVE_FAIT);
  std::vector<uint8_t> apres = lit("t.DAT");
  ASSERT_EQ(apres.size(), avant.size());
  auto v = localise_variables_dat(apres);
  ASSERT_TRUE(v);
  // Bits start at offset_bits; skipping the 5 bits gives the first integer, and +5 is the current
  // value inside a 44-byte variable.
  size_t entiers = v->offset_bits + 44 * 5;
  EXPECT_EQ(platform::get_i32(apres.data() + entiers + 44 * 3 + 5), 250);
  EXPECT_EQ(platform::get_i32(apres.data() + entiers + 44 * 21 + 5), 0x3F800000);
  size_t differences = 0;
  for (size_t i = 0; i < apres.size(); ++i) differences += apres[i] != avant[i];
  // 250 changes only the low byte (0xFA); 0x3F800000, stored low byte first as 00 00 80 3F,
  // changes just its two upper bytes.
  EXPECT_EQ(differences, 1u + 2u) << "only the bytes of the two current values changed";
  EXPECT_FALSE(existe("t.TMP")) << "NAME.TMP is never used for NAME.DAT";
}

TEST_F(FichierDat, LiveTablesAreUsedBeyondTheSystemVariables) {
  sauve_avec_dat();
  // Seven tables of 32 variables of 44 bytes (1408 bytes each), every current value set to 1000
  // plus its index, so any value taken from them would show in the file.
  std::vector<uint8_t> partage(7 * 1408, 0);
  for (int k = 0; k < 7; ++k)
    for (int i = 0; i < 32; ++i) platform::put_i32(partage.data() + 1408 * k + 44 * i + 5, 1000 + i);
  tables_vers_partage(partage.data());
  variable_bloc(projet().bloc, ENTIER, 1).courante(77);
  ASSERT_EQ(sauve_projet(SAUVER_DAT), SAUVE_FAIT);
  tables_vers_projet();
  std::vector<uint8_t> dat = lit("t.DAT");
  size_t entiers = localise_variables_dat(dat)->offset_bits + 44 * 5;
  EXPECT_EQ(platform::get_i32(dat.data() + entiers + 44 * 1 + 5), 77) << "system integers stay in the block";
  // Integer 20 is the last colour, since 16 colours follow 5 system integers, and a colour's
  // current value is its index.
  EXPECT_EQ(platform::get_i32(dat.data() + entiers + 44 * 20 + 5), 15) << "SYS_COLOR_WHITE from the block";
}

TEST_F(FichierDat, UpdateFailuresLeaveTheDatFileAlone) {
  // With no full write noted, the update is refused and a T.SIM line is journalled.
  note_ecriture_complete(0);
  EXPECT_EQ(sauve_projet(SAUVER_DAT), SAUVE_ECHEC) << "no full write since start";
  EXPECT_NE(journal().find("\tT.SIM \tImpossible to save"), std::string::npos);

  sauve_avec_dat();
  const std::vector<uint8_t> avant = lit("t.DAT");
  variable_bloc(projet().bloc, BIT, 6).courante(1);
  // The hook receives each file operation's name and is cleared right after the failed update; the
  // file must keep its earlier bytes.
  platform::set_file_fault_hook([](const char* op) { return std::string(op) != "rename"; });
  EXPECT_EQ(sauve_projet(SAUVER_DAT), SAUVE_ECHEC);
  platform::set_file_fault_hook(nullptr);
  EXPECT_TRUE(lit("t.DAT") == avant);

  std::filesystem::remove(dossier / "t.DAT");
  EXPECT_EQ(sauve_projet(SAUVER_DAT), SAUVE_ECHEC);
  EXPECT_FALSE(existe("t.DAT")) << "a missing NAME.DAT is not created by the update";
}

// A damaged NAME.DAT is set aside as NAME.DAT.BAD (then .BAD2...) before Save
// makes a new one; a sound one is simply replaced.
TEST_F(FichierDat, DamagedDatFileIsKeptAsBadBeforeANewOne) {
  sauve_avec_dat();
  const std::vector<uint8_t> abime = {1, 2, 3, 4};
  for (const char* cote : {"t.DAT.BAD", "t.DAT.BAD2"}) {
    // Each pass puts 4 bytes in t.DAT. The first Save moves them to t.DAT.BAD, and the second,
    // with .BAD taken, to t.DAT.BAD2. The new t.DAT then has the bytes of t.sim.
    ASSERT_EQ(platform::write_file_atomic(chemin("t.DAT"), abime.data(), abime.size()), platform::WriteResult::done);
    efface_journal();
    ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
    EXPECT_TRUE(lit(cote) == abime) << cote;
    EXPECT_TRUE(lit("t.DAT") == lit("t.sim"));
    EXPECT_NE(journal().find(chemin(cote) + " \tDamaged retained values file set aside"), std::string::npos)
        << journal();
  }
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  EXPECT_FALSE(existe("t.DAT.BAD3")) << "a sound NAME.DAT is not set aside";
}
