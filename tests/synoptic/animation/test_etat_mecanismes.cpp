/*
 * Drives each mechanism object type through anime and checks what it leaves behind: the ends, the
 * centre, the colours and styles, the outputs it writes, and the erase size it returns. Each case
 * builds an object with objet and sets its inputs with entiers or with setters such as mode and
 * valeur_2. It then calls anime and reads the object's fields, or the project's current integers
 * from premier_entier on. Y inputs come back with their sign turned, so 5 gives ya −5 and a
 * positive Y moves up.
 */
#include "tests/synoptic/animation/objet_essai.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

class EtatMecanismes : public ObjetEssai {};

TEST_F(EtatMecanismes, LineAnimationTypesMoveTheirEnds) {
  // Each row gives a line genre and the ends expected after a move of 10 in X and 5 in Y. Genre 7
  // keeps (0,0)-(100,50), genre 0 shifts both ends and genre 1 only the second. Genre 2 moves the
  // two ends in opposite directions, and the remaining genres move only some of the coordinates.
  struct cas { int32_t genre; int32_t xa, ya, xb, yb; } cas_lignes[] = {
      {0, 10, -5, 110, 45}, {1, 0, 0, 110, 45}, {2, 10, -5, 90, 55}, {3, 10, 0, 110, 45},
      {4, 0, -5, 110, 45},  {5, 10, -5, 90, 45}, {6, 10, -5, 110, 55}, {7, 0, 0, 100, 50},
  };
  for (const cas& k : cas_lignes) {
    objet_ima_dyn c = objet(1200);
    // The inputs are, in order: genre, X move, Y move, line palette index and fill palette index.
    entiers(c, {k.genre, 10, 5, 3, 12});
    EXPECT_EQ(anime(c), 1) << "a cleaning colour redraws the old line";
    EXPECT_EQ(c.xa(), k.xa) << k.genre;
    EXPECT_EQ(c.ya(), k.ya) << k.genre;
    EXPECT_EQ(c.xb(), k.xb) << k.genre;
    EXPECT_EQ(c.yb(), k.yb) << k.genre;
    EXPECT_EQ(c.couleur_trait(), programme().palette[3]);
    EXPECT_EQ(c.couleur_fond(), programme().palette[12]);
  }
  objet_ima_dyn c = objet(1203);
  // With both palette indices at −1, the return is 2 instead of 1, and the line and fill styles
  // become 5 and 7.
  entiers(c, {2, 10, 5, -1, -1});
  EXPECT_EQ(anime(c), 2);
  EXPECT_EQ(c.style_trait(), 5);
  EXPECT_EQ(c.style_fond(), 7);
  // Indices 35 and 40 select palette entries 3 and 8, each 32 lower, so an index past the palette
  // wraps around.
  entiers(c, {0, 0, 0, 35, 40});
  anime(c);
  EXPECT_EQ(c.couleur_trait(), programme().palette[3]);
  EXPECT_EQ(c.couleur_fond(), programme().palette[8]);
}

TEST_F(EtatMecanismes, ConveyorAboutAFixedPoint) {
  // Conveyor from (0,0) to (110,10) with thickness 10 in valeur_2. The inputs 0, 50, 0 leave its
  // ends in place and put the centre at their midpoint, (55,5).
  objet_ima_dyn c = objet(1306, 0, 0, 110, 10);
  c.valeur_2(10);
  entiers(c, {0, 50, 0});
  EXPECT_EQ(anime(c), 10) << "the thickness is the erase mode";
  EXPECT_EQ(c.xa(), 0);
  EXPECT_EQ(c.ya(), 0);
  EXPECT_EQ(c.xb(), 110);
  EXPECT_EQ(c.yb(), 10);
  EXPECT_EQ(c.centre_x(), 55);
  EXPECT_EQ(c.centre_y(), 5);
  c = objet(1306, 0, 0, 110, 10);
  c.valeur_2(10);
  entiers(c, {0, 0, 90});  // standing up about its start
  anime(c);
  EXPECT_EQ(c.centre_x(), 5);
  EXPECT_EQ(c.xb(), 10);
  EXPECT_EQ(c.yb(), -90);
}

TEST_F(EtatMecanismes, GeometricEraseModesThatMeanSomethingElseFill) {
  // A thickness of 0 or 1 is not returned as the erase size; 2 is expected instead.
  for (int epaisseur : {0, 1}) {
    objet_ima_dyn c = objet(1306, 0, 0, 110, 10);
    c.valeur_2(static_cast<float>(epaisseur));
    EXPECT_EQ(anime(c), 2) << "thin conveyor " << epaisseur;
  }
  // A mode-128 crank whose height is 0, 1 or −1 likewise returns 2 rather than its height, which
  // the next case shows is otherwise the return (30).
  for (int hauteur : {0, 1, -1}) {
    objet_ima_dyn c = objet(1350, 0, 0, 100, hauteur);
    c.mode(128);
    EXPECT_EQ(anime(c), 2) << "flat crank " << hauteur;
  }
}

