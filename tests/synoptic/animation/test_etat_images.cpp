/*
 * Tests etat_objet on image-like copies: fill colour, moving and scaled images, bitmaps, GIF
 * frames, and the video and faceplate hooks. Each test builds a copy with objet(), links its
 * variables to integers, reals or bits, runs anime and checks the returned code, the corners and
 * the stored values. The context state is 1 unless a test changes it.
 */
#include "tests/synoptic/animation/objet_essai.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

class EtatImages : public ObjetEssai {};

TEST_F(EtatImages, FillModeAndColour) {
  objet_ima_dyn c = objet(1500);
  // V1 = 4, V2 = 10 and V3 empty. The fill takes palette colour 4, returns -1, asks for a page
  // copy and stores -1.0 in valeur_1.
  entiers(c, {4, 10});
  c.variable(2).type(K_VIDE);
  EXPECT_EQ(anime(c), -1);
  EXPECT_TRUE(contexte.copie_page_due);
  EXPECT_EQ(c.couleur_fond(), programme().palette[4]);
  EXPECT_FLOAT_EQ(c.valeur_1(), -1.0f);
  contexte.copie_page_due = false;
  entiers(c, {12, 3, 5, 2, 4});  // ((12 - 5) % 4) + 2 = 5
  EXPECT_EQ(anime(c), 0);
  EXPECT_FALSE(contexte.copie_page_due);
  EXPECT_EQ(c.couleur_fond(), programme().palette[5]);
  c.couleur_fond(0x99);
  entiers(c, {12, 3, 5, 2, 0});
  anime(c);
  EXPECT_EQ(c.couleur_fond(), 0x99u) << "a modulo of 0 leaves the colour";
  entiers(c, {4, 3, 5, 2, 4});
  anime(c);
  EXPECT_EQ(c.couleur_fond(), 0x99u) << "below the offset";
}

TEST_F(EtatImages, ImageRatioMoveAndRotation) {
  objet_ima_dyn c = objet(1503, 0, 0, 100, 40);
  // The reals 5.7 and 3.2 shift x by 5 and y by -3, keeping the width 100. ya and yb then move 10
  // inwards each. V4 = 5 goes to valeur_1 and V5 = 90 to valeur_2.
  reel(c, 1, 5.7f);
  reel(c, 2, 3.2f);
  entier(c, 3, 100 * 10000 + 50);
  entier(c, 4, 5);
  reel(c, 5, 90.0f);
  EXPECT_EQ(anime(c), -2);
  EXPECT_EQ(c.xa(), 5);
  EXPECT_EQ(c.xb(), 105);
  EXPECT_EQ(c.ya(), -3 + 10);
  EXPECT_EQ(c.yb(), 37 - 10);
  EXPECT_FLOAT_EQ(c.valeur_1(), 5.0f);
  EXPECT_FLOAT_EQ(c.valeur_2(), 90.0f);
  c = objet(1503, 0, 0, 100, 40);
  // V3 = 10001 collapses the far corner to (0, 0).
  entier(c, 3, 10001);
  anime(c);
  EXPECT_EQ(c.xb(), 0);
  EXPECT_EQ(c.yb(), 0);
  // In state 0 with empty variables, the far corner becomes (10, 10).
  contexte.etat = static_cast<etat_run>(0);
  c = objet(1503, 0, 0, 100, 40);
  anime(c);
  EXPECT_EQ(c.xb(), 10);
  EXPECT_EQ(c.yb(), 10);
}

TEST_F(EtatImages, BitmapAnimatesOnlyInTheRunningStates) {
  objet_ima_dyn c = objet(1501, 0, 0, 100, 40);
  // In running state 1, the bitmap returns -2, stores V1 in valeur_1 and moves x to 35..85 while y
  // stays 0.
  entiers(c, {1, 10, 0, 50, 100});
  EXPECT_EQ(anime(c), -2);
  EXPECT_FLOAT_EQ(c.valeur_1(), 1.0f);
  EXPECT_EQ(c.xa(), 35);
  EXPECT_EQ(c.xb(), 85);
  EXPECT_EQ(c.ya(), 0);
  // In the editing, finished-task and stop-requested states the bitmap is not moved.
  for (etat_run e : {etat_run::edition, etat_run::tache_finie, etat_run::arret_demande}) {
    contexte.etat = e;
    c = objet(1501, 0, 0, 100, 40);
    entiers(c, {1, 10, 0, 50, 100});
    anime(c);
    EXPECT_EQ(c.xa(), 0) << numero(e);
  }
}

TEST_F(EtatImages, GifFrameFromItsVariableWhileStopped) {
  objet_ima_dyn c = objet(1507);
  // V2 = 0 takes frame V4 = 6 into valeur_1 and mode V5 = 12, and the call returns 0.
  entiers(c, {0, 0, 0, 6, 12});
  EXPECT_EQ(anime(c), 0);
  EXPECT_FLOAT_EQ(c.valeur_1(), 6.0f);
  EXPECT_EQ(c.mode(), 12);
  c.decalage_x(3);
  c.valeur_1(2.0f);
  // V2 = 1 returns 2 and keeps the frame counter already stored.
  entiers(c, {0, 1, 0, 6, 12});
  EXPECT_EQ(anime(c), 2);
  EXPECT_FLOAT_EQ(c.valeur_1(), 2.0f) << "running: the cycle's frame counter stays";
}

TEST_F(EtatImages, ViewersAndFaceplatesGoThroughTheirHooks) {
  int videos = 0, boites = 0;
  // Counts the calls of both hooks.
  contexte.video = [&](objet_ima_dyn&) { ++videos; };
  contexte.rafraichit_boite = [&](objet_ima_dyn&) { ++boites; };
  objet_ima_dyn c = objet(1510);
  EXPECT_EQ(anime(c), 0);
  c = objet(1600);
  EXPECT_EQ(anime(c), 0);
  // In state 1, the video hook is called for 1510 but the faceplate 1600 is not refreshed. In
  // state 3 it is refreshed once.
  contexte.etat = static_cast<etat_run>(3);
  anime(c);
  EXPECT_EQ(videos, 1);
  EXPECT_EQ(boites, 1) << "faceplates refresh only while running";
  c = objet(1511);
  entiers(c, {0, 0, 0, 4, 5});
  // Type 1511 with V4 = 4 and V5 = 5 moves the corner to (4, -5) and returns 2.
  EXPECT_EQ(anime(c), 2);
  EXPECT_EQ(c.xa(), 4);
  EXPECT_EQ(c.ya(), -5);
  // Types 50, 60 and 1205 return 2, and 1504 and 1509 return 0. None of these moves the corner.
  for (int16_t t : {50, 60, 1205, 1504, 1509}) {
    c = objet(t);
    EXPECT_EQ(anime(c), t >= 1504 ? 0 : 2) << t;
    EXPECT_EQ(c.xa(), 0);
  }
}

}  // namespace
