/*
 * Tests reading objects' text files. chemin_fichier_objet finds a name inside the project folder.
 * lit_bloc_notes reads notepad text, lit_ligne_liste one list line, and lit_lignes_liste every
 * non-empty line. Each test gets its own folder under the temp directory, emptied before and
 * removed after. ecrit writes raw bytes there and returns the full path.
 */
#include "synoptic/dessin/fichier_texte_objet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class FichierTexteObjet : public ::testing::Test {
 protected:
  void SetUp() override {
    // The run's random seed and the test's name keep tests and runs from sharing a folder;
    // remove_all clears what an earlier run left.
    dossier = std::filesystem::temp_directory_path() /
              ("fichier_texte_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override { std::filesystem::remove_all(dossier); }
  std::string ecrit(const std::string& nom, const std::string& octets) {
    // Written in binary so CRLF pairs reach the reader unchanged.
    std::ofstream(dossier / nom, std::ios::binary) << octets;
    return (dossier / nom).string();
  }
  std::filesystem::path dossier;
};

TEST_F(FichierTexteObjet, FoundWhateverTheCaseAndOnlyInTheProjectFolder) {
  ecrit("Notes.TXT", "x");
  // The match ignores case. A separator of either kind, .., a folder or an empty name all give an
  // empty string.
  EXPECT_NE(chemin_fichier_objet(dossier.string(), "NOTES.txt"), "");
  EXPECT_EQ(chemin_fichier_objet(dossier.string(), "absent.txt"), "");
  std::filesystem::create_directories(dossier / "sous");
  ecrit("sous/a.txt", "x");
  for (const char* nom : {"sous/a.txt", "sous\\a.txt", "..", "sous", ""})
    EXPECT_EQ(chemin_fichier_objet(dossier.string(), nom), "") << nom;
}

TEST_F(FichierTexteObjet, NotepadStopsAtTheCurrencySignAndIsBounded) {
  std::string c = ecrit("n.txt", "un\r\ndeux\xA4trois");
  // CRLF becomes \n and reading stops at the currency sign. With true, the text gets a newline
  // before and after.
  EXPECT_EQ(lit_bloc_notes(c, false), "un\ndeux");
  EXPECT_EQ(lit_bloc_notes(c, true), "\nun\ndeux\n");
  // UTF-8: the currency sign and the accents read as their Windows-1252 codes.
  c = ecrit("u.txt", "\xC3\xA9t\xC3\xA9\xC2\xA4reste");
  EXPECT_EQ(lit_bloc_notes(c, false), "\xE9t\xE9");
  c = ecrit("grand.txt", std::string(100000, 'a'));
  EXPECT_EQ(lit_bloc_notes(c, false)->size(), longueur_texte_fichier);
  c = ecrit("grand8.txt", std::string(100000, 'a') + "\xC3\xA9");
  // A two-byte sequence lying past the cut still yields exactly longueur_texte_fichier bytes.
  EXPECT_EQ(lit_bloc_notes(c, false)->size(), longueur_texte_fichier);
  // A missing file gives no value, which differs from an empty text.
  EXPECT_FALSE(lit_bloc_notes((dossier / "rien").string(), false).has_value());
}

TEST_F(FichierTexteObjet, ListLines) {
  std::string c = ecrit("l.txt", "zero\r\nun\n\ntrois\n");
  struct {
    int32_t n;
    const char* ligne;
  } cas[] = {{-3, "zero"}, {0, "zero"}, {1, "un"}, {2, "un"}, {3, "trois"}, {4, "trois"}, {2000000000, "trois"}};
  for (auto k : cas) EXPECT_EQ(lit_ligne_liste(c, k.n), k.ligne) << k.n;
  c = ecrit("long.txt", std::string(50000, 'b') + "\nfin");
  // A 50000-byte line is cut to longueur_ligne_liste, and the next line still reads as "fin".
  EXPECT_EQ(lit_ligne_liste(c, 0)->size(), longueur_ligne_liste);
  EXPECT_EQ(lit_ligne_liste(c, 1), "fin");
  c = ecrit("vide.txt", "");
  EXPECT_EQ(lit_ligne_liste(c, 0), "");
}

TEST_F(FichierTexteObjet, EveryNonEmptyLineOfTheInPlaceList) {
  using V = std::vector<std::string>;
  std::string c = ecrit("l.txt", "zero\r\n\r\nun\n\n\xC3\xA9t\xC3\xA9");
  // Blank lines, CR-only ones included, are dropped, and a second argument of 2 keeps only the
  // first two.
  EXPECT_EQ(lit_lignes_liste(c), (V{"zero", "un", "\xE9t\xE9"}));
  EXPECT_EQ(lit_lignes_liste(c, 2), (V{"zero", "un"}));
  c = ecrit("long.txt", std::string(50000, 'b') + "\r\nfin\n");
  const auto lu = lit_lignes_liste(c);
  ASSERT_EQ(lu->size(), 2u);
  // This list is cut at longueur_ligne_saisie, a different limit from lit_ligne_liste's.
  EXPECT_EQ((*lu)[0], std::string(longueur_ligne_saisie, 'b'));
  EXPECT_EQ((*lu)[1], "fin");
  EXPECT_EQ(lit_lignes_liste(ecrit("vide.txt", "")), V{});
  // An absent file yields an empty optional, while an empty file yields an empty vector.
  EXPECT_FALSE(lit_lignes_liste((dossier / "absent.txt").string()));
}

}  // namespace
