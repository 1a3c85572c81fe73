/*
 * Checks lit_description, which parses a faceplate description text into a header and a list of
 * controls, and lit_fichier_description, which finds and reads that file in a folder. The fixture
 * collects journal messages in a vector through installe_temoin_journal and removes the hook in
 * TearDown, so no test sees another's messages. Cases cover the tab and comma forms, carriage
 * returns, a missing final line feed, short controls, cut lengths, unreadable headers,
 * case-insensitive lookup and the Windows-1252 reading of a UTF-8 file.
 */
#include "synoptic/boites_dialogue/description_userbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/journal/message_journal.h"
#include "tests/nom_temporaire.h"

namespace {

struct ligne_vue {
  std::string titre, texte;
};

class DescriptionUserbox : public ::testing::Test {
 protected:
  void SetUp() override {
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.push_back({t, x}); });
  }
  void TearDown() override { installe_temoin_journal(nullptr); }
  std::vector<ligne_vue> journal;
};

TEST_F(DescriptionUserbox, TabFormWithClientCoordinates) {
  description_userbox d;
  const std::string texte =
      "32151\n"
      "-1\t20\t200\t150\tPump P1\n"
      "51\t0\t0\t0\t200\tA\tB\tC\tD text\n"
      "8\t0\t1\t1\t0\t0\t1\t2\t3\n"
      "-1\t1\t-1\t1\t0\t-1\t0.00\t100.00\n"
      "62\t10\t20\t30\t40\tOff\tOn\tx\ty\n"
      "10\t15\t0\t2\t1\t4\t3\t2\t1\n"
      "2\t1\t3\t2\t1\t2\t0\t1\n";
  ASSERT_EQ(lit_description(texte, "P1.TXT", d), resultat_description::lue);
  EXPECT_EQ(d.entete.magique, 32151);
  EXPECT_TRUE(d.entete.tabulations());
  EXPECT_TRUE(d.entete.coordonnees_client());
  EXPECT_EQ(d.entete.x, -1);
  EXPECT_EQ(d.entete.y, 20);
  EXPECT_EQ(d.entete.largeur, 200);
  EXPECT_EQ(d.entete.hauteur, 150);
  EXPECT_EQ(d.entete.titre, "Pump P1");
  ASSERT_EQ(d.controles.size(), 2u);
  const controle_userbox& a = d.controles[0];
  EXPECT_EQ(a.genre, CTRL_TEXTE_VALEUR);
  EXPECT_EQ(a.hauteur, 200);
  EXPECT_EQ(a.textes[0], "A");
  EXPECT_EQ(a.textes[3], "D text");
  EXPECT_EQ(a.taille_police, 8);
  EXPECT_EQ(a.cadre, 1);
  EXPECT_EQ(a.alignement, 1);
  EXPECT_EQ(a.selecteurs, (std::array<int16_t, 4>{0, 1, 2, 3}));
  EXPECT_EQ(a.operande_visible, -1);
  EXPECT_EQ(a.valeur_visible, 1);
  EXPECT_EQ(a.operande_1, 0);
  EXPECT_EQ(a.operande_2, -1);
  EXPECT_EQ(a.minimum, "0.00");
  EXPECT_EQ(a.maximum, "\t100.00") << "the TAB before the maximum is its first character";
  const controle_userbox& b = d.controles[1];
  EXPECT_EQ(b.genre, CTRL_BOUTON_COULEUR);
  EXPECT_EQ(b.couleur_texte, 15);
  EXPECT_EQ(b.selecteurs, (std::array<int16_t, 4>{4, 3, 2, 1}));
  EXPECT_EQ(b.minimum, "0");
  EXPECT_TRUE(journal.empty());
}

TEST_F(DescriptionUserbox, CommaFormWithCarriageReturns) {
  description_userbox d;
  // Magic 0 leaves the tab flag false, and each field here is split on commas.
  const std::string texte =
      "0\r\n"
      "100,50,180,120,Motor M2 ^ignored\r\n"
      "60,5,30,80,20,Start,Stop,It's,last text, with comma\r\n"
      "8,0,1,1,1,0,1,2,3\r\n"
      "-1,1,-1,1,2,-1,0,1\r\n";
  ASSERT_EQ(lit_description(texte, "M2.TXT", d), resultat_description::lue);
  EXPECT_FALSE(d.entete.tabulations());
  EXPECT_EQ(d.entete.titre, "Motor M2 ") << "a title stops at a caret";
  ASSERT_EQ(d.controles.size(), 1u);
  const controle_userbox& c = d.controles[0];
  EXPECT_EQ(c.textes[0], "Start");
  EXPECT_EQ(c.textes[1], "Stop");
  EXPECT_EQ(c.textes[2], "It") << "an apostrophe ends a text of the comma form";
  EXPECT_EQ(c.textes[3], "") << "the line stopped there";
  EXPECT_EQ(c.minimum, "0");
  EXPECT_EQ(c.maximum, "1") << "no CR kept";
  EXPECT_TRUE(journal.empty()) << "25 of 26 fields make a control";
}

