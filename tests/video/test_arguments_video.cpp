/*
 * Tests analyse_arguments. The first argument decides the launch kind. IDV with a record number
 * below 10 attaches to that record. IDV10 and IDV-1 run stand-alone with the argument as the file
 * name, as does any plain name. ID without V, IDV without a number, and numbers below -1 refuse.
 * The arguments that follow are options, a letter and a number: % scale, X, Y, M monitor and P
 * position mode.
 */
#include "video/arguments_video.h"

#include <gtest/gtest.h>

namespace {

// One expected outcome per argument list. mode is mode_position, and echelle is the scale as a
// fraction.
struct cas_arguments {
  const char* nom;
  std::vector<std::string> arguments;
  genre_lancement genre;
  std::string fichier;
  int numero, x, y, moniteur, mode;
  double echelle;
};

TEST(ArgumentsVideo, TheFirstArgumentAttachesOrNamesTheFileAndTheOthersAreOptions) {
  using g = genre_lancement;
  const cas_arguments cas[] = {
      {"no argument: the open dialog", {}, g::sans_argument, "", -1, 0, 0, 1, 0, 1.0},
      {"a record of the block", {"IDV3"}, g::attache, "", 3, 0, 0, 1, 0, 1.0},
      {"options after the record", {"IDV0", "M2"}, g::attache, "", 0, 0, 0, 2, 0, 1.0},
      {"ID without V: another version", {"ID3"}, g::refuse, "", -1, 0, 0, 1, 0, 1.0},
      {"IDV without a record number", {"IDVx"}, g::refuse, "", -1, 0, 0, 1, 0, 1.0},
      {"IDV past the ten records: stand-alone", {"IDV10"}, g::autonome, "IDV10", 10, 0, 0, 1, 0, 1.0},
      {"IDV-1: stand-alone", {"IDV-1", "M2"}, g::autonome, "IDV-1", -1, 0, 0, 2, 0, 1.0},
      {"IDV below -1 ends the viewer", {"IDV-2"}, g::refuse, "", -1, 0, 0, 1, 0, 1.0},
      {"every option", {"clip.avi", "%50", "X10", "Y-20", "M2", "P5"}, g::autonome, "clip.avi", -1, 10, -20, 2, 5, 0.5},
      {"a file named like an option stays a file", {"Movie.avi"}, g::autonome, "Movie.avi", -1, 0, 0, 1, 0, 1.0},
      {"a bad option is ignored, the next one counts", {"clip.avi", "Xabc", "Y7"}, g::autonome, "clip.avi", -1, 0, 7, 1, 0, 1.0},
      {"a real scale", {"clip.avi", "%12.5"}, g::autonome, "clip.avi", -1, 0, 0, 1, 0, 0.125},
      {"a scale of zero is no scale", {"clip.avi", "%0"}, g::autonome, "clip.avi", -1, 0, 0, 1, 0, 1.0},
      {"an unknown letter", {"clip.avi", "Z4", "IDV2"}, g::autonome, "clip.avi", -1, 0, 0, 1, 0, 1.0},
  };
  for (const cas_arguments& c : cas) {
    SCOPED_TRACE(c.nom);
    // The defaults are monitor 1, scale 1.0 and record -1. A percent divides by 100, so %12.5
    // gives 0.125, while %0 keeps 1.0. A bad number skips only its own option. After an unknown
    // letter, even IDV2 changes nothing.
    const arguments_video a = analyse_arguments(c.arguments);
    EXPECT_EQ(a.genre, c.genre);
    EXPECT_EQ(a.fichier, c.fichier);
    EXPECT_EQ(a.numero, c.numero);
    EXPECT_EQ(a.x, c.x);
    EXPECT_EQ(a.y, c.y);
    EXPECT_EQ(a.moniteur, c.moniteur);
    EXPECT_EQ(a.mode_position, c.mode);
    EXPECT_DOUBLE_EQ(a.echelle, c.echelle);
  }
}

}  // namespace
