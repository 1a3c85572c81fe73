/*
 * Checks that reprend_voies maps an old recording onto a new list of watched variables by symbol:
 * the first channel with the symbol gives the descriptor, unmatched symbols are reported, and
 * records of every channel with that symbol are kept.
 */
#include <gtest/gtest.h>

#include "runtime/horodatage/reprise_voies.h"

namespace {

contenu_hvs ancien(std::initializer_list<const char*> symboles, std::initializer_list<uint8_t> voies_enreg) {
  contenu_hvs c;
  for (const char* s : symboles) {
    c.voies.emplace_back();
    c.voies.back().symbole(s);
    // The colour holds the channel's 1-based position, so the test can tell which old descriptor
    // was chosen.
    c.voies.back().couleur(static_cast<uint32_t>(c.voies.size()));
  }
  uint32_t t = 0;
  for (uint8_t v : voies_enreg) {
    c.enregistrements.emplace_back();
    c.enregistrements.back().voie(v);
    c.enregistrements.back().temps(++t);
  }
  return c;
}

TEST(RepriseVoies, DuplicateAndEmptySymbols) {
  // Channels: X, (empty), X, Y; records 0 1 2 3 2 0.
  const contenu_hvs c = ancien({"X", "", "X", "Y"}, {0, 1, 2, 3, 2, 0});
  const std::vector<variable_surveillee> liste{{3, 0, "", 0, 0}, {3, 1, "X", 0, 0}};
  const reprise_voies r = reprend_voies(c, liste);
  EXPECT_FALSE(r.anciennes[0]);  // an empty symbol matches nothing
  ASSERT_TRUE(r.anciennes[1]);
  EXPECT_EQ(r.anciennes[1]->couleur(), 1u);  // the first X's descriptor
  EXPECT_EQ(r.supprimees, (std::vector<std::string>{"", "Y"}));
  ASSERT_EQ(r.gardes.size(), 4u);
  // The records of both X channels (times 1, 3, 5, 6) are kept, renumbered to X's place in the new
  // list.
  for (const auto& e : r.gardes) EXPECT_EQ(e.voie(), 1);
  EXPECT_EQ(r.gardes[0].temps(), 1u);
  EXPECT_EQ(r.gardes[1].temps(), 3u);
  EXPECT_EQ(r.gardes[3].temps(), 6u);
}

}  // namespace
