/*
 * Checks the table helpers: value classes, cell and symbol grids, bar scaling and the text of a
 * cell value.
 */
#include "synoptic/dessin/geometrie_tableaux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(GeometrieTableaux, ClassesStopAtTheFirstThresholdNotReached) {
  // The class is 1 plus the number of thresholds reached. Reaching a threshold exactly counts, so
  // 10 gives 2 and 90 gives 4, while 89.9 stays at 3.
  for (auto [v, k] : {std::pair{5.0, 1}, {10.0, 2}, {60.0, 3}, {90.0, 4}, {89.9, 3}})
    EXPECT_EQ(classe_valeur(v, {10, 50, 90}), k) << v;
  EXPECT_EQ(classe_valeur(0, {1, 2}), 1);
  EXPECT_EQ(classe_valeur(2, {1, 2}), 3);
}

TEST(GeometrieTableaux, CellsInARowOrAColumn) {
  // A wide box becomes a row: 100 / 4 = 25 per cell, stepping only in x. A tall box becomes a
  // column stepping in y.
  grille_cellules r = grille_valeurs({0, 0, 100, 20}, 4);
  EXPECT_EQ(r.largeur, 25);
  EXPECT_EQ(r.hauteur, 20);
  EXPECT_EQ(r.pas_x, 25);
  EXPECT_EQ(r.pas_y, 0);
  grille_cellules c = grille_valeurs({0, 0, 20, 100}, 4);
  EXPECT_EQ(c.largeur, 20);
  EXPECT_EQ(c.hauteur, 25);
  EXPECT_EQ(c.pas_y, 25);
  // B left of A: the column keeps to the object's side of A.
  EXPECT_EQ(grille_valeurs({20, 0, 0, 100}, 4).largeur, -20);

  // Three symbols across 300 give a step of 100. Each symbol ends 3 pixels short of its step and
  // takes the upper half (20 of 40), and the value sits below it.
  grille_symboles l = grille_symboles_tableau(300, 40, 3, false);
  EXPECT_EQ(l.pas_x, 100);
  EXPECT_EQ(l.symbole.droite, 97);
  EXPECT_EQ(l.symbole.bas, 20);
  EXPECT_EQ(l.valeur.haut, 20);
  grille_symboles k = grille_symboles_tableau(150, 100, 3, false);
  // 100 / 3 truncates to a step of 33. The last argument moves the value's left edge from 112 to
  // 135.
  EXPECT_EQ(k.pas_y, 33);
  EXPECT_EQ(k.valeur.gauche, 112);
  EXPECT_EQ(grille_symboles_tableau(150, 100, 3, true).valeur.gauche, 135);
}

TEST(GeometrieTableaux, BarsFromTheZeroLine) {
  echelle_barres e = echelle_tableau(100, -100);
  // On a 100..-100 scale the zero line is halfway down 100 pixels, and -50 gives a bar of -25.
  // borne_barre clamps to the scale's ends.
  EXPECT_EQ(ligne_zero(e, 100), 50);
  EXPECT_EQ(longueur_barre(borne_barre(-50, e), e, 100), -25);
  EXPECT_EQ(borne_barre(150, e), 100);
  EXPECT_EQ(borne_barre(-150, e), -100);
  echelle_barres t = echelle_tableau(100, 0);
  // On a 0..100 scale, 0 and 20 fall in fifth 0, 40 in fifth 1, and so on up to 100 in fifth 4.
  int attendu[] = {0, 0, 1, 2, 3, 4};
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(cinquieme_barre(20.0 * i, t), attendu[i]) << i;
  // Equal ends or no number: no bar, no division.
  for (echelle_barres z : {echelle_tableau(5, 5), echelle_tableau(std::nanf(""), 0)}) {
    EXPECT_FALSE(z.valide());
    EXPECT_EQ(ligne_zero(z, 100), 0);
    EXPECT_EQ(longueur_barre(50, z, 100), 0);
    EXPECT_EQ(cinquieme_barre(50, z), 0);
  }
  // The count truncates, so 3.9 gives 3. An infinite count gives 0.
  EXPECT_EQ(nombre_elements(3.9), 3);
  EXPECT_EQ(nombre_elements(std::numeric_limits<double>::infinity()), 0) << "no defined count, nothing drawn";
}

TEST(GeometrieTableaux, CellValuesTruncateTheirIntegerForms) {
  // Integer formats take the truncated value: 59.95 gives 59 and -2.95 gives -2. The base picks
  // decimal, hexadecimal (255 as FF) or a binary digit string (5 as 00000101).
  EXPECT_EQ(texte_cellule("%04d", 10, 59.95), "0059");
  EXPECT_EQ(texte_cellule("%04d", 10, -2.95), "-002");
  EXPECT_EQ(texte_cellule("%02X", 16, 255.9), "FF");
  EXPECT_EQ(texte_cellule("00000000", 2, 5.9), "00000101");
  // A floating format is not truncated first, so 59.95 rounds to 60.0.
  EXPECT_EQ(texte_cellule("%4.1f", 0, 59.95), "60.0");
  // An integer with one implied decimal.
  EXPECT_EQ(texte_cellule("%4.1f", -1, 1234), "123.4");
}

}  // namespace
