/*
 * Tests place_ajout_groupe, which, from a group id and the ids of its current children, gives the
 * id of a new child and the index it goes after, or nothing when the group is full or takes no
 * children.
 */
#include <gtest/gtest.h>

#include "shell/navigateur/ajout_page.h"

TEST(AjoutPage, NewIdFollowsTheRunOfConsecutiveIds) {
  struct cas {
    const char* nom;
    int32_t groupe;
    std::vector<int32_t> enfants;
    int32_t id;
    int apres;
  };
  // With children 301 and 306 the run from 301 ends at once, so the new id is 302 after index 0;
  // without 301 the new one is 301 and goes last (-1).
  const cas table[] = {
      {"pages 0 and 5: page 1 after 301", 300, {301, 306}, 302, 0},
      {"no page yet", 300, {}, 301, -1},
      {"first page missing: appended last", 300, {302, 303}, 301, -1},
      {"programs 0 to 2", 500, {501, 502, 503}, 504, 2},
      {"GRAFCET page 7 last", 600, {601, 602, 603, 604, 605, 606, 607}, 608, 6},
  };
  for (const cas& c : table) {
    const auto p = place_ajout_groupe(c.groupe, c.enfants);
    ASSERT_TRUE(p) << c.nom;
    EXPECT_EQ(p->id, c.id) << c.nom;
    EXPECT_EQ(p->apres, c.apres) << c.nom;
  }
}

TEST(AjoutPage, AFullGroupAddsNothing) {
  std::vector<int32_t> pages;
  for (int32_t id = 601; id <= 608; ++id) pages.push_back(id);
  // Eight GRAFCET pages or sixteen graphic pages fill their groups, and group 400 refuses even
  // with no children.
  EXPECT_FALSE(place_ajout_groupe(600, pages));
  pages.clear();
  for (int32_t id = 301; id <= 316; ++id) pages.push_back(id);
  EXPECT_FALSE(place_ajout_groupe(300, pages));
  EXPECT_FALSE(place_ajout_groupe(400, {}));
}
