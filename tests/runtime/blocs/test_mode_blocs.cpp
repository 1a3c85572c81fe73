/*
 * Checks sature against a table of value, limit and result, negative limits included, then that
 * MODE_SANS_SATURATION lets 50 through; mode_blocs is set back to 0 afterwards.
 */
#include <gtest/gtest.h>

#include "runtime/blocs/mode_blocs.h"
#include "runtime/run/run_en_cours.h"

namespace {

TEST(ModeBlocs, SatureSymetrique) {
  run().mode_blocs = 0;
  struct cas {
    float x, limite, attendu;
  } cas_[] = {{5, 3, 3}, {-5, 3, -3}, {2, 3, 2}, {4, 0, 0}, {0, 0, 0}, {1, -5, -5}, {-1, -5, 5}};
  for (const cas& c : cas_) EXPECT_EQ(sature(c.x, c.limite), c.attendu) << c.x << " " << c.limite;
  run().mode_blocs = MODE_SANS_SATURATION;
  EXPECT_EQ(sature(50, 3), 50);
  run().mode_blocs = 0;
}

}  // namespace
