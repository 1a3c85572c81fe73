/*
 * Tests geometrie_objet. It reads object i of a page from the block in contexte_rendu and fills a
 * copy with the drawn corners and a normalised zone (left, top, right, bottom), shifted by the
 * view's scroll and scaled by its zoom. For animated objects it calls the anime_objet hook of
 * liaisons_rendu, so the zone follows the animation. The fixture gives each test a fresh block,
 * and TearDown puts the project back in edit state.
 */
#include "synoptic/rendu/geometrie_objet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "shell/projet/projet_ouvert.h"
#include "synoptic/animation/etat_objet.h"
#include "enregistrements/types_objets.h"

namespace {

struct geometrie : ::testing::Test {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  contexte_rendu ctx;
  void SetUp() override { ctx.bloc = bloc.get(); }
  void TearDown() override { projet().etat = etat_run::edition; }
  // Zeroes the record before setting its type and corners so that no earlier content shows, and
  // marks all five variables empty.
  objet_graphique& objet(int page, int i, int type, int xa, int ya, int xb, int yb) {
    objet_graphique& o = objet_bloc(bloc.get(), page, i);
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(static_cast<int16_t>(type));
    o.xa(xa), o.ya(ya), o.xb(xb), o.yb(yb);
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    return o;
  }
  objet_ima_dyn place(int page, int i, vue_geometrie v = {}) {
    objet_ima_dyn c{};
    geometrie_objet(ctx, v, page, i, c);
    return c;
  }
};

void zone(const objet_ima_dyn& c, int g, int h, int d, int b) {
  EXPECT_EQ(c.zone(0), g);
  EXPECT_EQ(c.zone(1), h);
  EXPECT_EQ(c.zone(2), d);
  EXPECT_EQ(c.zone(3), b);
}

}  // namespace

TEST_F(geometrie, ScrollAndZoomOfThePageWindowOrNoneWithoutIt) {
  objet(2, 7, OBJ_PUMP_T1, 300, 40, 100, 90);
  // Normalised: xa 300 and xb 100 give left 100 and right 300.
  zone(place(2, 7), 100, 40, 300, 90);
  vue_geometrie v;
  v.defilement_x = 50;
  const objet_ima_dyn c = place(2, 7, v);
  // A scroll of 50 moves x 100..300 to 50..250, and point A, stored at 300, is drawn at 250.
  zone(c, 50, 40, 250, 90);
  EXPECT_EQ(c.xa(), 250) << "point A as drawn";
  EXPECT_EQ(c.yb(), 90);
  v.echelle = 0.5f;
  v.zoom_100 = false;
  // The scroll of 50 still holds, and scale 0.5 divides after it: (100 - 50) / 0.5 = 100 and (300
  // - 50) / 0.5 = 500, while y 40 and 90 double to 80 and 180.
  zone(place(2, 7, v), 100, 80, 500, 180);
  EXPECT_EQ(place(2, 7).valeur_1(), 50.0f) << "the edit preview value";
}

TEST_F(geometrie, ConveyorsAndActuatorsByTheirOwnRules) {
  objet(0, 0, OBJ_CONVEYOR_XY, 10, 10, 210, 12);
  zone(place(0, 0), 10, 10, 210, 12);
  objet(0, 1, OBJ_CONVEYOR_XY, 10, 10, 12, 90);  // upright: the width is the diameter
  zone(place(0, 1), 10, 10, 12, 90);
  objet(0, 2, OBJ_ACTUATOR_TB, 0, 0, 20, 100);
  zone(place(0, 2), 0, 0, 20, 100);
  ctx.etat = etat_run::en_marche;
  objet_ima_dyn c = place(0, 2);
  EXPECT_EQ(c.zone(1), 24) << "a still actuator's preview value 50";
  // Animated, the rod reaches as far as its position (V1 of V5 percent).
  liaisons_rendu().anime_objet = ([](objet_ima_dyn& copie, const contexte_rendu& r) {
    contexte_animation a;
    a.etat = r.etat;
    return etat_objet(a, copie);
  });
  objet_graphique& verin = objet_bloc(bloc.get(), 0, 2);
  verin.options(objet_graphique::anime);
  for (int k : {0, 4}) {
    verin.variable(k).type(K_CONST_DEC);
    verin.variable(k).masque(T_INT);
  }
  verin.variable(4).valeur(100);
  verin.variable(0).valeur(0);
  // With V5 at 100, position 0 puts the top at 49 and position 100 puts it at -1, so the zone
  // reaches further as the rod extends.
  EXPECT_EQ(place(0, 2).zone(1), 49);
  verin.variable(0).valeur(100);
  EXPECT_EQ(place(0, 2).zone(1), -1);
  // The hook is global, so it is cleared for the tests that follow.
  liaisons_rendu().anime_objet = nullptr;
}

TEST_F(geometrie, AnOutsidePageOrObjectLeavesTheBufferAlone) {
  objet_ima_dyn c{};
  c.zone(0, 77);
  // Page 16 and object 128 are both rejected before anything is written, so the copy keeps its 77.
  geometrie_objet(ctx, {}, 16, 0, c);
  geometrie_objet(ctx, {}, 0, 128, c);
  EXPECT_EQ(c.zone(0), 77);
}
