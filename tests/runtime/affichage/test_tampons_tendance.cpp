/*
 * Checks the trend buffers the run keeps for animated curve objects. Each test lays curve objects
 * into a zeroed project block and lets tendances_depart hand out buffers. It then drives samples
 * by setting variables' current values and calling tendances_echantillonne. The expectations fix
 * the buffer order (by page, then object) and the page -1 that ends the list. They also fix the -1
 * fill of unwritten slots and the wrap of both the buffer list and the sample index.
 */
#include "runtime/affichage/tampons_tendance.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bytes.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/tables_variables.h"
#include "enregistrements/objet_graphique.h"
#include "runtime/run/run_en_cours.h"

namespace {

class TamponsTendance : public ::testing::Test {
 protected:
  // Sizes and zeroes the block, attaches it to the project, then calls tables_vers_projet, in that
  // order, so every test starts from an empty project.
  void SetUp() override {
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    tables_vers_projet();
  }
  void TearDown() override { projet_neuf(); }
  // An animated curve (its flags above 0).
  objet_graphique& courbe(int page, int i, int16_t type) {
    objet_graphique& o = objet_bloc(projet().bloc, page, i);
    o.type_objet(type);
    o.options(1);
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    return o;
  }
  // Binds variable slot k of the object to the project variable of that type and index.
  static void lie(objet_graphique& o, int k, int type, int indice) {
    o.variable(k).type(static_cast<uint8_t>(type));
    o.variable(k).valeur(indice);
  }
  std::vector<uint8_t> bloc;
};

// The object of type 400 on page 0 has no variable bound and takes no buffer, so page 2 comes
// first, page 5 second, and slot 2 ends the list.
TEST_F(TamponsTendance, ATrendSamplesOnlyWhenItsFirstVariableChanges) {
  objet_graphique& c = courbe(2, 7, 1400);
  lie(c, 0, REEL, 1);
  lie(c, 1, ENTIER, 22);
  fiche_projet(REEL, 1).format(3);
  lie(courbe(5, 0, 1405), 0, ENTIER, 3);
  courbe(0, 3, 400);
  tendances_depart(projet().bloc);
  const tampon_tendance& t = run().tampons_tendance->tampons[0];
  EXPECT_EQ(t.page, 2);
  EXPECT_EQ(t.objet, 7);
  EXPECT_EQ(run().tampons_tendance->tampons[1].page, 5);
  EXPECT_EQ(run().tampons_tendance->tampons[2].page, -1) << "the end of the list";

  // Before any sample every slot of the first curve holds -1.
  for (int i = 0; i < echantillons_tendance; ++i) ASSERT_EQ(t.courbes[0][i], -1) << "slot " << i << " never written";

  // The first call samples even though only variable 22 changed: curve 0 records 0 because real 1
  // is still zero, and curve 1 records 5.
  fiche_projet(ENTIER, 22).courante(5);
  tendances_echantillonne();
  EXPECT_EQ(t.index, 1) << "the start of the run is the first sample";
  EXPECT_EQ(t.courbes[0][0], 0);
  EXPECT_EQ(t.courbes[1][0], 5);
  fiche_projet(ENTIER, 22).courante(9);
  tendances_echantillonne();
  EXPECT_EQ(t.index, 1) << "the other variables do not sample";
  // 3.7 stored as float bits is sampled as the integer 3, and after the sample slot 2, the next
  // one, already holds the same 3.
  fiche_projet(REEL, 1).courante(platform::float_bits(3.7f));
  tendances_echantillonne();
  EXPECT_EQ(t.index, 2);
  EXPECT_EQ(t.courbes[0][1], 3) << "a real sampled as an integer";
  EXPECT_EQ(t.courbes[1][1], 9);
  EXPECT_EQ(t.courbes[0][2], 3);
  // Nothing changed since the last call, so the index stays at 2.
  tendances_echantillonne();
  EXPECT_EQ(t.index, 2);
}

TEST_F(TamponsTendance, FiftyCurvesAtMostAndTheIndexWraps) {
  // Sixty curves, 30 on page 0 and 30 on page 1, all bound to integer 21; the 50th (page 1, object
  // 19) fills the last buffer, curves 51 to 60 overwrite slots 0 to 9, and slot 10 keeps page 0,
  // object 10.
  for (int i = 0; i < 60; ++i) lie(courbe(i / 30, i % 30, 1402), 0, ENTIER, 21);
  tendances_depart(projet().bloc);
  EXPECT_EQ(run().tampons_tendance->tampons[nombre_tampons_tendance - 1].page, 1);
  EXPECT_EQ(run().tampons_tendance->tampons[nombre_tampons_tendance - 1].objet, 19);
  EXPECT_EQ(run().tampons_tendance->tampons[0].page, 1) << "the 51st curve takes the first slot again";
  EXPECT_EQ(run().tampons_tendance->tampons[0].objet, 20);
  EXPECT_EQ(run().tampons_tendance->tampons[9].objet, 29);
  EXPECT_EQ(run().tampons_tendance->tampons[10].page, 0);
  // echantillons_tendance + 1 distinct values give that many samples: the index wraps back to 0
  // before the last one, which lands in slot 0 and leaves the index at 1.
  for (int v = 0; v <= echantillons_tendance; ++v) {
    fiche_projet(ENTIER, 21).courante(v);
    tendances_echantillonne();
  }
  EXPECT_EQ(run().tampons_tendance->tampons[0].index, 1);
  EXPECT_EQ(run().tampons_tendance->tampons[0].courbes[0][0], echantillons_tendance);
}

// Only an animated curve whose first variable is an integer or a real takes a
// buffer: a still curve, or one of a bit or of nothing, has no samples to keep.
TEST_F(TamponsTendance, OnlyAnimatedCurvesOfANumberTakeABuffer) {
  struct cas {
    int16_t options;
    int type;
    bool prend;
  };
  // Options 0 and -1 are still curves, and 0x100 is above 0 so it counts as animated; objects are
  // numbered in table order, which gives the expected list 0, 1, 6.
  const cas table[] = {{1, ENTIER, true}, {1, REEL, true}, {0, ENTIER, false}, {-1, REEL, false},
                       {1, BIT, false},   {1, K_VIDE, false}, {0x100, ENTIER, true}};
  int objet = 0;
  for (const cas& c : table) {
    objet_graphique& o = courbe(3, objet++, 1400);
    o.options(c.options);
    // A K_VIDE case is left as courbe cleared it rather than bound.
    if (c.type != K_VIDE) lie(o, 0, c.type, 4);
  }
  tendances_depart(projet().bloc);
  std::vector<int> pris;
  // A buffer with a negative page holds no curve.
  for (const tampon_tendance& t : run().tampons_tendance->tampons)
    if (t.page >= 0) pris.push_back(t.objet);
  EXPECT_EQ(pris, (std::vector<int>{0, 1, 6}));
}

// An App Init request starts every curve again from its first sample, as Run does.
TEST_F(TamponsTendance, AppInitStartsTheCurvesAgain) {
  objet_graphique& c = courbe(0, 0, 1400);
  lie(c, 0, ENTIER, 4);
  lie(c, 1, ENTIER, 5);
  tendances_depart(projet().bloc);
  // Five samples, each changing both variables, bring the index to 5.
  for (int v = 1; v <= 5; ++v) {
    fiche_projet(ENTIER, 4).courante(v);
    fiche_projet(ENTIER, 5).courante(10 * v);
    tendances_echantillonne();
  }
  const tampon_tendance& t = run().tampons_tendance->tampons[0];
  ASSERT_EQ(t.index, 5);
  // The reset puts the index back to 0 and refills the first curve with -1, leaves 0 in the second
  // curve's first slot, and keeps the page.
  tendances_recommencent();
  EXPECT_EQ(t.index, 0);
  for (int i = 0; i < echantillons_tendance; ++i) ASSERT_EQ(t.courbes[0][i], -1) << i;
  EXPECT_EQ(t.courbes[1][0], 0);
  EXPECT_EQ(t.page, 0) << "the buffer stays the curve's";
  // The next change is sampled into slot 0 again.
  fiche_projet(ENTIER, 4).courante(7);
  tendances_echantillonne();
  EXPECT_EQ(t.index, 1);
  EXPECT_EQ(t.courbes[0][0], 7);
}

}  // namespace
