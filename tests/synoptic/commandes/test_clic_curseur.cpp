/*
 * Checks the cursor's clicks. The lower half posts one command, and the upper half holds the
 * cursor, stepping it at its ends and dragging it in the middle. Dragged values wait in the hold
 * until poste_glisse posts the latest one.
 */
#include "tests/synoptic/commandes/file_essai.h"

namespace {

class ClicCurseur : public ClicEssai {
 protected:
  // A cursor 100 x 40 over 0..maxi on integer 21 (or real 0).
  objet_ima_dyn curseur(int32_t valeur, int32_t maxi, bool reelle = false) {
    // Type 409 in mode 3; the maximum is operand 5 and the minimum, operand 2, is 0.
    objet_ima_dyn c = objet_zone(409, 3, 0, 0, 100, 40);
    if (reelle) reel(c, 1, static_cast<float>(valeur));
    else entier(c, 1, valeur);
    reel(c, 2, 0.0f);
    reel(c, 5, static_cast<float>(maxi));
    return c;
  }
};

TEST_F(ClicCurseur, LowerHalfEditsUpperHalfHolds) {
  objet_ima_dyn c = curseur(3, 10);
  // y 30 is in the lower half of the 40-pixel height: one command is posted and nothing is held.
  EXPECT_EQ(clic_run(clic, c, 9, 50, 30, 1), suite_clic::rien);
  EXPECT_EQ(file.liste(), (L{{499, v1, 0}}));
  EXPECT_LT(maintien.lit().objet, 0);
  EXPECT_EQ(clic_run(clic, c, 9, 50, 5, 1), suite_clic::curseur_main);
  EXPECT_EQ(maintien.lit().objet, 9);
  EXPECT_EQ(maintien.lit().pas, 0.0f) << "the middle drags";
  EXPECT_EQ(file.postees.size(), 1u);
}

TEST_F(ClicCurseur, HeldAtItsEndsItStepsEachDisplayPeriodWithinItsRange) {
  objet_ima_dyn c = curseur(8, 10);
  clic_curseur(clic, c, 9, 95, 5, 1);
  EXPECT_EQ(maintien.lit().pas, 1.0f) << "an integer steps by 1 at least";
  for (int k = 0; k < 3; ++k) {
    avance_curseur(clic, c);
    // Feeds the posted value back as the variable's current value so each step starts from the
    // last. That takes 8 to 9, then to 10, then holds at the maximum 10.
    fiche_projet(ENTIER, v1).courante(file.postees.back().valeur);
  }
  EXPECT_EQ(file.liste(), (L{{498, v1, 9}, {498, v1, 10}, {498, v1, 10}}));
  file = {};
  c = curseur(100, 500, true);
  // x 3 is at the left end, so the real cursor steps down, here by 5, from 100 to 95.
  clic_curseur(clic, c, 9, 3, 5, 1);
  EXPECT_EQ(maintien.lit().pas, -5.0f);
  avance_curseur(clic, c);
  EXPECT_FLOAT_EQ(platform::bits_float(file.postees.back().valeur), 95.0f);
  relache_objet(clic);
  avance_curseur(clic, c);
  EXPECT_EQ(file.postees.size(), 1u) << "released: no more steps";
}

TEST_F(ClicCurseur, ADragPostsOnlyItsLatestValue) {
  objet_ima_dyn c = curseur(0, 80);
  clic_curseur(clic, c, 9, 50, 5, 1);
  // Moves from 20 to 60 only record a value in the hold.
  for (int32_t x = 20; x <= 60; x += 5) glisse_curseur(maintien, c, x);
  EXPECT_TRUE(file.postees.empty()) << "the mouse moves post nothing themselves";
  poste_glisse(clic);
  // The second call finds nothing new, so only one command appears.
  poste_glisse(clic);
  EXPECT_EQ(file.liste(), (L{{498, v1, 50}})) << "(60 - 10) x 80 / 80";
  file = {};
  // A ring with no room refuses the value, and the next call posts 20 = (30 - 10) x 80 / 80.
  file.place = 0;
  glisse_curseur(maintien, c, 30);
  poste_glisse(clic);
  file.place = 8;
  poste_glisse(clic);
  EXPECT_EQ(file.liste(), (L{{498, v1, 20}})) << "a refused value waits for the next cycle";
  file = {};
  // x 95 lies within the last tenth, where a drag records nothing. After the release even x 40
  // records nothing.
  glisse_curseur(maintien, c, 95);  // in the stepping tenth: no drag
  relache_objet(clic);
  glisse_curseur(maintien, c, 40);
  poste_glisse(clic);
  EXPECT_TRUE(file.postees.empty());
}

}  // namespace
