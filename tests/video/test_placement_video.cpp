/*
 * Checks how a video window is placed on the monitors. `table_ecrans_video` builds a table of work
 * areas from a list of monitors, which can be empty or too long. `calcule_position` turns that
 * table, a `reglage_place` and a video size into the window's rectangle. `decalage_ecran` clamps
 * an offset, and `legende_video` formats the window caption.
 */
#include "video/placement_video.h"

#include <gtest/gtest.h>

namespace {

// The primary monitor's work area leaves a 40-pixel panel; the second stands to its right.
ecrans_video deux_ecrans() {
  // Each entry gives x, y, width, height and a primary flag. The expected rectangles below take
  // the first work area as 1920 x 1040 and start the second at x 1920.
  return table_ecrans_video({{0, 0, 1920, 1040, true}, {1920, 0, 1280, 1024, false}});
}

TEST(PlacementVideo, EachModePutsTheWindowOnTheWorkAreaOfItsMonitor) {
  const ecrans_video e = deux_ecrans();
  const platform::VideoSize video{640, 360};
  struct cas {
    const char* nom;
    reglage_place r;
    // Each row gives monitor, mode, x and y offsets and scale. Centred at half scale: 640 x 360
    // becomes 320 x 180, at x (1920-320)/2 = 800 and y (1040-180)/2 = 430. Bottom-right on monitor
    // 2: x 1920+1280-640 = 2560, y 1024-360 = 664.
    rect_video attendu;
  } table[] = {
      {"0: top-left at the offsets", {1, 0, 15, 25, 1.0}, {15, 25, 640, 360}},
      {"1: top-left", {1, 1, 0, 0, 1.0}, {0, 0, 640, 360}},
      {"2: top-right", {1, 2, 0, 0, 1.0}, {1280, 0, 640, 360}},
      {"3: bottom-left", {1, 3, 0, 0, 1.0}, {0, 680, 640, 360}},
      {"4: bottom-right", {1, 4, 0, 0, 1.0}, {1280, 680, 640, 360}},
      {"5: centred", {1, 5, 0, 0, 1.0}, {640, 340, 640, 360}},
      {"6: the whole work area", {1, 6, 0, 0, 1.0}, {0, 0, 1920, 1040}},
      {"7: top centre", {1, 7, 0, 0, 1.0}, {640, 0, 640, 360}},
      {"8: bottom centre", {1, 8, 0, 0, 1.0}, {640, 680, 640, 360}},
      {"half scale, centred", {1, 5, 0, 0, 0.5}, {800, 430, 320, 180}},
      {"second monitor, bottom-right", {2, 4, 0, 0, 1.0}, {1920 + 640, 664, 640, 360}},
      {"monitor 3 of 2 is monitor 2", {3, 1, 0, 0, 1.0}, {1920, 0, 640, 360}},
      {"monitor 0 is monitor 1", {0, 1, 0, 0, 1.0}, {0, 0, 640, 360}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(calcule_position(e, c.r, video), c.attendu);
  }
}

TEST(PlacementVideo, TheMonitorTableKeepsFiveMonitorsPrimaryFirst) {
  // An empty list still yields one monitor.
  EXPECT_EQ(table_ecrans_video({}).nombre, 1) << "no monitor listed: one of 1280 x 1024";
  EXPECT_EQ(table_ecrans_video({}).zones[0].largeur, 1280);
  const ecrans_video e = deux_ecrans();
  EXPECT_EQ(e.nombre, 2);
  // `borne` keeps a monitor number within 1..`nombre`.
  EXPECT_EQ(e.borne(3), 2);
  EXPECT_EQ(e.borne(-4), 1);
  std::vector<platform::Monitor> sept(7, platform::Monitor{0, 0, 800, 600, false});
  EXPECT_EQ(table_ecrans_video(sept).nombre, 5);
}

TEST(PlacementVideo, OffsetsStayWithinTheMonitorInModeZeroOnly) {
  // The arguments are offset, mode and monitor width. In mode 0 an offset of 2000 on a 1920-wide
  // monitor comes back as 80; any other mode gives 0.
  EXPECT_EQ(decalage_ecran(2000, 0, 1920), 80);
  EXPECT_EQ(decalage_ecran(2000, 4, 1920), 0);
  EXPECT_EQ(decalage_ecran(2000, 0, 0), 0) << "a monitor without width";
}

TEST(PlacementVideo, TheCaptionSaysFileRecordScaleMonitorAndMode) {
  EXPECT_EQ(legende_video("clip.avi", 2, 1.0, 1, 2, 0), "clip.avi[2] 100% M=1/2 P=0 V12.5");
  // A scale of 0.505 prints as 50%.
  EXPECT_EQ(legende_video("/films/a.avi", -1, 0.505, 2, 2, 5), "/films/a.avi[-1] 50% M=2/2 P=5 V12.5");
}

}  // namespace
