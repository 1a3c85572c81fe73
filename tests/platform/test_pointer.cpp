/*
 * Checks moving and reading the pointer through the X display server. A test server provides the
 * display, or the first test is skipped, and with DISPLAY unset both calls fail.
 */
#include "platform/pointer.h"

#include <gtest/gtest.h>

#include "tests/serveur_x_essai.h"
#include "tests/shell/variable_gardee.h"

// The pointer is asked of the display server: moved there, it is read back there.
TEST(Pointer, ReadAndMovedThroughTheDisplayServer) {
  serveur_x_essai x;
  if (!x.pret()) GTEST_SKIP() << "no Xvfb here";
  int32_t px = -1, py = -1;
  ASSERT_TRUE(platform::move_pointer(420, 33));
  ASSERT_TRUE(platform::pointer_position(px, py));
  EXPECT_EQ(px, 420);
  EXPECT_EQ(py, 33);
  ASSERT_TRUE(platform::move_pointer(7, 700));
  ASSERT_TRUE(platform::pointer_position(px, py));
  EXPECT_EQ(px, 7);
  EXPECT_EQ(py, 700);
}

TEST(Pointer, WithoutADisplayNothingIsAnswered) {
  variable_gardee affichage("DISPLAY");
  ::unsetenv("DISPLAY");
  int32_t px = 0, py = 0;
  // With DISPLAY unset both calls return false, and the output values are not checked.
  EXPECT_FALSE(platform::pointer_position(px, py));
  EXPECT_FALSE(platform::move_pointer(1, 1));
}
