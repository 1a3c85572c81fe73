/*
 * Tests the preferences file TANDORIL.INI, read with preferences_ini(true, ...) and written with
 * preferences_ini(false, ...). Its keys come from the leaves of the tree that liste_preferences
 * builds. Each test gets its own temporary program folder and a zeroed project block. Custom
 * palette entries are set to values that show where a written colour came from. Reading fails when
 * no file exists, and writing puts every key in tree order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "shell/navigateur/arbre_navigateur.h"
#include "shell/palette.h"
#include "shell/preferences/fichier_preferences.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

// First write: all 37 keys in tree order with default values, custom colours as eight lower-case
// hex digits, LF line ends.
const char* const ini_par_defaut =
    "Ladder.Colors.Counter=0\n"
    "Ladder.Colors.Timer=0\n"
    "Ladder.Colors.Equation=0\n"
    "Ladder.Colors.Calcul=0\n"
    "Ladder.Colors.Comments=5\n"
    "Ladder.FontSize=11\n"
    "Literal.Colors.Comments=5\n"
    "Literal.Colors.Functions=9\n"
    "Literal.Colors.Keywords=12\n"
    "Literal.Colors.Operators=12\n"
    "Literal.Colors.Symbols=0\n"
    "Literal.Colors.Values=2\n"
    "Literal.Tabulations=4\n"
    "Literal.FontSize=11\n"
    "Network.SendMail.Profil.1=\n"
    "Network.SendMail.Profil.2=\n"
    "Network.Local_IP.Addr.1=\n"
    "Network.Local_IP.Addr.2=\n"
    "Network.Local_IP.Addr.3=\n"
    "CustColors.c16=00000010\n"
    "CustColors.c17=00000011\n"
    "CustColors.c18=00000012\n"
    "CustColors.c19=00000013\n"
    "CustColors.c20=00000014\n"
    "CustColors.c21=00000015\n"
    "CustColors.c22=00000016\n"
    "CustColors.c23=00000017\n"
    "CustColors.c24=00000018\n"
    "CustColors.c25=00000019\n"
    "CustColors.c26=0000001a\n"
    "CustColors.c27=0000001b\n"
    "CustColors.c28=0000001c\n"
    "CustColors.c29=0000001d\n"
    "CustColors.c30=0000001e\n"
    "CustColors.c31=00abcdef\n"
    "DataBase.IO_HexaMode=0\n"
    "Runtime.Invert_Mouse_Click=0\n";

class FichierPreferences : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test so tests share no file, and is removed first to
    // drop leftovers of an earlier run.
    dossier = std::filesystem::temp_directory_path() /
              ("preferences_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    programme().dossier = dossier.string();
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    remplit_palette();
    // Entries 16 to 30 hold their own index and 31 holds 0xABCDEF, so c31=00abcdef in the written
    // file traces to slot 31.
    for (int k = 0; k < 15; ++k) programme().palette[16 + k] = static_cast<COLORREF>(16 + k);
    programme().palette[31] = 0xABCDEF;
    // Resets the preferences to the struct's defaults before each test.
    programme().preferences = preferences_utilisateur{};
    arbre = liste_preferences();
  }
  void TearDown() override {
    // The block vector dies with the fixture, so the project pointer is cleared rather than left
    // dangling.
    projet().bloc = nullptr;
    programme().dossier.clear();
    std::filesystem::remove_all(dossier);
  }
  void ecrit_ini(const std::string& texte) { std::ofstream(dossier / "TANDORIL.INI", std::ios::binary) << texte; }
  std::string lit_ini() {
    auto o = platform::read_file((dossier / "TANDORIL.INI").string());
    // A missing file reads as <absent>, told apart from an empty one.
    return o ? std::string(o->begin(), o->end()) : "<absent>";
  }
  // Text of the tree item with this id.
  std::string texte_item(int32_t id) { return arbre[static_cast<size_t>(cherche_noeud(arbre, id))].texte; }

  std::filesystem::path dossier;
  std::vector<uint8_t> bloc;
  liste_navigateur arbre;
};

}  // namespace

TEST_F(FichierPreferences, FirstStartWritesEveryLeafInTreeOrder) {
  // With no file, reading fails; writing then creates it with 37 lines.
  EXPECT_FALSE(preferences_ini(true, arbre));
  EXPECT_TRUE(preferences_ini(false, arbre));
  const std::string ecrit = lit_ini();
  EXPECT_EQ(ecrit, ini_par_defaut);
  EXPECT_EQ(std::count(ecrit.begin(), ecrit.end(), '\n'), 37);
}

TEST_F(FichierPreferences, KeysAreTheLeafPathsOfThePreferencesSubtree) {
  // A leaf's key is its path under the preferences root joined with dots: item 2106 gives
  // Ladder.Colors.Comments and 2202 gives Literal.Colors.Comments.
  const auto cles = cles_preferences(arbre);
  ASSERT_EQ(cles.size(), 37u);
  EXPECT_EQ(cles[4].id, 2106);
  EXPECT_EQ(cles[4].cle, "Ladder.Colors.Comments");
  EXPECT_EQ(cles[6].id, 2202);
  EXPECT_EQ(cles[6].cle, "Literal.Colors.Comments");
  // A string item showing its value keeps its key.
  arbre[static_cast<size_t>(cherche_noeud(arbre, 2302))].texte = "Profil.1=office";
  EXPECT_EQ(cles_preferences(arbre)[14].cle, "Network.SendMail.Profil.1");
}

TEST_F(FichierPreferences, ReadingRules) {
  // The file has CRLF ends, a lower-case key, one colour under two keys, a number followed by
  // letters, a non-number, a value with spaces and extra words, and a Windows-1252 é (0xE9).
  ecrit_ini(
      "ladder.fontsize=14\r\n"
      "Ladder.Colors.Comments=7\r\n"
      "Literal.Colors.Comments=3\r\n"
      "Literal.Tabulations=6abc\r\n"
      "Literal.FontSize=x\r\n"
      "Network.SendMail.Profil.1=\r\n"
      "Network.SendMail.Profil.2=  smtp.example.org extra words\r\n"
      "Network.Local_IP.Addr.1=caf\xE9\r\n"
      "DataBase.IO_HexaMode=1\r\n");
  EXPECT_TRUE(preferences_ini(true, arbre));
  EXPECT_EQ(programme().preferences.police_ladder, 14) << "keys are found whatever their case";
  EXPECT_EQ(programme().preferences.couleur_commentaires, 3) << "the later of the two comment keys wins";
  EXPECT_EQ(programme().preferences.tabulations, 6) << "a number reads as far as its digits go";
  EXPECT_EQ(programme().preferences.police_litteral, 11) << "no digits: the default stays";
  EXPECT_STREQ(programme().preferences.profils_mail[0], "");
  EXPECT_EQ(texte_item(2302), "Profil.1=");
  // Leading spaces are skipped and only the first word is kept; the item then shows key=value.
  EXPECT_STREQ(programme().preferences.profils_mail[1], "smtp.example.org");
  EXPECT_EQ(texte_item(2303), "Profil.2=smtp.example.org");
  EXPECT_STREQ(programme().preferences.adresses_ip[0], "caf\xC3\xA9") << "a Windows-1252 file is read as such";
  EXPECT_EQ(texte_item(2307), "Addr.3") << "a key not in the file leaves its item";
  EXPECT_EQ(programme().preferences.hexa_es, 1);
  EXPECT_EQ(programme().preferences.couleur_fonctions, 9);
  // The next write starts from these values, in the program's own line ends.
  EXPECT_TRUE(preferences_ini(false, arbre));
  const std::string ecrit = lit_ini();
  // No CR is written, and the shared comment colour 3 appears under both keys.
  EXPECT_EQ(ecrit.find('\r'), std::string::npos);
  EXPECT_NE(ecrit.find("Ladder.Colors.Comments=3\nLadder.FontSize=14\nLiteral.Colors.Comments=3\n"), std::string::npos);
  EXPECT_NE(ecrit.find("Network.Local_IP.Addr.1=caf\xC3\xA9\n"), std::string::npos);
}

TEST_F(FichierPreferences, AnEmptyFileGivesTheDefaults) {
  // 20 is set first so reading the empty file can be seen putting back the default 11; the file
  // itself stays empty.
  programme().preferences.police_ladder = 20;
  ecrit_ini("");
  EXPECT_TRUE(preferences_ini(true, arbre)) << "an empty file can be opened: the caller does not rewrite it";
  EXPECT_EQ(programme().preferences.police_ladder, 11);
  EXPECT_EQ(lit_ini(), "");
}

TEST_F(FichierPreferences, OnlyTheFirst4096CharactersAreLookedAt) {
  // The 4079 fill characters and "Ladder.FontSize=9" end exactly at character 4096, so that key is
  // read and Literal.FontSize, beyond it, is not.
  ecrit_ini(std::string(4096 - 17, '#') + "Ladder.FontSize=9\nLiteral.FontSize=8\n");
  EXPECT_TRUE(preferences_ini(true, arbre));
  EXPECT_EQ(programme().preferences.police_ladder, 9);
  EXPECT_EQ(programme().preferences.police_litteral, 11);
}

TEST_F(FichierPreferences, CustomColoursMoveIntoAProjectWithoutItsOwn) {
  // With no valid custom colours in the project header, file colours replace palette slots 16 and
  // 31 and are copied into the header, which then counts 16 valid colours.
  ecrit_ini("CustColors.c16=00112233\nCustColors.c31=0000ff00\n");
  EXPECT_TRUE(preferences_ini(true, arbre));
  EXPECT_EQ(programme().palette[16], 0x112233u);
  EXPECT_EQ(programme().palette[31], 0xff00u);
  EXPECT_EQ(programme().palette[17], 17u) << "a colour missing from the file is left";
  EXPECT_EQ(entete(projet().bloc).couleur_perso(0), 0x112233u);
  EXPECT_EQ(entete(projet().bloc).couleurs_valides(), 16);
}

TEST_F(FichierPreferences, AProjectWithItsOwnColoursIgnoresTheFile) {
  // A header already holding 16 colours wins over the file, and the next write saves the header's
  // colour as c16.
  entete(projet().bloc).couleurs_valides(16);
  entete(projet().bloc).couleur_perso(0, 0x445566);
  programme().palette[16] = 0x445566;
  ecrit_ini("CustColors.c16=00112233\n");
  EXPECT_TRUE(preferences_ini(true, arbre));
  EXPECT_EQ(programme().palette[16], 0x445566u);
  EXPECT_EQ(entete(projet().bloc).couleur_perso(0), 0x445566u);
  EXPECT_TRUE(preferences_ini(false, arbre));
  EXPECT_NE(lit_ini().find("CustColors.c16=00445566\n"), std::string::npos);
}

TEST_F(FichierPreferences, FileLivesInTheUserFolderWhenTheProgramFolderIsNotWritable) {
  // The file sits in the program folder by default. When that folder does not exist, the path
  // moves under XDG_CONFIG_HOME/tandoril, and writing there creates the folders.
  EXPECT_EQ(chemin_preferences(), (dossier / "TANDORIL.INI").string());
  programme().dossier = (dossier / "absent").string();
  const char* ancien = std::getenv("XDG_CONFIG_HOME");
  const std::string sauve = ancien ? ancien : "";
  setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
  EXPECT_EQ(chemin_preferences(), (dossier / "config" / "tandoril" / "TANDORIL.INI").string());
  EXPECT_TRUE(preferences_ini(false, arbre));
  EXPECT_TRUE(std::filesystem::exists(dossier / "config" / "tandoril" / "TANDORIL.INI"));
  // Restores XDG_CONFIG_HOME so later tests see the environment they began with.
  if (ancien) {
    setenv("XDG_CONFIG_HOME", sauve.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}
