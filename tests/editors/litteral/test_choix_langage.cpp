/*
 * Checks prepare_programme, which sets a slot up as an empty literal or list program from the
 * slot's name, and libelle_apres_choix, which gives the navigator label after the choice. The
 * fixture writes PUMP as the name of slot 3.
 */
#include <gtest/gtest.h>

#include "editors/litteral/choix_langage.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "tests/shell/projet_test.h"

namespace {

class ChoixLangage : public ProjetTest {
 protected:
  void SetUp() override {
    ProjetTest::SetUp();
    platform::put_text(adresse_nom_programme(projet().bloc, 3), taille_nom_page, "PUMP");
  }
};

}  // namespace

TEST_F(ChoixLangage, AnEmptySlotBecomesAnEmptyLiteralProgramWithItsTitleText) {
  page_litterale& p = page_litterale_bloc(projet().bloc, 3);
  // Selection and first-line values are planted so the reset to 0 shows.
  p.debut_selection(7);
  p.premiere_ligne(3);
  prepare_programme(projet().bloc, 3, langage_programme::litteral);
  EXPECT_TRUE(p.est_litteral());
  EXPECT_EQ(p.entete().commentaire(), "LITTERAL");
  EXPECT_EQ(p.entete().label(), "END");
  EXPECT_EQ(p.texte(), "(*** Program PUMP ***)");
  EXPECT_EQ(p.code(), LIGNE_FIN) << "empty until something is stored";
  EXPECT_EQ(p.debut_selection(), 0);
  EXPECT_EQ(p.fin_selection(), 0);
  EXPECT_EQ(p.premiere_ligne(), 0);
  EXPECT_EQ(libelle_apres_choix(projet().bloc, 3, langage_programme::litteral), "PUMP_(ST)");
}

TEST_F(ChoixLangage, AnEmptySlotBecomesAListWithOnlyItsEndLine) {
  // The slot is made literal first, to check that turning it into a list clears the literal
  // marker.
  prepare_programme(projet().bloc, 3, langage_programme::litteral);
  prepare_programme(projet().bloc, 3, langage_programme::liste);
  const ligne_programme& l0 = ligne_bloc(projet().bloc, 3, 0);
  EXPECT_EQ(l0.code(), LIGNE_FIN);
  EXPECT_EQ(l0.commentaire(), "LADDER PUMP");
  EXPECT_EQ(l0.label(), "END");
  EXPECT_FALSE(page_litterale_bloc(projet().bloc, 3).est_litteral());
  // Every line after the first is free, without commentary, and with an empty operand 9.
  for (int j = 1; j < lignes_par_programme; ++j) {
    const ligne_programme& l = ligne_bloc(projet().bloc, 3, j);
    EXPECT_EQ(l.code(), LIGNE_LIBRE) << j;
    EXPECT_EQ(l.commentaire(), "") << j;
    EXPECT_EQ(l.operande_ligne(9).type(), K_VIDE) << j;
  }
  EXPECT_EQ(libelle_apres_choix(projet().bloc, 3, langage_programme::liste), "PUMP_(LD)");
}

TEST_F(ChoixLangage, ALongNameIsCutToTheCommentaryField) {
  platform::put_text(adresse_nom_programme(projet().bloc, 4), taille_nom_page, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
  prepare_programme(projet().bloc, 4, langage_programme::liste);
  // "LADDER " plus the first 22 of the 29 name characters, 29 in all. The literal title below
  // keeps the whole name.
  EXPECT_EQ(ligne_bloc(projet().bloc, 4, 0).commentaire(), "LADDER ABCDEFGHIJKLMNOPQRSTUV");
  prepare_programme(projet().bloc, 4, langage_programme::litteral);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 4).texte(), "(*** Program ABCDEFGHIJKLMNOPQRSTUVWXYZ012 ***)");
}
