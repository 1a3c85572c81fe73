/*
 * Tests genre_page_var, which picks a variable page kind for an operand from its type when one is
 * set, and otherwise from its mask of allowed types. A mask naming no variable type writes a
 * journal line and falls back to kind 2.
 */
#include <gtest/gtest.h>

#include "shell/journal/message_journal.h"
#include "shell/navigateur/genre_page_var.h"
#include "enregistrements/operande.h"

TEST(GenrePageVar, KindFromTheOperandOrItsAllowedTypes) {
  struct cas {
    uint8_t type, masque;
    int genre;
  };
  const cas table[] = {
      {3, T_BOOL, 3},   {0, 0, 0},           {6, T_FLOAT, 6},         {K_VIDE, T_INT, 3},
      {K_VIDE, T_FLOAT | T_INT, 4}, {K_CONST_DEC, T_STEP | T_BOOL, 5}, {K_VIDE, T_BOOL, 2},
  };
  // From the table: types 3, 0 and 6 give themselves; an empty operand allowing integers gives 3,
  // integers or reals 4, only booleans 2; a decimal constant allowing steps or booleans gives 5.
  for (const cas& c : table) {
    operande o{};
    o.type(c.type);
    o.masque(c.masque);
    EXPECT_EQ(genre_page_var(o), c.genre) << int(c.type) << " " << int(c.masque);
  }
}

TEST(GenrePageVar, NoVariableTypeIsJournaledAndShowsTheBits) {
  std::vector<std::string> titres;
  // The witness checks each line's colour is 14 as it arrives, and is removed before the count is
  // checked.
  installe_temoin_journal([&](const char* titre, const char*, int couleur) {
    titres.push_back(titre);
    EXPECT_EQ(couleur, 14);
  });
  operande o{};
  o.type(K_VIDE);
  o.masque(T_INSTR);
  EXPECT_EQ(genre_page_var(o), 2);
  installe_temoin_journal(nullptr);
  ASSERT_EQ(titres.size(), 1u);
  EXPECT_EQ(titres[0], "Strong VarType error 16");
}