TEST_F(DescriptionUserbox, TwoLinesWithoutTheLastLineFeedMakeAFaceplateWithoutControls) {
  description_userbox d;
  // Without a final line feed, the title still ends at the end of the text, and no control is
  // expected.
  ASSERT_EQ(lit_description("32150\n10\t20\t300\t200\tEmpty", "V.TXT", d), resultat_description::lue);
  EXPECT_EQ(d.entete.x, 10);
  EXPECT_EQ(d.entete.y, 20);
  EXPECT_EQ(d.entete.largeur, 300);
  EXPECT_EQ(d.entete.hauteur, 200);
  EXPECT_EQ(d.entete.titre, "Empty");
  EXPECT_TRUE(d.controles.empty());
  EXPECT_TRUE(journal.empty());
}

TEST_F(DescriptionUserbox, AControlWithTooFewFieldsIsReportedAndItsSlotTakesTheNextLines) {
  description_userbox d;
  // The first control has only 6 + 2 + 2 = 10 of its 26 fields. It is reported once as object 0
  // and dropped, and the following three lines fill slot 0 instead.
  const std::string texte =
      "32150\n"
      "0\t0\t200\t150\tT\n"
      "50\t1\t2\t3\t4\tshort\n"  // 6 fields
      "8\t0\n"                    // 2 fields
      "-1\t1\n"                   // 2 fields: 10 of 26
      "50\t1\t2\t3\t4\ta\tb\tc\td\n"
      "8\t0\t0\t0\t0\t0\t1\t2\t3\n"
      "-1\t1\t-1\t1\t-1\t-1\t0\t1\n";
  ASSERT_EQ(lit_description(texte, "T.TXT", d), resultat_description::lue);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].titre, "Error object 0");
  ASSERT_EQ(d.controles.size(), 1u);
  EXPECT_EQ(d.controles[0].textes[0], "a") << "slot 0 holds the next control";
}

TEST_F(DescriptionUserbox, LongTextsAreCutWithoutSpillingIntoTheNextField) {
  description_userbox d;
  const std::string long40(40, 'x'), titre(80, 'T'), limite(20, '9');
  // The title is 80 characters, the first text 40, and both limits 20. The expected results show
  // cuts at 63, 31 and 15, where the maximum's 15 include the TAB kept before it, and a cut text
  // does not take over the next field.
  const std::string texte = "32150\n0\t0\t200\t150\t" + titre + "\n50\t1\t2\t3\t4\t" + long40 + "\tb\tc\td\n" +
                            "8\t0\t0\t0\t0\t0\t1\t2\t3\n-1\t1\t-1\t1\t-1\t-1\t" + limite + "\t" + limite + "\n";
  ASSERT_EQ(lit_description(texte, "L.TXT", d), resultat_description::lue);
  EXPECT_EQ(d.entete.titre, std::string(63, 'T'));
  ASSERT_EQ(d.controles.size(), 1u);
  EXPECT_EQ(d.controles[0].textes[0], std::string(31, 'x'));
  EXPECT_EQ(d.controles[0].textes[1], "b");
  EXPECT_EQ(d.controles[0].minimum, std::string(15, '9'));
  EXPECT_EQ(d.controles[0].maximum, "\t" + std::string(14, '9'));
}

TEST_F(DescriptionUserbox, UnreadableHeaderIsJournalledAndMakesNoControl) {
  // Each text fails on its header: an empty text, a magic number alone, a non-numeric magic, or a
  // geometry line of four fields instead of five. Each failure journals exactly one message naming
  // the file.
  for (const char* texte : {"", "32150\n", "abc\n1,2,3,4,T\n50,1,2,3,4,a,b,c,d\n", "32150\n1\t2\t3\tT\n"}) {
    journal.clear();
    description_userbox d;
    EXPECT_EQ(lit_description(texte, "B.TXT", d), resultat_description::illisible) << texte;
    EXPECT_TRUE(d.controles.empty());
    ASSERT_EQ(journal.size(), 1u) << texte;
    EXPECT_EQ(journal[0].titre, "Error dialog");
    EXPECT_EQ(journal[0].texte, "B.TXT");
  }
}

TEST_F(DescriptionUserbox, FileInTheProjectFolderFoundWhateverItsCase) {
  const auto dossier = chemin_temporaire("userbox_essai");
  std::filesystem::create_directories(dossier);
  // The file holds à as the two UTF-8 bytes C3 A0, and the title is expected as the single
  // Windows-1252 byte E0.
  std::ofstream(dossier / "Pompe.txt") << "32150\n0\t0\t200\t150\tPompe \xC3\xA0 eau\n";
  description_userbox d;
  // The file is named Pompe.txt but is looked up as POMPE.TXT, so the match ignores case.
  EXPECT_EQ(lit_fichier_description(dossier.string(), "POMPE.TXT", d), resultat_description::lue);
  EXPECT_EQ(d.entete.titre, "Pompe \xE0 eau") << "a UTF-8 file reads as Windows-1252";
  // d is reused after a successful read, yet its header is expected back at magic −1 and width 0,
  // so a miss resets the description.
  EXPECT_EQ(lit_fichier_description(dossier.string(), "absent.txt", d), resultat_description::absente);
  EXPECT_EQ(d.entete.magique, -1);
  EXPECT_EQ(d.entete.largeur, 0);
  EXPECT_TRUE(journal.empty()) << "a missing file is not reported";
  std::filesystem::remove_all(dossier);
}

}  // namespace