TEST_F(EtatMecanismes, RodAndCrankWritesItsOutputs) {
  objet_ima_dyn c = objet(1350, 0, 0, 100, 30);
  // Bit 0x80 enables the outputs, and 0x100 lets X2 at premier_entier+2 be written, as the later
  // mode-0x80 case shows. With height 30 the crank reaches 15: X1 is 15 at angle 0, and the third
  // output is 15 at angle 90.
  c.mode(0x80 | 0x100 | 0x200);
  entiers(c, {0, 0, 0, 0});
  EXPECT_EQ(anime(c), 30);
  EXPECT_EQ(courante(ENTIER, premier_entier + 1), 15);
  EXPECT_EQ(courante(ENTIER, premier_entier + 2), 35);
  EXPECT_EQ(courante(ENTIER, premier_entier + 3), 0);
  entiers(c, {90, 0, 0, 0});
  anime(c);
  EXPECT_EQ(courante(ENTIER, premier_entier + 1), 0);
  EXPECT_EQ(courante(ENTIER, premier_entier + 3), 15);
  // 15/35 ≈ 0.43, cos(asin) ≈ 0.90 and 0.90 × 35 ≈ 31.6, which is kept as 31, so the result is
  // truncated rather than rounded.
  EXPECT_EQ(courante(ENTIER, premier_entier + 2), 31) << "cos(asin(-15/35)) x 35";
  c.mode(0x80);
  // Only X1 is rewritten here, back to 15; X2 keeps the 99 set just before.
  entiers(c, {0, 99, 99, 99});
  anime(c);
  EXPECT_EQ(courante(ENTIER, premier_entier + 1), 15);
  EXPECT_EQ(courante(ENTIER, premier_entier + 2), 99) << "bit 8 clear: X2 untouched";
  // Mode 0 clears bit 0x80, so anime returns 2 instead of the height, and X1 keeps the 7 just set
  // because nothing was written.
  c.mode(0);
  entiers(c, {0, 7});
  EXPECT_EQ(anime(c), 2);
  EXPECT_EQ(courante(ENTIER, premier_entier + 1), 7);
}

TEST_F(EtatMecanismes, LinkWritesItsLengthOnlyInMode128) {
  objet_ima_dyn c = objet(1351, 0, 0, 30, 0);
  // The link runs from (0,0) to (30,0). A Y input of −40 lifts its end to yb 40, and mode 128
  // writes the length to premier_entier+4: √(30² + 40²) = 50.
  entiers(c, {0, 0, 0, -40, 0});
  c.mode(128);
  anime(c);
  EXPECT_EQ(c.yb(), 40);
  EXPECT_EQ(courante(ENTIER, premier_entier + 4), 50);
  c = objet(1352, 0, 0, 30, 0);
  // In mode 129 the 9 already in the fifth input is left as it is.
  entiers(c, {0, 0, 0, -40, 9});
  c.mode(129);
  anime(c);
  EXPECT_EQ(courante(ENTIER, premier_entier + 4), 9);
}

TEST_F(EtatMecanismes, DistributorsRobotAndRotations) {
  objet_ima_dyn c = objet(1100, 0, 0, 64, 10);
  c.epaisseur(2);
  entiers(c, {1, 0});
  anime(c);
  EXPECT_EQ(c.xa(), 24);  // 64 x 7 / 16 - 4
  c = objet(1101, 0, 0, 64, 10);
  entiers(c, {0, 2});
  anime(c);
  EXPECT_EQ(c.xa(), -44);  // (64 x 11 / 32) x -2
  c = objet(1000);
  // Robot inputs 30 and 15 become valeur_1 30 and valeur_2 45, their sum, and the fourth input, 2,
  // comes back as ya −2.
  entiers(c, {30, 15, 1, 2});
  anime(c);
  EXPECT_FLOAT_EQ(c.valeur_1(), 30.0f);
  EXPECT_FLOAT_EQ(c.valeur_2(), 45.0f);
  EXPECT_EQ(c.ya(), -2);
  c = objet(1304);
  // Rotation type 1304 puts the ends at (1,−2) and (103,46). These are the inputs after 45 added
  // to (0,0) and to (100,50), with Y's sign turned.
  entiers(c, {45, 1, 2, 3, 4});
  anime(c);
  EXPECT_EQ(c.xa(), 1);
  EXPECT_EQ(c.ya(), -2);
  EXPECT_EQ(c.xb(), 103);
  EXPECT_EQ(c.yb(), 46);
}

}  // namespace
