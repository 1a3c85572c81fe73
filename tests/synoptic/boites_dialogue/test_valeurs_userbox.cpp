/*
 * Checks how a prepared control turns the object's operand values into its shown text, state and
 * colour, and how the visibility and enabling rules read an operand. The fixture's prepare runs
 * the chain in its required order: operand types, operand values, prepare_controle for the limits,
 * then calcule_valeur with the object's colours. Each test compares the control's text and colour
 * with the colour the test object gives for a selector.
 */
#include "synoptic/boites_dialogue/valeurs_userbox.h"

#include "tests/synoptic/animation/objet_essai.h"

namespace {

class ValeursUserbox : public ObjetEssai {
 protected:
  // Each control gets four texts and selectors 0 to 3. Visibility and enabling use no operand and
  // value 1, which regle_etat treats as met.
  controle_prepare controle(int16_t genre, const char* minimum, const char* maximum, int16_t op1 = 0, int16_t op2 = -1) {
    controle_prepare c;
    c.d.genre = genre;
    c.d.textes = {"zero", "one", "two", "three"};
    c.d.selecteurs = {0, 1, 2, 3};
    c.d.operande_visible = c.d.operande_actif = -1;
    c.d.valeur_visible = c.d.valeur_actif = 1;
    c.d.operande_1 = op1;
    c.d.operande_2 = op2;
    c.d.minimum = minimum;
    c.d.maximum = maximum;
    return c;
  }
  // Types must be known before values are read, and the control must be prepared before its value
  // is computed. The operand set lives in the fixture so tests can also call regle_etat on it.
  void prepare(const objet_ima_dyn& o, controle_prepare& c) {
    types_operandes(o, operandes);
    lit_operandes(o, operandes);
    prepare_controle(c, operandes);
    calcule_valeur(c, operandes, couleurs_objet(o));
  }
  operandes_userbox operandes;
};

TEST_F(ValeursUserbox, ARealValueShowsWithTheMinimumsDecimalsInTheColourOfItsRange) {
  objet_ima_dyn o = objet(1600);
  controle_prepare c = controle(CTRL_TEXTE_VALEUR, "0.00", "100.00");
  const struct cas {
    float v;
    const char* texte;
    int couleur;
  } table[] = {{42.5f, "42.50", 2}, {-1.0f, "-1.00", 1}, {150.0f, "150.00", 3}, {100.0f, "100.00", 2}, {0.0f, "0.00", 2}};
  for (const cas& k : table) {
    reel(o, 1, k.v);
    prepare(o, c);
    EXPECT_EQ(c.format, "%1.2f");
    EXPECT_TRUE(c.reel());
    EXPECT_EQ(c.texte, k.texte);
    EXPECT_EQ(c.couleur, couleur(k.couleur)) << k.v;
  }
}

TEST_F(ValeursUserbox, OnAnIntegerOperandTheSameControlShowsIntegersOn32Bits) {
  objet_ima_dyn o = objet(1600);
  entier(o, 1, 40000);
  controle_prepare c = controle(CTRL_TEXTE_VALEUR, "0.00", "100000");
  prepare(o, c);
  EXPECT_FALSE(c.reel()) << "\"0.00\" reads as 0 for an integer operand";
  EXPECT_EQ(c.minimum, 0);
  EXPECT_EQ(c.texte, "40000");
  EXPECT_EQ(c.couleur, couleur(2));
  // The expected 70000001 combines 70000000 with 1 exactly, which a float's 24-bit mantissa could
  // not hold.
  entier(o, 1, 70000000);
  entier(o, 2, 1);
  c.d.operande_2 = 1;
  prepare(o, c);
  EXPECT_EQ(c.texte, "70000001") << "no 16-bit or float rounding";
}

TEST_F(ValeursUserbox, TwoBooleansPickOneOfTheFourTexts) {
  objet_ima_dyn o = objet(1600);
  controle_prepare c = controle(CTRL_TEXTE, "0", "0", 0, 1);
  const char* textes[] = {"zero", "one", "two", "three"};
  // Bit 1 gives the low bit and bit 2 the high bit of the state s, which picks texts[s] and colour
  // s + 1.
  for (int s = 0; s < 4; ++s) {
    bit(o, 1, s & 1);
    bit(o, 2, s >> 1);
    prepare(o, c);
    EXPECT_EQ(c.courante, s);
    EXPECT_EQ(c.texte, textes[s]);
    EXPECT_EQ(c.couleur, couleur(s + 1));
  }
  // Without operands the state is the minimum; a negative one names no text.
  c = controle(CTRL_TEXTE, "2", "0", -1, -1);
  // Here the minimum text 2 is the state, so it names the text two.
  prepare(o, c);
  EXPECT_EQ(c.texte, "two");
  c = controle(CTRL_TEXTE, "-1", "0", -1, -1);
  prepare(o, c);
  EXPECT_EQ(c.texte, "");
  EXPECT_EQ(c.couleur, couleur(5)) << "the background";
}

TEST_F(ValeursUserbox, TheStateOfTwoLargeIntegersWrapsOn32Bits) {
  // The state is operand 1 plus twice operand 2, wrapping on 32 bits: 2147483647 + 2 gives
  // -2147483647, and so does 1 + 2 x 1073741824.
  controle_prepare c = controle(CTRL_TEXTE, "0", "0", 0, 1);
  operandes.types = {OPER_ENTIER, OPER_ENTIER, OPER_AUTRE, OPER_AUTRE, OPER_AUTRE};
  operandes.entiers = {2147483647, 1, 0, 0, 0};
  prepare_controle(c, operandes);
  calcule_valeur(c, operandes, couleurs_userbox{});
  EXPECT_EQ(c.courante, -2147483647);
  EXPECT_EQ(c.texte, "") << "a negative state names no text";
  operandes.entiers = {1, 1073741824, 0, 0, 0};
  calcule_valeur(c, operandes, couleurs_userbox{});
  EXPECT_EQ(c.courante, -2147483647);
}

TEST_F(ValeursUserbox, VisibilityAndEnabling) {
  objet_ima_dyn o = objet(1600);
  // Object integer 3 is operand 2, the one the rules below read.
  entier(o, 3, 0);
  types_operandes(o, operandes);
  lit_operandes(o, operandes);
  // Without an operand: value 1 qualifies, any other does not.
  EXPECT_TRUE(regle_etat(-1, 1, operandes));
  EXPECT_FALSE(regle_etat(-1, 0, operandes));
  EXPECT_FALSE(regle_etat(-1, 2, operandes));
  // With an operand: its value, or 2 always.
  EXPECT_TRUE(regle_etat(2, 0, operandes));
  EXPECT_FALSE(regle_etat(2, 1, operandes));
  entier(o, 3, 2);
  lit_operandes(o, operandes);
  EXPECT_TRUE(regle_etat(2, 1, operandes));

  // A disabled value control takes selector 3, a disabled text control the background.
  reel(o, 1, 50.0f);
  // Disabled through valeur_actif 0 with no operand, the value control takes colour 4 while the
  // text control below takes colour 5.
  controle_prepare v = controle(CTRL_TEXTE_VALEUR, "0.0", "100.0");
  v.d.valeur_actif = 0;
  prepare(o, v);
  EXPECT_EQ(v.couleur, couleur(4));
  controle_prepare t = controle(CTRL_TEXTE, "1", "0", -1, -1);
  t.d.valeur_actif = 0;
  prepare(o, t);
  EXPECT_EQ(t.couleur, couleur(5));
}

TEST_F(ValeursUserbox, ListTextsLongerThanOneCharacter) {
  controle_userbox c;
  c.textes = {"A", "BB", "", "CCC"};
  // Only BB and CCC, with two and three characters, count; the single-character and empty texts do
  // not.
  EXPECT_EQ(textes_de_liste(c), (std::array<bool, 4>{false, true, false, true}));
}

}  // namespace
