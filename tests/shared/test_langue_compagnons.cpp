#include "shared/langue_compagnons.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The simulator's language wins over the system's; without it (a companion
// started alone, or a value it does not know) the system's language counts.
TEST(LangueCompagnons, TheLanguagePassedWinsOverTheSystemsAndTheSystemCountsWithoutIt) {
  struct cas {
    const char* passee;
    bool systeme_francais, francais;
  };
  for (const cas& c : {cas{"fr", false, true}, cas{"fr", true, true}, cas{"en", true, false}, cas{"en", false, false},
                       cas{nullptr, true, true}, cas{nullptr, false, false}, cas{"", true, true}, cas{"de", false, false}}) {
    SCOPED_TRACE(std::string(c.passee ? c.passee : "(absent)") + (c.systeme_francais ? " on French" : " on English"));
    EXPECT_EQ(compagnon_en_francais(c.passee, c.systeme_francais), c.francais);
  }
}

// What the simulator sets is what the companion reads from its environment.
TEST(LangueCompagnons, TheEntryTheSimulatorPassesIsReadFromTheEnvironment) {
  const std::string entree = entree_langue_compagnons("fr");
  EXPECT_EQ(entree, "DOR32_LANGUE=fr");
  ::setenv(variable_langue_compagnons, entree.substr(entree.find('=') + 1).c_str(), 1);
  EXPECT_TRUE(compagnon_en_francais(false));
  ::setenv(variable_langue_compagnons, "en", 1);
  EXPECT_FALSE(compagnon_en_francais(true));
  ::unsetenv(variable_langue_compagnons);
  EXPECT_TRUE(compagnon_en_francais(true));
  EXPECT_FALSE(compagnon_en_francais(false));
}

}  // namespace
