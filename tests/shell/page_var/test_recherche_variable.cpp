/*
 * Covers the variable page's search, forcing, selection and row texts, on a project where output 9
 * is MOTOR, bit 9 XMOTER and input 12 MOTXR. cherche_variable scans from a kind and row.
 * force_variable keeps the project's forcing count. etat_page_var tracks clicked rows with an
 * anchor, and texte_ligne builds the strings shown for one row.
 */
#include <gtest/gtest.h>

#include "shell/page_var/etat_page_var.h"
#include "shell/page_var/forcage_page_var.h"
#include "shell/page_var/lignes_page_var.h"
#include "shell/page_var/recherche_variable.h"
#include "shell/projet/projet_ouvert.h"
#include "tests/shell/projet_essai.h"

namespace {

class RecherchePageVar : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    fiche_projet(SORTIE, 9).symbole("MOTOR");
    fiche_projet(BIT, 9).symbole("XMOTER");
    fiche_projet(ENTREE, 12).symbole("MOTXR");
    projet().nombre_forcages = 0;
  }
};

TEST_F(RecherchePageVar, RowsOutsideKindsInsideWithWildcards) {
  // ? matches one character, case is ignored and a match may sit inside a symbol. Each next search
  // starts at the found kind plus one on the same row, so XMOTER on bit 9 follows MOTOR on output
  // 9.
  auto t = cherche_variable("MOT?R", 0, 0);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->genre, SORTIE);
  EXPECT_EQ(t->ligne, 9);
  t = cherche_variable("mot?r", t->genre + 1, t->ligne);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->genre, BIT);
  t = cherche_variable("MOT?R", t->genre + 1, t->ligne);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->genre, ENTREE);
  EXPECT_EQ(t->ligne, 12);
  // Starting at kind 1 on row 12 finds nothing further, and an empty pattern finds nothing.
  EXPECT_FALSE(cherche_variable("MOT?R", 1, 12));
  EXPECT_FALSE(cherche_variable("", 0, 0));
}

TEST_F(RecherchePageVar, ForcedVariablesAndTheirCount) {
  // Forcing integer 25 twice with the last argument true counts once; real 3 forced with it false
  // adds nothing.
  force_variable(ENTIER, 25, true, true);
  force_variable(ENTIER, 25, true, true);
  force_variable(REEL, 3, true, false);
  EXPECT_EQ(projet().nombre_forcages.load(), 1) << "counted while running only, once";
  // F# finds forced rows: from row 0 real 3 comes first, and from row 4 it is integer 25.
  auto t = cherche_variable("F#", 0, 0);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->genre, REEL);
  EXPECT_EQ(t->ligne, 3);
  t = cherche_variable("F#", 0, 4);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->genre, ENTIER);
  EXPECT_EQ(t->ligne, 25);
  force_variable(ENTIER, 25, false, true);
  EXPECT_EQ(projet().nombre_forcages.load(), 0);
  EXPECT_EQ(fiche_projet(ENTIER, 25).forcage(), 0);
}

TEST_F(RecherchePageVar, NextStartsInTheFollowingKind) {
  // depart_suivant moves to the next kind on the same row, and from kind 6 wraps to kind 0 on the
  // next row.
  EXPECT_EQ(depart_suivant(2, 5).genre, 3);
  EXPECT_EQ(depart_suivant(2, 5).ligne, 5);
  EXPECT_EQ(depart_suivant(6, 5).genre, 0);
  EXPECT_EQ(depart_suivant(6, 5).ligne, 6);
}

TEST_F(RecherchePageVar, SelectionAndEnd) {
  etat_page_var e;
  // A click with true extends from anchor 7 to 10, four rows. A plain click selects one row, and a
  // second one on it clears the selection and resets the anchor to -1.
  e.clic_ligne(7, false);
  e.clic_ligne(10, true);
  EXPECT_EQ(e.nombre_selectionnees(), 4);
  EXPECT_EQ(e.premiere_selectionnee(), 7);
  e.clic_ligne(3, false);
  EXPECT_EQ(e.nombre_selectionnees(), 1);
  e.clic_ligne(3, false);
  EXPECT_EQ(e.nombre_selectionnees(), 0);
  EXPECT_EQ(e.ancre, -1);

  // pas_fin gives 0 on an unnamed kind and 13 from row 0 once output 28 is named; integer 20 and
  // bit 4 are reserved rows, integer 21 is not.
  EXPECT_EQ(pas_fin(SORTIE, 0), 0);
  fiche_projet(SORTIE, 28).symbole("FAR");
  EXPECT_EQ(pas_fin(SORTIE, 0), 13);
  EXPECT_EQ(pas_fin(SORTIE, 16), 0);
  EXPECT_TRUE(ligne_reservee(ENTIER, 20));
  EXPECT_FALSE(ligne_reservee(ENTIER, 21));
  EXPECT_TRUE(ligne_reservee(BIT, 4));
}

}  // namespace

namespace {

TEST_F(RecherchePageVar, RowTextsOfAKind) {
  fiche_variable& f = fiche_projet(SORTIE, 20);
  f.format(0);
  f.initiale(1);
  f.forcage(1);
  // Output 20 with the last argument true is labelled 1.4, while false or a bit row shows the row
  // number. Real 2 holding 0x3FC00000, IEEE 754 single precision for 1.5, shows 1.5 under format
  // 3.
  texte_ligne_var t = texte_ligne(SORTIE, 20, true);
  EXPECT_EQ(t.etiquette, "1.4");
  EXPECT_EQ(t.initiale, "1");
  EXPECT_TRUE(t.force);
  EXPECT_EQ(texte_ligne(SORTIE, 20, false).etiquette, "20");
  EXPECT_EQ(texte_ligne(BIT, 20, true).etiquette, "20");
  fiche_projet(REEL, 2).format(3);
  fiche_projet(REEL, 2).courante(0x3FC00000);
  EXPECT_EQ(texte_ligne(REEL, 2, false).courante, "1.5");
  EXPECT_TRUE(texte_ligne(ENTIER, 20, false).reservee);
  EXPECT_FALSE(texte_ligne(ENTIER, 21, false).reservee);
}

}  // namespace
