/*
 * Checks the valve, three-way valve, pump, motor and actuator types. It covers the fill colour
 * each picks from its state, the percentage and position a three-way valve derives from a timer,
 * and the mode a pump takes from its command input. It also checks the ends moved by position
 * inputs. Each case builds a fresh object, loads integer inputs with entiers and calls anime,
 * which returns 2 for every type here except the three-way valve.
 */
#include "synoptic/animation/etat_objet.h"

#include "tests/synoptic/animation/objet_essai.h"

namespace {

class EtatVannes : public ObjetEssai {};

TEST_F(EtatVannes, ValveColourFollowsSensorsControlsAndPulse) {
  // The state is V1 + 2·V2 + 4·V3 + 8·V4 and picks the colour. In states 5, 7 and 10 the pulse
  // input changes the result.
  struct cas { int32_t v1, v2, v3, v4, impulsion; int couleur; } cas_vannes[] = {
      {0, 0, 0, 0, 0, 4}, {1, 0, 0, 0, 0, 2}, {0, 1, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 3},
      {0, 1, 1, 0, 0, 1},                      // state 6
      {1, 0, 1, 0, 1, 1}, {1, 0, 1, 0, 0, 3},  // state 5 with and without pulse
      {1, 1, 1, 0, 1, 1}, {1, 1, 1, 0, 0, 3},  // state 7
      {1, 0, 0, 1, 0, 2},                      // state 9
      {0, 1, 0, 1, 1, 2}, {0, 1, 0, 1, 0, 3},  // state 10
      {1, 1, 0, 1, 0x100, 3},                  // state 11: only the low byte of PULSE counts
      {0, 0, 1, 1, 1, 4},                      // state 12
      {-1, 0, 0, 0, 1, 4},                     // negative: outside 0..11 unsigned
  };
  for (const cas& k : cas_vannes) {
    for (int16_t t : {100, 103}) {
      objet_ima_dyn c = objet(t);
      entiers(c, {k.v1, k.v2, k.v3, k.v4, k.impulsion});
      EXPECT_EQ(anime(c), 2);
      EXPECT_EQ(c.couleur_fond(), couleur(k.couleur))
          << "type " << t << " state " << k.v1 + 2 * k.v2 + 4 * k.v3 + 8 * k.v4 << " pulse " << k.impulsion;
    }
  }
}

TEST_F(EtatVannes, ThreeWayValvePositionAndEraseByPercentage) {
  // The percentage is timer / maximum × 100, clamped at 100 but not at the bottom (−20 stays). The
  // position steps up at 5, 35, 65 and 95 percent. The returned erase size is 35 for positions 0
  // and 1 and grows by 30 per position after that: 65, 95, 125.
  struct cas { int32_t minuterie, maximum; int position, efface; float pourcent; } cas_3v[] = {
      {4, 100, 0, 35, 4.0f},   {5, 100, 1, 35, 5.0f},     {34, 100, 1, 35, 34.0f},
      {35, 100, 2, 65, 35.0f}, {64, 100, 2, 65, 64.0f},   {65, 100, 3, 95, 65.0f},
      {95, 100, 4, 125, 95.0f}, {100, 100, 4, 125, 100.0f}, {500, 100, 4, 125, 100.0f},
      {7, 0, 4, 125, 100.0f},  // no maximum: taken as 1
      {-20, 100, 0, 35, -20.0f},
  };
  for (const cas& k : cas_3v) {
    objet_ima_dyn c = objet(104, 10, 20, 60, 40);
    // Inputs 2 and 3 move the object 3 in X and 7 up, so (10,20)-(60,40) gives xa 13, ya 13 and yb
    // 33.
    entiers(c, {k.minuterie, 3, 7, 0, k.maximum});
    EXPECT_EQ(anime(c), k.efface) << k.minuterie;
    EXPECT_FLOAT_EQ(c.valeur_1(), k.pourcent) << k.minuterie;
    EXPECT_FLOAT_EQ(c.valeur_2(), static_cast<float>(k.position)) << k.minuterie;
    EXPECT_EQ(c.xa(), 13);
    EXPECT_EQ(c.ya(), 13) << "VERTICAL moves up";
    EXPECT_EQ(c.yb(), 33);
  }
}

TEST_F(EtatVannes, PumpsAndMotorsReadSignedLowBytesAndTakeTheirCommandMode) {
  // Each input counts only by its low byte read as signed. 0x101 is 1 and 0x200 is 0, so that row
  // matches (1,0), and 0xFF is −1.
  struct cas { int32_t v1, v2; int couleur; } cas_pompes[] = {
      {0, 0, 2}, {1, 0, 1}, {0, 1, 3}, {1, 1, 3}, {0x101, 0x200, 1}, {0xFF, 1, 1},  // -1 + 2 = 1
  };
  for (const cas& k : cas_pompes)
    for (int16_t t : {200, 204, 500, 502}) {
      objet_ima_dyn c = objet(t);
      c.mode(7);
      // Inputs 3 and 4 place the first end at (−4,−6), and input 5, 21, replaces the mode 7.
      entiers(c, {k.v1, k.v2, -4, 6, 21});
      EXPECT_EQ(anime(c), 2);
      EXPECT_EQ(c.couleur_fond(), couleur(k.couleur)) << t << " " << k.v1 << "," << k.v2;
      EXPECT_EQ(c.mode(), 21);
      EXPECT_EQ(c.xa(), -4);
      EXPECT_EQ(c.ya(), -6);
    }
  objet_ima_dyn c = objet(200);
  c.mode(7);
  EXPECT_EQ(anime(c), 2);
  EXPECT_EQ(c.mode(), 0) << "an empty Cmd Mode gives mode 0";
}

TEST_F(EtatVannes, ActuatorPercentageIsNegatedWhileGoingBack) {
  objet_ima_dyn c = objet(800);
  entiers(c, {30, 0, 0, 0, 60});
  // The previous value 10 is below the current 30, so the actuator goes forward and 30/60 stays
  // +50. With 40 as the previous value it goes back, and the same 50 turns negative.
  fiche_projet(ENTIER, premier_entier).precedente(10);
  EXPECT_EQ(anime(c), 2);
  EXPECT_FLOAT_EQ(c.valeur_1(), 50.0f);
  fiche_projet(ENTIER, premier_entier).precedente(40);
  c = objet(801);
  entiers(c, {30, 5, 2, 0, 60});
  anime(c);
  EXPECT_FLOAT_EQ(c.valeur_1(), -50.0f);
  EXPECT_EQ(c.xa(), 5);
  EXPECT_EQ(c.ya(), -2);
}

}  // namespace
