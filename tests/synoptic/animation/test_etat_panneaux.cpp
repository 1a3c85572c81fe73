/*
 * Checks the colour, value and position that anime gives panel, text, tank, list and mobile types
 * from their real, integer and bit inputs. Each case sets inputs with reel, entier, bit or entiers
 * and calls anime, sometimes again after changing one input. It then compares couleur_fond or
 * couleur_trait with couleur(n), and checks valeur_1 and the ends. A threshold colour is numbered
 * 1 to 4 by the first of minimum, threshold 1, threshold 2 and maximum that lies strictly above
 * the value, and is 5 when none does. The last case watches the floating-point status flags around
 * a zero maximum.
 */
#include <cfenv>

#include "tests/synoptic/animation/objet_essai.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

class EtatPanneaux : public ObjetEssai {};

TEST_F(EtatPanneaux, ValueColourIsTheFirstThresholdAboveTheValue) {
  // Traced: V 10 is not above threshold 10, so 20 wins and gives colour 3. V 30 has nothing above
  // it and gives 5, and V −1 is below the minimum and gives 1.
  struct cas { float v, mini, s1, s2, maxi; int couleur; } cas_seuils[] = {
      {5, 0, 10, 20, 30, 2},  {-1, 0, 10, 20, 30, 1}, {10, 0, 10, 20, 30, 3}, {29.9f, 0, 10, 20, 30, 4},
      {30, 0, 10, 20, 30, 5}, {20, 0, 40, 10, 30, 2},  // unsorted: the first above wins
  };
  for (const cas& k : cas_seuils)
    for (int16_t t : {407, 409, 701, 705}) {
      objet_ima_dyn c = objet(t);
      reel(c, 1, k.v); reel(c, 2, k.mini); reel(c, 3, k.s1); reel(c, 4, k.s2); reel(c, 5, k.maxi);
      EXPECT_EQ(anime(c), 2);
      EXPECT_EQ(c.couleur_fond(), couleur(k.couleur)) << t << " V=" << k.v;
      EXPECT_FLOAT_EQ(c.valeur_1(), k.v);
    }
}

TEST_F(EtatPanneaux, TankLevelIsAPercentageOfItsMaximum) {
  objet_ima_dyn c = objet(600);
  // The thresholds are compared with the percentage, not the raw value. 50 of 200 is 25%, first
  // below 40 (colour 3), whereas a raw 50 would first fall below 60 (colour 4).
  reel(c, 1, 50); reel(c, 2, 20); reel(c, 3, 40); reel(c, 4, 60); reel(c, 5, 200);
  EXPECT_EQ(anime(c), 2);
  EXPECT_FLOAT_EQ(c.valeur_1(), 25.0f);
  EXPECT_EQ(c.couleur_fond(), couleur(3));
  // 500 of 200 is clamped to 100%, above every threshold, which gives colour 5.
  reel(c, 1, 500);
  anime(c);
  EXPECT_FLOAT_EQ(c.valeur_1(), 100.0f);
  EXPECT_EQ(c.couleur_fond(), couleur(5));
}

TEST_F(EtatPanneaux, TwoStateObjectsPickColourStatePlusOne) {
  // garde_mode marks the types whose mode stays 2; the others take the fifth input, 20, as their
  // mode. trait marks 702, which colours its line rather than its fill.
  struct cas { int16_t type; bool trait; bool garde_mode; } cas_types[] = {
      {300, false, false}, {404, false, false}, {410, false, false}, {405, false, true},
      {406, false, true},  {702, true, false},  {703, false, false},
  };
  for (const cas& k : cas_types)
    for (int s = 0; s < 4; ++s) {
      objet_ima_dyn c = objet(k.type);
      c.mode(2);
      // The state s is bit 1 plus twice bit 2, and the expected colour is couleur(s+1). Inputs 3
      // and 4 move the second end to (105,45), with Y's sign turned.
      bit(c, 1, s & 1);
      bit(c, 2, s >> 1);
      entier(c, 3, 5);
      entier(c, 4, 5);
      entier(c, 5, 20);
      EXPECT_EQ(anime(c), 2);
      EXPECT_EQ(k.trait ? c.couleur_trait() : c.couleur_fond(), couleur(s + 1)) << k.type << " state " << s;
      EXPECT_EQ(c.mode(), k.garde_mode ? 2 : 20) << k.type;
      EXPECT_EQ(c.xb(), 105);
      EXPECT_EQ(c.yb(), 45);
    }
  // A state outside 1..5 names no colour.
  objet_ima_dyn c = objet(400);
  // Type 400 reads its state from an integer, and a state of 7 leaves the fill at the value it had
  // before anime.
  entiers(c, {7, 0});
  anime(c);
  EXPECT_EQ(c.couleur_fond(), 0xABCDEFu);
}

