/*
 * Checks the recent-symbol list: a new name goes to the front and pushes the others back. A name
 * already in the list stays where it is, and an empty name is ignored. Only the ten most recent
 * names are kept, each cut to 31 characters. The list is global, so the test clears it before and
 * after.
 */
#include <gtest/gtest.h>

#include "shell/codec/symboles_recents.h"

TEST(SymbolesRecents, MostRecentFirstWithoutMovingKnownOnes) {
  symboles_recents = {};
  for (const char* s : {"A", "B", "C", "D", "E"}) symbole_recent(s);
  EXPECT_EQ(symboles_recents[0], "E");
  EXPECT_EQ(symboles_recents[4], "A");
  EXPECT_EQ(symboles_recents[5], "");
  symbole_recent("B");  // the 4th entry stays where it is
  EXPECT_EQ((std::vector<std::string>(symboles_recents.begin(), symboles_recents.begin() + 5)),
            (std::vector<std::string>{"E", "D", "C", "B", "A"}));
  symbole_recent("");
  EXPECT_EQ(symboles_recents[0], "E");
  for (const char* s : {"F", "G", "H", "I", "J", "K"}) symbole_recent(s);
  EXPECT_EQ(symboles_recents[0], "K");
  // After eleven distinct names the list reads K to B, so A, the oldest, is gone and index 9 holds
  // B.
  EXPECT_EQ(symboles_recents[9], "B") << "A dropped out at the end";
  symbole_recent(std::string(40, 'Z'));
  EXPECT_EQ(symboles_recents[0], std::string(31, 'Z'));
  symboles_recents = {};
}
