/*
 * Checks how a project header's raw bytes map to the settings a dialog edits. lit_reglages turns
 * bytes into a reglages_application, verifie_reglages returns the errors in its text fields, and
 * ecrit_reglages stores it back into the header and the dictionary. The fixture builds a
 * new-project header byte by byte. Each test reads it, changes fields, writes them back, then
 * checks words and bytes at fixed offsets. Further cases cover the lock byte and its save and
 * restore, the language list offered from the dictionary, stored values no choice stands for, and
 * the length limit of the editor name.
 */
#include "shell/configuration/reglages_application.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "shell/dictionnaire/dictionnaire.h"
#include "enregistrements/entete_projet.h"

namespace {

// A header with the new-project settings, written byte by byte.
class Reglages : public ::testing::Test {
 protected:
  // The header starts zeroed so only the listed bytes count. Byte 20 gets 0x5A, which lus() also
  // passes as the lock copy, so protection reads as unset. The code bytes 33 to 38 run from 0x11
  // to 0x66; the protection test expects the first of them and the last.
  void SetUp() override {
    std::memset(e.octets, 0, sizeof e.octets);
    e.octets[19] = 7;
    e.octets[20] = 0x5A;
    e.octets[21] = 3;
    // Three bytes are copied: the two characters and their terminator, filling the code slot
    // starting at 25.
    std::memcpy(e.octets + 25, "??", 3);
    std::memcpy(e.octets + 29, "??", 3);
    const uint8_t code[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    std::memcpy(e.octets + 33, code, 6);
    e.octets[46] = 10;
    e.octets[54] = 3;
    e.octets[58] = 4;
    d->editeur_unicode("WordPad.exe");
  }
  // The settings of the header as the dialog would show them, the lock not set.
  reglages_application lus() { return lit_reglages(e, *d, e.octets[20]); }
  // Reads a little-endian 16-bit word, low byte first. With 0x02 at 54 and 0x01 at 55 it gives
  // 0x0102.
  uint16_t mot(size_t offset) const { return static_cast<uint16_t>(e.octets[offset] | e.octets[offset + 1] << 8); }

  entete_projet e;
  std::unique_ptr<dictionnaire> d = std::make_unique<dictionnaire>();
};

TEST_F(Reglages, NewProjectHeaderReadsAsItsDefaults) {
  const reglages_application r = lus();
  EXPECT_EQ(r.initialisation, 3);
  EXPECT_FALSE(r.dat2prj);
  EXPECT_EQ(r.horodatage, 0);
  EXPECT_EQ(r.mode_marche, 7);
  EXPECT_FALSE(r.superviseur);
  EXPECT_EQ(r.scenario, 4);
  // Byte 48 is zero in the fixture, yet the dialog value is 9.
  EXPECT_EQ(r.animations, 9) << "a stored 0 shows as Auto";
  EXPECT_FALSE(r.protection);
  EXPECT_EQ(r.priorite, "3");
  EXPECT_EQ(r.periode, "10");
  EXPECT_EQ(r.sauvegarde, "0");
  EXPECT_EQ(r.langue_creation, "??");
  EXPECT_EQ(r.langue_run, "??");
  EXPECT_EQ(r.editeur_unicode, "WordPad.exe");
  EXPECT_TRUE(verifie_reglages(r).empty());

  // Stored back unchanged, except the animation byte that becomes 9.
  entete_projet avant = e;
  // Writing the settings just read must give back the header, apart from the animation byte that
  // now holds the shown 9.
  ecrit_reglages(e, *d, r);
  avant.octets[48] = 9;
  EXPECT_EQ(0, std::memcmp(avant.octets, e.octets, entete_projet::taille));
}

TEST_F(Reglages, EveryChoiceLandsInItsHeaderBytes) {
  reglages_application r = lus();
  r.initialisation = 3;
  r.horodatage = 2;
  r.mode_marche = 8;
  r.superviseur = true;
  r.scenario = 6;
  r.animations = 11;
  r.priorite = "5";
  r.periode = "250";
  r.sauvegarde = "4";
  ecrit_reglages(e, *d, r);
  EXPECT_EQ(mot(54), 0x0003);
  EXPECT_EQ(mot(56), 0x0002);
  // Only mode_marche 8 and superviseur change this byte, so 0x28 holds the mode as 8 and the
  // supervisor flag as 0x20.
  EXPECT_EQ(e.octets[19], 0x28);
  EXPECT_EQ(mot(58), 0x0006);
  EXPECT_EQ(e.octets[48], 11);
  EXPECT_EQ(mot(21), 5);
  EXPECT_EQ(mot(46), 250);
  EXPECT_EQ(e.octets[42], 4);

  r.dat2prj = true;
  r.initialisation = 2;
  ecrit_reglages(e, *d, r);
  // dat2prj lands in the high byte of the word at 54 and the initialisation in its low byte: 2
  // with the flag gives 0x0102.
  EXPECT_EQ(mot(54), 0x0102);
  EXPECT_EQ(lus().initialisation, 2);
  EXPECT_TRUE(lus().dat2prj);
  EXPECT_TRUE(lus().superviseur);
  EXPECT_EQ(lus().mode_marche, 8);
}

// Byte 49 carries sharing as 1, slave as 2 and synchro as 4. The row false/true/false gives 0, so
// the slave bit is written only together with sharing.
TEST_F(Reglages, DataSharingBits) {
  struct cas {
    bool partage, esclave, synchro;
    uint8_t octet;
  } const table[] = {
      {false, false, false, 0}, {true, false, false, 1},  {true, true, false, 3},
      {false, true, false, 0},  {false, true, true, 4},   {true, true, true, 7},
  };
  for (const cas& c : table) {
    reglages_application r = lus();
    r.partage = c.partage;
    r.esclave = c.esclave;
    r.synchro = c.synchro;
    ecrit_reglages(e, *d, r);
    EXPECT_EQ(e.octets[49], c.octet) << c.partage << c.esclave << c.synchro;
  }
  // "Slave Data" is shown and changeable only when the data were shared.
  e.octets[49] = 2 | 4;
  EXPECT_FALSE(lus().esclave);
  EXPECT_FALSE(lus().esclave_modifiable);
  EXPECT_TRUE(lus().synchro);
  e.octets[49] = 3;
  EXPECT_TRUE(lus().esclave);
  EXPECT_TRUE(lus().esclave_modifiable);
}

// Priority must be 1 to 6, period 1 to 999 and backup 0 to 5. Each field is read from its leading
// characters: "1500" passes as period 150 and "10" as backup 1. A leading blank is accepted, as in
// " 6" and "  1".
TEST_F(Reglages, NumericFieldsReadTheirFirstCharacters) {
  struct cas {
    const char *priorite, *periode, *sauvegarde;
    std::vector<erreur_reglage> erreurs;
  } const table[] = {
      {"3", "1500", "0", {}},                    // period read as 150
      {"12", "10", "0", {ERREUR_PRIORITE}},
      {"3", "10", "10", {}},                     // backup read as 1
      {"", "10", "0", {ERREUR_PRIORITE}},
      {"3", "10", "", {}},                       // backup 0
      {"0", "0", "6", {ERREUR_PRIORITE, ERREUR_PERIODE, ERREUR_SAUVEGARDE}},
      {"7", "abc", "-", {ERREUR_PRIORITE, ERREUR_PERIODE}},
      {"-1", "999", "5", {ERREUR_PRIORITE}},
      {" 6", "  1", "5", {}},
  };
  for (const cas& c : table) {
    reglages_application r = lus();
    r.priorite = c.priorite;
    r.periode = c.periode;
    r.sauvegarde = c.sauvegarde;
    EXPECT_EQ(verifie_reglages(r), c.erreurs) << c.priorite << "/" << c.periode << "/" << c.sauvegarde;
  }
  reglages_application r = lus();
  r.periode = "1500";
  r.sauvegarde = "10";
  // The cut values are also the ones stored: 150 in the word at 46 and 1 in byte 42.
  ecrit_reglages(e, *d, r);
  EXPECT_EQ(mot(46), 150);
  EXPECT_EQ(e.octets[42], 1);
  EXPECT_STREQ(message_erreur_reglage(ERREUR_PRIORITE), "Priority must be from 1 to 6");
  EXPECT_STREQ(message_erreur_reglage(ERREUR_PERIODE), "Period range is 1 to 999");
  EXPECT_STREQ(message_erreur_reglage(ERREUR_SAUVEGARDE), "Backup range is 0 to 5 min");
}

TEST_F(Reglages, ProtectionLocksAndUncheckingDoesNotUnlock) {
  // Protection reads as set when byte 20 differs from the lock copy passed in, here 0x5A against
  // 0x00.
  EXPECT_TRUE(lit_reglages(e, *d, 0x00).protection) << "lock byte differs from the copy read";
  reglages_application r = lus();
  r.protection = true;
  // Setting protection copies the first code byte, 0x11, into the lock byte.
  ecrit_reglages(e, *d, r);
  EXPECT_EQ(e.octets[20], 0x11) << "the first code byte";
  r.protection = false;
  e.octets[20] = 0x77;
  ecrit_reglages(e, *d, r);
  EXPECT_EQ(e.octets[20], 0x77);

  // sauve_verrou keeps the lock byte and the last code byte at 38, and restaure_verrou puts both
  // back after they were zeroed.
  const verrou_sauve v = sauve_verrou(e);
  e.octets[20] = 0;
  e.octets[38] = 0;
  restaure_verrou(e, v);
  EXPECT_EQ(e.octets[20], 0x77);
  EXPECT_EQ(e.octets[38], 0x66);
}

TEST_F(Reglages, LanguagesComeSortedFromTheDictionary) {
  EXPECT_EQ(langues_proposees(*d), std::vector<std::string>{"??"});
  d->nombre_langues(3);
  d->code_langue(0, "FRA");
  d->code_langue(1, "ENG");
  d->code_langue(2, "DEU");
  EXPECT_EQ(langues_proposees(*d), (std::vector<std::string>{"DEU", "ENG", "FRA"}));
  d->nombre_langues(-4);
  EXPECT_EQ(langues_proposees(*d), std::vector<std::string>{"??"});
  d->nombre_langues(400);
  EXPECT_EQ(langues_proposees(*d).size(), 20u) << "a damaged count stays within the 20 codes";

  d->nombre_langues(3);
  // Each language code takes a 4-byte slot, three characters and a terminator: creation at 25 and
  // run at 29.
  std::memcpy(e.octets + 25, "ENG", 4);
  reglages_application r = lus();
  EXPECT_EQ(r.langue_creation, "ENG");
  // A run code the dictionary does not offer reads as an empty choice.
  EXPECT_EQ(r.langue_run, "") << "the stored code is not offered";
  r.langue_creation = "FRA";
  r.langue_run = "DEU";
  ecrit_reglages(e, *d, r);
  EXPECT_EQ(0, std::memcmp(e.octets + 25, "FRA\0DEU\0", 8));
  r.langue_run = "";
  ecrit_reglages(e, *d, r);
  EXPECT_EQ(0, std::memcmp(e.octets + 29, "DEU\0", 4)) << "no selection keeps the code";
}

// Values outside the known codings read as aucun_choix. Here that is 7 for timestamp, 9 for
// scenario, 0x23 for mode, 12 for animation and 5 with a set high byte for initialisation. Writing
// those back must leave every byte unchanged, while the 0x20 bit still reads as supervisor.
TEST_F(Reglages, ValuesOutsideTheCodingsAreKept) {
  e.octets[56] = 7;
  e.octets[58] = 9;
  e.octets[19] = 0x23;
  e.octets[48] = 12;
  e.octets[54] = 5;
  e.octets[55] = 1;
  const reglages_application r = lus();
  EXPECT_EQ(r.horodatage, aucun_choix);
  EXPECT_EQ(r.scenario, aucun_choix);
  EXPECT_EQ(r.mode_marche, aucun_choix);
  EXPECT_EQ(r.animations, aucun_choix);
  EXPECT_EQ(r.initialisation, aucun_choix);
  EXPECT_TRUE(r.superviseur);
  entete_projet avant = e;
  ecrit_reglages(e, *d, r);
  EXPECT_EQ(0, std::memcmp(avant.octets, e.octets, entete_projet::taille));
}

TEST_F(Reglages, UnicodeEditorKeepsAtMost253Characters) {
  reglages_application r = lus();
  r.editeur_unicode = std::string(300, 'e');
  ecrit_reglages(e, *d, r);
  // 300 characters are cut to 253, and the byte after them in the dictionary header is the
  // terminator.
  EXPECT_EQ(d->editeur_unicode(), std::string(253, 'e'));
  EXPECT_EQ(d->entete[253], 0);
}

}  // namespace
