#include "shell/projet/projet_ouvert.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using horloge = std::chrono::steady_clock;

// During the session's end a wait takes what is left of the deadline, rounded
// down so that it never ends past it, and only tries once the deadline has passed.
TEST(AttenteBornee, AWaitOfTheEndTakesNoMoreThanWhatIsLeftOfItsDeadline) {
  const horloge::time_point t0{};
  const struct {
    const char* cas;
    std::chrono::milliseconds voulue;
    horloge::duration reste;
    std::chrono::milliseconds attendue;
  } cas[] = {
      {"more than the wait is left", 1000ms, 9s, 1000ms},
      {"less is left", 1000ms, 300ms, 300ms},
      {"a part of a ms is not waited", 1000ms, 300ms + 700us, 300ms},
      {"nothing is left", 1000ms, 0ms, 0ms},
      {"the deadline has passed", 1000ms, -50ms, 0ms},
  };
  for (const auto& c : cas) EXPECT_EQ(attente_bornee(c.voulue, t0 + c.reste, t0), c.attendue) << c.cas;
}

TEST(AttenteBornee, AWaitIsWholeBeforeTheEndAndOnlyTriesPastItsDeadline) {
  projet_neuf();
  EXPECT_EQ(attente_bornee(1000ms), 1000ms);
  EXPECT_FALSE(echeance_fin_passee());
  fixe_echeance_fin(horloge::now() - 1s);
  EXPECT_EQ(attente_bornee(1000ms), 0ms);
  EXPECT_TRUE(echeance_fin_passee());
  projet_neuf();
}

}  // namespace
