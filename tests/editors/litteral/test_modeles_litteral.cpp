/*
 * Checks the insertion templates of the literal editor. Each keyword command maps, through
 * modele_de, to a text and a selection range, and modele_de returns null for an unknown command.
 * Function groups give a name and a list of items, and texte_fonction returns an item's text by
 * group index and command, or an empty string when either is out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/litteral/modeles_litteral.h"

TEST(ModelesLitteral, KeywordTemplatesAndTheSelectionTheyLeave) {
  struct attendu {
    int commande;
    const char* texte;
    const char* selection;
  };
  // An empty expected selection means debut equals fin, so the caret lands inside the template
  // with nothing selected; for For the span is VAR, left selected so typing replaces it.
  const attendu table[] = {
      {CM_INSERE_SI, "If  Then\r\nElse\r\nEnd_If", ""},
      {CM_INSERE_TANT_QUE, "While  Do\r\nEnd_While", ""},
      {CM_INSERE_POUR, "For VAR = 0 To N\r\nNext", "VAR"},
      {CM_INSERE_COMMENTAIRE, "(*  *)", ""},
  };
  for (const attendu& a : table) {
    const modele_insertion* m = modele_de(a.commande);
    ASSERT_NE(m, nullptr) << a.commande;
    const std::string texte = m->texte;
    EXPECT_EQ(texte, a.texte);
    // Takes the span from debut_selection to fin_selection, so the table's third column checks
    // both bounds at once.
    EXPECT_EQ(texte.substr(static_cast<size_t>(m->debut_selection), static_cast<size_t>(m->fin_selection - m->debut_selection)),
              a.selection)
        << a.texte;
  }
  EXPECT_EQ(modele_de(CM_INSERE_SI)->debut_selection, 3) << "between the two blanks of \"If  Then\"";
  // "While" is five characters plus one blank, so 6 falls between the two blanks of "While  Do".
  EXPECT_EQ(modele_de(CM_INSERE_TANT_QUE)->debut_selection, 6);
  // In "(*  *)" the opening pair and one blank take indexes 0 to 2, so 3 falls between the blanks.
  EXPECT_EQ(modele_de(CM_INSERE_COMMENTAIRE)->debut_selection, 3);
  EXPECT_EQ(modele_de(12345), nullptr);
}

TEST(ModelesLitteral, ThirteenFunctionGroupsWhoseItemsAreInsertedAfterABlank) {
  ASSERT_EQ(groupes_fonctions().size(), 13u);
  // These are the expected item counts for groups 0 to 12, checked one by one so that a failure
  // names the group.
  const size_t attendus[13] = {10, 11, 13, 10, 8, 6, 10, 9, 10, 4, 8, 7, 4};
  for (size_t g = 0; g < 13; ++g) EXPECT_EQ(groupes_fonctions()[g].items.size(), attendus[g]) << groupes_fonctions()[g].nom;
  EXPECT_STREQ(groupes_fonctions()[0].nom, "Binary Operator");
  EXPECT_STREQ(groupes_fonctions()[12].nom, "Communication");
  // The item is the command minus CM_PREMIERE_FONCTION, and each item's text begins with a blank.
  EXPECT_EQ(texte_fonction(0, CM_PREMIERE_FONCTION), " Not");
  EXPECT_EQ(texte_fonction(2, CM_PREMIERE_FONCTION + 5), " Abs(;)");
  EXPECT_EQ(texte_fonction(9, CM_PREMIERE_FONCTION + 2), " Fahrenheit(\xB0" "C;+K)") << "Windows-1252 degree sign";
  EXPECT_EQ(texte_fonction(12, CM_PREMIERE_FONCTION + 3), " ModbusReadRegister(NumSock;Co") << "at most 29 characters";
  // Item 6 is one past the last of the group's six items, so the lookup falls back to the empty
  // string.
  EXPECT_EQ(texte_fonction(5, CM_PREMIERE_FONCTION + 6), "") << "Conversion has 6 items";
  // Group 13 is one past the thirteen groups and -1 is below them, and both give an empty string.
  EXPECT_EQ(texte_fonction(13, CM_PREMIERE_FONCTION), "");
  EXPECT_EQ(texte_fonction(-1, CM_PREMIERE_FONCTION), "");
}
