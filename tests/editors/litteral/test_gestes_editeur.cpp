/*
 * Checks the text functions behind the editor's gestures. bascule_ouverture and bascule_fermeture
 * give a list of changements_ligne that applique carries out on a line, and elargit_selection
 * widens a selection to the run between blanks.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/litteral/gestes_editeur.h"

TEST(GestesEditeur, F1TwiceAddsThenRemovesTheOpeningMark) {
  const std::string ligne = "A = B";
  const std::string une = applique(ligne, bascule_ouverture(ligne));
  EXPECT_EQ(une, "(* A = B");
  // Adding the mark is a single change at the start of the line.
  EXPECT_EQ(bascule_ouverture(ligne), (std::vector<changement_ligne>{{0, 0, "(* "}})) << "inserted in the commentary colour";
  EXPECT_EQ(applique(une, bascule_ouverture(une)), "A = B");
}

TEST(GestesEditeur, F1AndF2OnLinesTheyMeetAsTheyAre) {
  struct cas {
    const char* ligne;
    bool ouverture;
    const char* resultat;
  };
  const cas table[] = {
      {"\tX = 1 (* note", true, "\tX = 1 note"},                  // the first "(* " anywhere
      {"A ( * B", true, "(* AB"},                                 // the tidied mark goes, a new one comes
      {"A = B", false, "A = B *)"},
      {"A = B *)", false, "A = B"},
      {"(* A *) B", false, "(* A *) B *)"},                       // a mark inside the line stays
      {"A * )", false, "A *)"},                                   // the tidied mark at the end is replaced
      {"", false, " *)"},
  };
  for (const cas& c : table) {
    // F1 rows use bascule_ouverture and F2 rows bascule_fermeture. Each is applied to the row's
    // line as written.
    const auto changements = c.ouverture ? bascule_ouverture(c.ligne) : bascule_fermeture(c.ligne);
    EXPECT_EQ(applique(c.ligne, changements), c.resultat) << c.ligne << (c.ouverture ? " F1" : " F2");
  }
}

// A selection is widened both ways until a blank, a tab or a line end. Characters such as "." and
// "_" are kept, and an empty selection in a word takes the whole word.
TEST(GestesEditeur, ADoubleClickWidensToTheRunBetweenBlanks) {
  struct cas {
    const char* texte;
    int debut, fin;
    const char* selection;
  };
  const cas table[] = {
      {"A = PUMP.3 + B", 4, 8, "PUMP.3"},
      {"X\tMOTOR_1\r\nY", 2, 7, "MOTOR_1"},
      {"If B1 Then", 3, 5, "B1"},
      {"ABC", 0, 0, "ABC"},
  };
  for (const cas& c : table) {
    int debut = c.debut, fin = c.fin;
    elargit_selection(c.texte, debut, fin);
    EXPECT_EQ(std::string(c.texte).substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)), c.selection)
        << c.texte;
  }
  // At most 29 characters on each side.
  const std::string long_mot = std::string(40, 'L') + "WORD" + std::string(40, 'R');
  int debut = 40, fin = 44;
  elargit_selection(long_mot, debut, fin);
  // 40 - 29 = 11 and 44 + 29 = 73, though the L and R runs go on further.
  EXPECT_EQ(debut, 11);
  EXPECT_EQ(fin, 73);
}
