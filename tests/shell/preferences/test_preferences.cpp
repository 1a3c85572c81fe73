/*
 * Tests the range check, storage and display format of preferences known by their tree item ids,
 * and how the two switches and custom colours reach the project header and palette.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/preferences/preferences.h"
#include "enregistrements/entete_projet.h"
#include "shell/demarrage/programme_en_cours.h"

TEST(Preferences, EditedValuesOutOfRangeAreRefused) {
  struct cas {
    int32_t id;
    int valeur;
    bool acceptee;
  };
  // Edge values show the bounds: 2208 takes 1 to 9, 2107 up to 31, 2202 up to 14, 2209 from 1,
  // 2501 up to 1 and 2601 from 0. Items 2200, 2302 and 2401 refuse even 1.
  const cas table[] = {
      {2208, 10, false}, {2208, 9, true},   {2208, 1, true},   {2208, 0, false},  {2107, 31, true},
      {2107, 32, false}, {2209, 1, true},   {2209, 0, false},  {2501, 1, true},   {2501, 2, false},
      {2601, 0, true},   {2601, -1, false}, {2202, 15, false}, {2202, 14, true},  {2102, 31, true},
      {2106, 32, false}, {2207, 0, true},   {2200, 1, false},  {2302, 1, false},  {2401, 1, false},
  };
  for (const cas& c : table) EXPECT_EQ(valeur_preference_acceptee(c.id, c.valeur), c.acceptee) << c.id << "=" << c.valeur;
}

TEST(Preferences, BothCommentItemsShareOneColour) {
  preferences_utilisateur p;
  // Items 2106 and 2202 share couleur_commentaires, so a value set through one reads back through
  // the other. 15 is out of range for 2202 and changes nothing.
  EXPECT_TRUE(modifie_preference(p, 2106, 7, nullptr));
  EXPECT_EQ(p.couleur_commentaires, 7);
  EXPECT_EQ(*nombre_preference(p, 2202), 7);
  EXPECT_FALSE(modifie_preference(p, 2202, 15, nullptr));
  EXPECT_EQ(p.couleur_commentaires, 7);
}

TEST(Preferences, TheTwoSwitchesGoIntoTheProjectHeader) {
  std::vector<uint8_t> bloc(taille_bloc_projet, 0);
  preferences_utilisateur p;
  // Switches 2501 and 2601 are stored at header bytes 44 and 45, and an out-of-range 3 leaves byte
  // 45 alone.
  EXPECT_TRUE(modifie_preference(p, 2501, 1, bloc.data()));
  EXPECT_TRUE(modifie_preference(p, 2601, 1, bloc.data()));
  EXPECT_EQ(bloc[44], 1);
  EXPECT_EQ(bloc[45], 1);
  EXPECT_FALSE(modifie_preference(p, 2601, 3, bloc.data()));
  EXPECT_EQ(bloc[45], 1);
  // Custom colour 2 goes into palette slot 18 and into the header's custom colour 2.
  modifie_couleur_perso(2, 0x123456, bloc.data());
  EXPECT_EQ(programme().palette[18], 0x123456u);
  EXPECT_EQ(entete(bloc.data()).couleur_perso(2), 0x123456u);
}

TEST(Preferences, FormatsOfTheLeaves) {
  EXPECT_EQ(format_de(2102), format_preference::nombre);
  EXPECT_EQ(format_de(2601), format_preference::nombre);
  EXPECT_EQ(format_de(2305), format_preference::chaine);
  EXPECT_EQ(format_de(2416), format_preference::couleur_perso);
  EXPECT_EQ(format_de(2304), format_preference::aucun);
}
