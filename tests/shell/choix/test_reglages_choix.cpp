/*
 * Tests small settings helpers: grid words holding a display step in the low byte and a snap step
 * in the high byte, steps and thicknesses typed as text, font words changed field by field through
 * a mask, and the colour-grid cell under a point.
 */
#include <gtest/gtest.h>

#include "enregistrements/couleurs_pages.h"
#include "shell/choix/grille_couleurs.h"
#include "shell/choix/mot_police.h"
#include "shell/choix/reglages_trace.h"

namespace {

TEST(ReglagesTrace, GridStepsWithZeroCountingAsFive) {
  // 0x0A04 gives display 4 from the low byte and snap 10 from the high byte; a zero byte reads as
  // 5.
  struct { uint16_t mot; int affichage, magnetisme; } cas[] = {
      {0x0000, 5, 5}, {0x0008, 8, 8}, {0x0300, 5, 3}, {0x0A04, 4, 10}};
  for (auto c : cas) {
    EXPECT_EQ(pas_affichage_grille(c.mot), c.affichage) << c.mot;
    EXPECT_EQ(pas_magnetisme_grille(c.mot), c.magnetisme) << c.mot;
  }
  EXPECT_EQ(mot_grille(4, 10), 0x0A04);
}

TEST(ReglagesTrace, TypedStepsAndThicknesses) {
  // Empty, zero, negative or non-numeric text gives 1; 12345 gives step 1234, and thicknesses stop
  // at 40.
  struct { const char* texte; int pas, epaisseur; } cas[] = {
      {"", 1, 1}, {"0", 1, 1}, {"7", 7, 7}, {"99", 99, 40}, {"12345", 1234, 40}, {"-3", 1, 1}, {"x", 1, 1}};
  for (auto c : cas) {
    EXPECT_EQ(pas_saisi(c.texte), c.pas) << c.texte;
    EXPECT_EQ(epaisseur_saisie(c.texte), c.epaisseur) << c.texte;
  }
}

TEST(MotPolice, OnlyTheChosenFieldsChange) {
  choix_police c;
  EXPECT_EQ(c.applique(0x1203), 0x1203) << "nothing chosen";
  c.change(POLICE_ALIGNEMENT, 2);
  EXPECT_EQ(c.mot, 0x0200);
  // Only the alignment nibble 0x0F00 is cleared for the chosen value.
  EXPECT_EQ(c.masque, 0xF0FF);
  // Three objects with their own faces and size modes keep them.
  for (uint16_t ancien : {0x0000, 0x1105, 0x1007})
    EXPECT_EQ(c.applique(ancien), (ancien & 0xF0FF) | 0x0200) << ancien;
  c.change(POLICE_FACE, 6);
  c.change(POLICE_ALIGNEMENT, 1);
  EXPECT_EQ(c.mot, 0x0106);
  EXPECT_EQ(c.masque, 0xF000);
  EXPECT_EQ(c.applique(0x1203), 0x1106);
  EXPECT_EQ(champ_de(0x1203, POLICE_FACE), 3);
  EXPECT_EQ(champ_de(0x1203, POLICE_ALIGNEMENT), 2);
  EXPECT_EQ(champ_de(0x1203, POLICE_TAILLE), 1);
}

TEST(GrilleCouleurs, IndexUnderAPoint) {
  demi_palette = 0;
  // Height 220: cells of 50 pixels from 7.
  EXPECT_EQ(pas_case_couleur(220), 50);
  EXPECT_EQ(indice_sous(8, 8, 220), 0);
  EXPECT_EQ(indice_sous(206, 206, 220), 15);
  EXPECT_EQ(indice_sous(57, 8, 220), 1);
  EXPECT_EQ(indice_sous(7, 50, 220), std::nullopt);
  EXPECT_EQ(indice_sous(207, 50, 220), std::nullopt);
  bascule_demi_palette();
  // After the toggle, indices start at 16: (8, 58) is row 1, column 0 of four, so 16 + 4 = 20.
  EXPECT_EQ(indice_sous(8, 58, 220), 20);
  bascule_demi_palette();
  EXPECT_EQ(demi_palette, 0);
}

}  // namespace
