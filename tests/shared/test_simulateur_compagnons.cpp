#include "shared/simulateur_compagnons.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/process.h"

namespace {

// What the simulator passes is what the companion reads back; anything else
// names no simulator, as for a companion started by hand.
TEST(SimulateurCompagnons, TheProcessTheSimulatorPassesIsReadBackAndNothingElseNamesOne) {
  const std::vector<std::string> env = environnement_compagnons("fr");
  const std::string moi = std::to_string(platform::current_process_id());
  EXPECT_EQ(env, (std::vector<std::string>{"DOR32_LANGUE=fr", "DOR32_SIMULATEUR=" + moi}));
  ::setenv(variable_simulateur_compagnons, moi.c_str(), 1);
  EXPECT_EQ(simulateur_lanceur(), platform::current_process_id());
  ::unsetenv(variable_simulateur_compagnons);
  EXPECT_EQ(simulateur_lanceur(), 0);
  for (const char* v : {"", "abc", "12x", " 12", "-5", "0", "1", "99999999999"}) EXPECT_EQ(simulateur_lanceur(v), 0) << v;
  EXPECT_EQ(simulateur_lanceur("4321"), 4321);
}

}  // namespace
