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
  void SetUp() override {
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    tables_vers_projet();
  }
  void TearDown() override { projet_neuf(); }
  objet_graphique& courbe(int page, int i, int16_t type) {
    objet_graphique& o = objet_bloc(projet().bloc, page, i);
    o.type_objet(type);
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    return o;
  }
  static void lie(objet_graphique& o, int k, int type, int indice) {
    o.variable(k).type(static_cast<uint8_t>(type));
    o.variable(k).valeur(indice);
  }
  std::vector<uint8_t> bloc;
};

TEST_F(TamponsTendance, ATrendSamplesOnlyWhenItsFirstVariableChanges) {
  objet_graphique& c = courbe(2, 7, 1400);
  lie(c, 0, REEL, 1);
  lie(c, 1, ENTIER, 22);
  fiche_projet(REEL, 1).format(3);
  courbe(5, 0, 1405);
  courbe(0, 3, 400);
  tendances_depart(projet().bloc);
  const tampon_tendance& t = run().tampons_tendance->tampons[0];
  EXPECT_EQ(t.page, 2);
  EXPECT_EQ(t.objet, 7);
  EXPECT_EQ(run().tampons_tendance->tampons[1].page, 5);
  EXPECT_EQ(run().tampons_tendance->tampons[2].page, -1) << "the end of the list";

  for (int i = 0; i < echantillons_tendance; ++i) ASSERT_EQ(t.courbes[0][i], -1) << "slot " << i << " never written";

  fiche_projet(ENTIER, 22).courante(5);
  tendances_echantillonne();
  EXPECT_EQ(t.index, 1) << "the start of the run is the first sample";
  EXPECT_EQ(t.courbes[0][0], 0);
  EXPECT_EQ(t.courbes[1][0], 5);
  fiche_projet(ENTIER, 22).courante(9);
  tendances_echantillonne();
  EXPECT_EQ(t.index, 1) << "the other variables do not sample";
  fiche_projet(REEL, 1).courante(platform::float_bits(3.7f));
  tendances_echantillonne();
  EXPECT_EQ(t.index, 2);
  EXPECT_EQ(t.courbes[0][1], 3) << "a real sampled as an integer";
  EXPECT_EQ(t.courbes[1][1], 9);
  EXPECT_EQ(t.courbes[0][2], 3);
  tendances_echantillonne();
  EXPECT_EQ(t.index, 2);
}

TEST_F(TamponsTendance, FiftyCurvesAtMostAndTheIndexWraps) {
  for (int i = 0; i < 60; ++i) lie(courbe(i / 30, i % 30, 1402), 0, ENTIER, 21);
  tendances_depart(projet().bloc);
  EXPECT_EQ(run().tampons_tendance->tampons[nombre_tampons_tendance - 1].page, 1);
  for (int v = 0; v <= echantillons_tendance; ++v) {
    fiche_projet(ENTIER, 21).courante(v);
    tendances_echantillonne();
  }
  EXPECT_EQ(run().tampons_tendance->tampons[0].index, 1);
  EXPECT_EQ(run().tampons_tendance->tampons[0].courbes[0][0], echantillons_tendance);
}

}  // namespace
