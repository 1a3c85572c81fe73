/*
 * Checks the property-sheet rules on bare objects. It covers how the three option boxes follow a
 * click and map to and from the option bits, and which sub-kind a type and its used variables give
 * or refuse. It also covers which colours follow the fill colour, which colours mark a variable
 * field and take black text, and how renaming a text edits the dictionary. Every case builds its
 * object through objet below, so each starts from zeroed bytes with a known type, options and
 * mode.
 */
#include "synoptic/proprietes/regles_proprietes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "enregistrements/objet_graphique.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/palette.h"

namespace {

// Builds an object whose listed variables, counted from 1, have type 3 and the rest K_VIDE;
// objet(406, {1, 2}) fills variables 0 and 1. Mode starts at 77, so a mode of 0 after derive_mode
// shows the call wrote it.
objet_graphique objet(int type, std::initializer_list<int> variables_utilisees, int16_t options = 0) {
  objet_graphique o;
  std::memset(o.octets, 0, sizeof o.octets);
  o.type_objet(static_cast<int16_t>(type));
  o.options(options);
  o.mode(77);
  for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
  for (int k : variables_utilisees) o.variable(k - 1).type(3);
  return o;
}

TEST(ReglesProprietes, ForceNeverStaysOnWithoutAnimation) {
  const struct cas {
    cases_options apres_clic;
    case_option cliquee;
    cases_options attendu;
  } table[] = {
      {{false, true, false}, case_option::force, {true, true, false}},     // Force checks Animation
      {{false, true, true}, case_option::animation, {false, false, true}}, // unchecking Animation drops Force
      {{true, false, false}, case_option::force, {true, false, false}},
      {{false, false, true}, case_option::developpeur, {false, false, true}},
      {{true, true, false}, case_option::developpeur, {true, true, false}},
  };
  // Each row gives the boxes as they stand after the click and which box was clicked; a
  // developpeur click leaves the other two as they are.
  for (const cas& c : table) {
    const cases_options r = suit_clic_option(c.apres_clic, c.cliquee);
    EXPECT_EQ(r.animation, c.attendu.animation);
    EXPECT_EQ(r.force, c.attendu.force);
    EXPECT_EQ(r.developpeur, c.attendu.developpeur);
  }
  // The bits are Animation 1, Force 2 and developpeur 4, so 0x105 reads as Animation and
  // developpeur with Force clear, the 0x100 bit playing no part in the boxes.
  EXPECT_EQ(options_des_cases({true, true, true}), 7);
  EXPECT_EQ(options_des_cases({false, false, true}), 4);
  const cases_options c = cases_des_options(0x105);
  EXPECT_TRUE(c.animation);
  EXPECT_FALSE(c.force);
  EXPECT_TRUE(c.developpeur);
}

TEST(ReglesProprietes, SubKindOfTheTypeOrRefusal) {
  const struct cas {
    int type;
    std::initializer_list<int> utilisees;
    int16_t options;
    bool accepte;
    int16_t mode;
    int16_t options_apres;
  } table[] = {
      {409, {}, 1, false, 0, 1},          {409, {1}, 1, true, 3, 1},
      {406, {1}, 0, false, 0, 0},         {406, {1, 2}, 0, true, 2, 0},
      {407, {1}, 0, true, 0, 0},          {408, {}, 0, false, 0, 0},
      {411, {1}, 0, true, 5, 0},          {705, {1}, 0, true, 10, 0},
      {706, {1, 2, 3, 4}, 0, false, 0, 0}, {706, {5}, 0, true, 11, 0}, {707, {5}, 0, true, 11, 0},
      {1350, {2, 4}, 1, true, 640, 1},    {1350, {2, 4}, 0, true, 0, 0}, {1350, {2, 3, 4}, 3, true, 896, 3},
      {1351, {5}, 0, true, 128, 0},       {1352, {1}, 0, true, 0, 0},
      {1504, {1, 2}, 7, true, 4, 7},      {1508, {1, 2}, 0, true, 0, 0},
      {1600, {}, 1, true, 12, 1},         {100, {1, 2}, 3, true, 0, 3},
  };
  // The object's own options come back unchanged in every row; a refused object also has its mode
  // reset from 77 to 0, as in the 406 row with only variable 1 used.
  for (const cas& c : table) {
    objet_graphique o = objet(c.type, c.utilisees, c.options);
    EXPECT_EQ(derive_mode(o), c.accepte) << c.type;
    EXPECT_EQ(o.mode(), c.mode) << c.type;
    EXPECT_EQ(o.options(), c.options_apres) << c.type;
  }
  // A table whose variable 2 is a constant loses Animation, Force and Dev. Only.
  objet_graphique t = objet(1504, {1}, 7);
  // K_CONST_DEC on variable 2, index 1, clears options 7 down to 0 while the object is still
  // accepted with mode 0.
  t.variable(1).type(K_CONST_DEC);
  EXPECT_TRUE(derive_mode(t));
  EXPECT_EQ(t.options(), 0);
  EXPECT_EQ(t.mode(), 0);
}

TEST(ReglesProprietes, UnusedColoursFollowTheFillColour) {
  objet_graphique o = objet(100, {});
  // Colours 1 to 5 get distinct values 0x111111 to 0x555555, so only the one overwritten by the
  // fill colour changes.
  for (int k = 0; k < 5; ++k) o.couleur(k, 0x111111u * static_cast<uint32_t>(k + 1));
  o.couleur_fond(0x00ABCDEF);
  couleurs_suivent_fond(o);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(o.couleur(k), 0x111111u * static_cast<uint32_t>(k + 1));
  EXPECT_EQ(o.couleur(4), 0x00ABCDEFu) << "a valve's colour 5 is not used";
}

TEST(ReglesProprietes, FieldAndLabelColours) {
  operande op{};
  op.type(3);
  EXPECT_EQ(couleur_champ_variable(op), YELLOW);
  op.type(K_CONST_REEL);
  EXPECT_EQ(couleur_champ_variable(op), WHITE);
  op.type(K_VIDE);
  EXPECT_EQ(couleur_champ_variable(op), L_GRAY);
  op.type(60);
  EXPECT_EQ(couleur_champ_variable(op), L_GRAY);
  EXPECT_TRUE(texte_noir_sur(0x0000C0));   // red 192
  EXPECT_TRUE(texte_noir_sur(0x00C000));   // green 192
  EXPECT_FALSE(texte_noir_sur(0xFF0000));  // a pure blue
  // 0x00BFBF has red and green at 191, one short of the 192 of the accepted cases, and is refused
  // black text.
  EXPECT_FALSE(texte_noir_sur(0x00BFBF));
}

TEST(ReglesProprietes, ARenamedTextRenamesTheWordOfTheCurrentLanguage) {
  dictionnaire d;
  d.nombre_langues(2);
  d.nombre_mots(3);
  d.code_langue(0, "FR");
  d.code_langue(1, "EN");
  d.mot(1, 0, u"Valve");
  d.mot(1, 1, u"Pump on");
  d.mot(1, 2, u"Pump on");
  d.mot(0, 1, u"Pump on");
  // EN is language index 1, so only that column is searched; of the two matching entries 1 and 2,
  // entry 1 is the one renamed.
  EXPECT_TRUE(renomme_mot_dictionnaire(702, u"Pump on", u"Pump running", d, "EN"));
  EXPECT_EQ(d.mot(1, 1), u"Pump running");
  EXPECT_EQ(d.mot(1, 2), u"Pump on") << "the first entry only";
  EXPECT_EQ(d.mot(0, 1), u"Pump on") << "other languages keep theirs";
  EXPECT_FALSE(renomme_mot_dictionnaire(701, u"Valve", u"Vanne", d, "EN")) << "a value object";
  EXPECT_FALSE(renomme_mot_dictionnaire(700, u"Valve", u"", d, "EN"));
  EXPECT_FALSE(renomme_mot_dictionnaire(703, u"Valve", u"Vanne", d, "DE"));
  EXPECT_EQ(d.mot(1, 0), u"Valve");
  // Only the first five languages are looked at.
  d.nombre_langues(7);
  d.code_langue(5, "DE");
  d.mot(5, 0, u"Ventil");
  EXPECT_FALSE(renomme_mot_dictionnaire(700, u"Ventil", u"Hahn", d, "DE"));
}

}  // namespace