TEST_F(EtatPanneaux, LineAndFillColoursOfTexts) {
  objet_ima_dyn c = objet(700);
  bit(c, 1, 1);
  bit(c, 2, 0);
  anime(c);
  EXPECT_EQ(c.couleur_trait(), couleur(2));
  EXPECT_EQ(c.couleur_fond(), couleur(3));
  c = objet(704);
  // Palette index 33 gives entry 1, again 32 lower, while a V1 of 0x100 keeps only its low byte,
  // 0.
  entiers(c, {0x100, 33});
  anime(c);
  EXPECT_EQ(c.couleur_fond(), programme().palette[1]);
  EXPECT_FLOAT_EQ(c.valeur_1(), 0.0f) << "only the low byte of V1 counts";
  entiers(c, {1, -3});
  c.couleur_fond(0x123);
  anime(c);
  EXPECT_EQ(c.couleur_fond(), 0x123u) << "a negative palette index leaves the colour";
  EXPECT_FLOAT_EQ(c.valeur_1(), 1.0f);
}

TEST_F(EtatPanneaux, BarGraphAndCurvesKeepTheirValueBitsAndAtLeastOnePart) {
  // The integer 77 survives in valeur_1_entiere, and a part count of 0.5 is raised to 1.
  objet_ima_dyn c = objet(411);
  entier(c, 1, 77);
  reel(c, 3, 0.5f);
  EXPECT_EQ(anime(c), 2);
  EXPECT_EQ(c.valeur_1_entiere(), 77);
  EXPECT_FLOAT_EQ(c.valeur_2(), 1.0f);
  c = objet(1402);
  reel(c, 1, 2.5f);
  reel(c, 5, 8.0f);
  // The curve type returns 0, so nothing is erased, and it keeps V1 and the fifth input as
  // valeur_1 and valeur_2.
  EXPECT_EQ(anime(c), 0);
  EXPECT_FLOAT_EQ(c.valeur_1(), 2.5f);
  EXPECT_FLOAT_EQ(c.valeur_2(), 8.0f);
}

TEST_F(EtatPanneaux, ListBoxesEraseNothingWhileTheirListIsOpen) {
  objet_ima_dyn c = objet(706);
  // The fifth input, 3, becomes valeur_1.
  entiers(c, {0, 9, 0, 0, 3});
  EXPECT_EQ(anime(c), 2);
  EXPECT_EQ(c.couleur_fond(), couleur(5)) << "the background index stops at 4";
  EXPECT_FLOAT_EQ(c.valeur_1(), 3.0f);
  // With a list open on the object, anime returns 0. A negative index afterwards leaves the line
  // colour at the 0x42 set by hand.
  contexte.liste_sur_objet = true;
  c = objet(707);
  entiers(c, {0, 7, 0, 0, 3});
  EXPECT_EQ(anime(c), 0);
  EXPECT_EQ(c.couleur_trait(), couleur(3));
  entiers(c, {0, -1});
  c.couleur_trait(0x42);
  anime(c);
  EXPECT_EQ(c.couleur_trait(), 0x42u);
}

TEST_F(EtatPanneaux, MobileHeightColourByIntegerOrRealComputation) {
  objet_ima_dyn c = objet(900);
  // valeur_1 is the third input over the fifth, as a percentage: 30/60 gives 50 here and 45/60
  // gives 75 below. The first two inputs place the first end at (10,−20).
  entiers(c, {10, 20, 30, 40, 60});
  EXPECT_EQ(anime(c), 2);
  EXPECT_FLOAT_EQ(c.valeur_1(), 50.0f);
  EXPECT_EQ(c.couleur_fond(), couleur(1));
  EXPECT_EQ(c.xa(), 10);
  EXPECT_EQ(c.ya(), -20);
  c = objet(906);
  entier(c, 3, 45, 15);  // mask 15: delivered as a real
  entier(c, 4, 40, 15);
  entier(c, 5, 60, 15);
  anime(c);
  EXPECT_FLOAT_EQ(c.valeur_1(), 75.0f);
  EXPECT_EQ(c.couleur_fond(), couleur(2));
  entier(c, 3, 60, 15);
  anime(c);
  EXPECT_EQ(c.couleur_fond(), couleur(3));
}

TEST_F(EtatPanneaux, TiltedTankVolumeColourAndRotationCentre) {
  objet_ima_dyn c = objet(606, 0, 0, 100, 50);
  reel(c, 1, 50);
  reel(c, 5, 100);
  // Input 4 packs two offsets around 1000. 10050997 decodes to +5 and −3, which moves the centre
  // from the middle, (50,25), to (55,22).
  entier(c, 4, (1000 + 5) * 10000 + (1000 - 3));
  EXPECT_EQ(anime(c), 2);
  EXPECT_EQ(c.couleur_fond(), couleur(3));
  EXPECT_EQ(c.centre_x(), 55);
  EXPECT_EQ(c.centre_y(), 22);
  reel(c, 5, 0);  // no maximum
  anime(c);
  EXPECT_EQ(c.couleur_fond(), couleur(5)) << "50 / 0 is above every level";
}

}  // namespace

namespace {

TEST_F(EtatPanneaux, ADivisionByAZeroMaximumLeavesNoFloatingPointFlag) {
  // The flags are cleared first so that the check sees only flags raised by anime on a zero
  // maximum.
  std::feclearexcept(FE_ALL_EXCEPT);
  objet_ima_dyn c = objet(606);
  reel(c, 1, 50);
  reel(c, 5, 0);
  anime(c);
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID), 0);
}

}  // namespace
