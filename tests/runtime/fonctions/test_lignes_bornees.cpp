/*
 * Checks lignes_bornees and chemin_fichier_projet. lignes_bornees keeps at most 255 bytes of each
 * line, drops the rest of a longer one and treats only LF as a break, removing a CR just before
 * it. chemin_fichier_projet gives the fixture path of an existing file whatever the case of the
 * name, and keeps an unmatched name as written. toutes drains a reader so each case compares every
 * line the file yields.
 */
#include "runtime/fonctions/lignes_bornees.h"

#include <gtest/gtest.h>

#include "tests/runtime/fonctions/fichiers_fonctions_essai.h"

namespace {

std::vector<std::string> toutes(const std::string& chemin) {
  lignes_bornees f(chemin);
  std::vector<std::string> v;
  std::string l;
  while (f.suivante(l)) v.push_back(l);
  return v;
}

}  // namespace

// Damaged or odd files: every line bounded, nothing lost after a long line.
TEST_F(FichiersFonctions, LinesAreBoundedWhateverTheFileHolds) {
  const std::string longue(100000, 'x');
  const struct {
    const char* nom;
    std::string contenu;
    std::vector<std::string> lignes;
  } table[] = {
      {"empty file", "", {}},
      {"no final break", "a\nb", {"a", "b"}},
      {"final break adds no line", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"long line cut, next kept", longue + "\nsuite\n", {std::string(255, 'x'), "suite"}},
      {"line of 255 kept whole", std::string(255, 'y') + "\r\n", {std::string(255, 'y')}},
      {"NUL bytes kept in place", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
      {"lone CR is text", "a\rb\n", {"a\rb"}},
  };
  for (const auto& c : table) {
    ecrit("f.txt", c.contenu);
    // The same file name is rewritten for each case, so each reader sees only that case's
    // contents.
    EXPECT_EQ(toutes(chemin("f.txt")), c.lignes) << c.nom;
  }
  // For a missing file, ouvert is false and suivante fails and empties its output rather than
  // leaving the caller's text.
  lignes_bornees absent(chemin("absent.txt"));
  std::string l = "reste";
  EXPECT_FALSE(absent.ouvert());
  EXPECT_FALSE(absent.suivante(l));
  EXPECT_EQ(l, "");
}

// The project's files are found whatever the case of their name.
TEST_F(FichiersFonctions, ProjectFileFoundWithoutRegardToCase) {
  ecrit("msglog.txt", "m\n");
  EXPECT_EQ(chemin_fichier_projet("MSGLOG.TXT"), chemin("msglog.txt"));
  EXPECT_EQ(chemin_fichier_projet("Autre.txt"), chemin("Autre.txt"));
}
