/*
 * Checks that flag changes made while a FloatFlagsGuard lives are undone when it ends, so raised
 * and cleared flags return to the caller's overflow.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "platform/float_flags_guard.h"

TEST(FloatFlagsGuard, WorkInsideLeavesTheCallersFlagsAsTheyWere) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_OVERFLOW);
  {
    const platform::FloatFlagsGuard garde;
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO);
    std::feclearexcept(FE_OVERFLOW);
  }
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_OVERFLOW);
  std::feclearexcept(FE_ALL_EXCEPT);
}
