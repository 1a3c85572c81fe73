/*
 * Checks the printing code that turns project data into pages of draw records. It covers variable
 * addresses, named-variable listings, the instruction lists of a slot and literal text. Each test
 * fills the fixture's project block, with symbols through fiche_projet and program lines through
 * ligne_bloc, then calls a listing function with the fixed frame. The returned pages are searched
 * with three helpers: texte finds a text record by its string, trace looks for a record with exact
 * end points, and textes counts text records. Positions are checked in multiples of the pitch p
 * and in fractions of the page width W.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "enregistrements/entete_projet.h"
#include "enregistrements/ligne_programme.h"
#include "shell/impression/listings.h"
#include "tests/shell/projet_essai.h"

namespace {

using genre = trace_listing::genre_trace;

// A page of 1100 x 780 units and a text 18 high: the pitch is 28.
constexpr cadre_listing cadre{1100, 780, 18};
// 28 is the text height 18 plus 10, the (h + 10) of the page-break rules below.
constexpr int p = 28;

// Gives the first text record with that exact string, so with duplicate strings on a page only the
// earliest is checked.
std::optional<trace_listing> texte(const page_listing& page, const std::string& t) {
  for (const trace_listing& x : page)
    if (x.genre == genre::texte && x.texte == t) return x;
  return std::nullopt;
}

// The end points must match in order, so the tests give each segment in the direction it is drawn,
// as the rail going up at 191.
bool trace(const page_listing& page, genre g, int x1, int y1, int x2, int y2) {
  return std::any_of(page.begin(), page.end(), [&](const trace_listing& x) {
    return x.genre == g && x.x1 == x1 && x.y1 == y1 && x.x2 == x2 && x.y2 == y2;
  });
}

// Counts text records only; the header and the drawn lines and boxes are not counted.
int textes(const page_listing& page) {
  return static_cast<int>(std::count_if(page.begin(), page.end(), [](const trace_listing& x) { return x.genre == genre::texte; }));
}

class Listings : public ProjetEssai {
 protected:
  // A variable whose symbol is empty is left out of the listing, which 129 relies on.
  void nomme(int type, int indice, const char* symbole) { fiche_projet(type, indice).symbole(symbole); }
  ligne_programme& ligne(int slot, int i) { return ligne_bloc(bloc.data(), slot, i); }
  // Builds an operand pointing at variable `indice` of kind `type`; vide builds a K_VIDE operand,
  // which is printed as blanks.
  static operande variable(int type, int indice) { return op(T_BOOL, static_cast<uint8_t>(type), indice); }
  static operande vide() { return op(T_BOOL, K_VIDE, 0); }
};

}  // namespace

// With hexa, an input or output index is written as group.bit in groups of 16: 21 = 1 x 16 + 5
// gives "O_1.5". Without hexa, the plain index is written. Bits, words and reals show no group
// form even with hexa set.
TEST_F(Listings, AddressesOfTheVariableKinds) {
  struct cas {
    int genre, indice;
    bool hexa;
    const char* adresse;
  };
  for (const cas& c : {cas{ENTREE, 21, true, "O_1.5"}, cas{SORTIE, 3, true, "I_0.3"}, cas{ENTREE, 21, false, "O21"},
                       cas{SORTIE, 3, false, "I3"}, cas{BIT, 7, true, "B7"}, cas{ENTIER, 7, true, "W7"},
                       cas{REEL, 7, true, "R7"}, cas{ETAPE, 31, false, "X31"}, cas{TRANSITION, 0, false, "T0"}})
    EXPECT_EQ(adresse_listing(c.genre, c.indice, c.hexa), c.adresse) << c.adresse;
}

TEST_F(Listings, NamedVariablesOnlyFromLineTwoUnderTheHeader) {
  nomme(ENTREE, 21, "START");
  nomme(ENTREE, 4, "STOP");
  // Switches inputs and outputs to the group.bit form checked below.
  entete(bloc.data()).hexa_es(1);
  const auto pages = listing_variables(bloc.data(), ENTREE, cadre, 90);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(trace(pages[0], genre::entete, 0, 0, 0, 0));
  // Four texts: an address and a symbol for each of the two named inputs.
  EXPECT_EQ(textes(pages[0]), 4);
  // In index order: input 4 on line 2, input 21 on line 3; symbols at the width of eight letters.
  EXPECT_EQ(texte(pages[0], "O_0.4")->y1, 2 * p);
  EXPECT_EQ(texte(pages[0], "STOP")->x1, 90);
  EXPECT_EQ(texte(pages[0], "O_1.5")->y1, 3 * p);
  EXPECT_EQ(texte(pages[0], "START")->y1, 3 * p);
  // A kind with no named variable: the header alone.
  const auto vides = listing_variables(bloc.data(), REEL, cadre, 90);
  ASSERT_EQ(vides.size(), 1u);
  // Only the header record is left.
  EXPECT_EQ(vides[0].size(), 1u);
}

TEST_F(Listings, VariablesBreakIntoPagesOfTheirHeight) {
  // (line + 4)(h + 10) > H after line 23: 22 variables a page (lines 2..23).
  for (int i = 0; i < 30; ++i) nomme(BIT, i, ("B_" + std::to_string(i)).c_str());
  const auto pages = listing_variables(bloc.data(), BIT, cadre, 90);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(textes(pages[0]), 2 * 22);
  // B21, the 22nd variable, is on the last line of the first page.
  EXPECT_EQ(texte(pages[0], "B21")->y1, 23 * p);
  EXPECT_TRUE(trace(pages[1], genre::entete, 0, 0, 0, 0));
  EXPECT_EQ(texte(pages[1], "B22")->y1, 2 * p);
  // Exactly a page of variables leaves no empty page behind.
  for (int i = 22; i < 30; ++i) nomme(BIT, i, "");
  // Once names 22..29 are cleared, exactly 22 variables fill the first page and no empty second
  // page follows.
  EXPECT_EQ(listing_variables(bloc.data(), BIT, cadre, 90).size(), 1u);
}

TEST_F(Listings, CounterIsABoxBetweenItsWiresWithBlanksForEmptyOperands) {
  nomme(BIT, 1, "CLOCK");
  ligne_programme& l = ligne(0, 0);
  l.code(LIGNE_COMPTEUR);
  l.label("L1");
  l.commentaire("Parts");
  // Every operand is made empty first; operand 1 becomes the clock and operand 4 the constant
  // maximum.
  for (int k = 0; k < 10; ++k) l.operande_ligne(k) = vide();
  l.operande_ligne(1) = variable(BIT, 1);
  l.operande_ligne(4) = op(T_INT, K_CONST_DEC, 10);
  const int W = cadre.largeur;
  const auto pages = listing_liste(bloc.data(), 0, 1, cadre);
  ASSERT_EQ(pages.size(), 1u);
  const page_listing& page = pages[0];
  EXPECT_EQ(texte(page, "L1:")->y1, 2 * p);
  EXPECT_EQ(texte(page, "(*Parts*)")->x1, W / 3);
  // The block starts on the line after its label.
  const int L = 3;
  EXPECT_TRUE(trace(page, genre::rectangle, W / 3, L * p, 2 * W / 3, (L + 4) * p));
  // Left and right rails span the four rows of the box.
  EXPECT_TRUE(trace(page, genre::ligne, 0, L * p, 0, (L + 4) * p));
  EXPECT_TRUE(trace(page, genre::ligne, 29 * W / 30, L * p, 29 * W / 30, (L + 4) * p));
  // Each of the four input rows has a wire from the left rail to 10W/30, drawn at 9 units below
  // its line top.
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(trace(page, genre::ligne, 0, (L + k) * p + 9, 10 * W / 30, (L + k) * p + 9));
  // Only the last row has an output wire, from the box's right side to the right rail.
  EXPECT_TRUE(trace(page, genre::ligne, 20 * W / 30, (L + 3) * p + 9, 29 * W / 30, (L + 3) * p + 9));
  EXPECT_EQ(texte(page, "CLOCK")->y1, (L + 1) * p);
  EXPECT_EQ(texte(page, "CLOCK")->x1, W / 30);
  // With W = 1100, 11 x 1100 / 30 = 403 in integer division, so x is 413, inside the box.
  EXPECT_EQ(texte(page, "Max : 10")->x1, 11 * W / 30 + 10);
  EXPECT_TRUE(texte(page, "STEP"));
  EXPECT_TRUE(texte(page, "Val : "));
  // Each empty operand that has a place is printed as six spaces.
  const int blancs = static_cast<int>(std::count_if(page.begin(), page.end(), [](const trace_listing& x) { return x.texte == "      "; }));
  EXPECT_EQ(blancs, 5) << "operands 0, 2, 3, 7 and 8 keep their place";

  // The same line, read as a timer, shows operand 5 as its time base.
  l.code(LIGNE_TEMPO);
  l.operande_ligne(5) = op(T_INT, K_CONST_DEC, 100);
  EXPECT_TRUE(texte(listing_liste(bloc.data(), 0, 1, cadre)[0], "Base : 100 ms"));
}

TEST_F(Listings, EquationBranchesAndCalculationTexts) {
  const int W = cadre.largeur;
  nomme(BIT, 0, "A");
  nomme(SORTIE, 2, "LAMP");
  ligne_programme& e = ligne(1, 0);
  e.code(LIGNE_EQUATION);
  for (int k = 0; k < 10; ++k) e.operande_ligne(k) = vide();
  e.operande_ligne(4) = variable(BIT, 0);
  e.operande_ligne(9) = variable(SORTIE, 2);
  ligne_programme& c = ligne(1, 1);
  c.code(LIGNE_CALCUL);
  c.commentaire("Sum");
  for (int k = 0; k < 10; ++k) c.operande_ligne(k) = vide();
  c.operande_ligne(2) = op(T_INT, K_CONST_DEC, 2);
  c.operande_ligne(5) = op(T_INT, K_CONST_DEC, 4);
  c.operande_ligne(9) = variable(SORTIE, 2);
  const auto pages = listing_liste(bloc.data(), 1, 2, cadre);
  ASSERT_EQ(pages.size(), 1u);
  const page_listing& page = pages[0];
  // The equation from line 2: operand 4 is branch 1, column 1, on line 2 + 3.
  EXPECT_EQ(texte(page, "A")->x1, W / 30 + W / 4);
  EXPECT_EQ(texte(page, "A")->y1, 5 * p);
  // The output sits at 31 x 1100 / 40 + 15 = 852 + 15 = 867.
  EXPECT_EQ(texte(page, "LAMP")->x1, 31 * W / 40 + 15);
  EXPECT_TRUE(trace(page, genre::ligne, 3 * W / 4, 7 * p + 9, 3 * W / 4, 3 * p + 9));
  EXPECT_TRUE(trace(page, genre::ligne, 3 * W / 4, 3 * p + 9, 29 * W / 30, 3 * p + 9));
  // The calculation after 6 + 2 lines, its commentary on line 10, its box from line 11.
  EXPECT_EQ(texte(page, "(*Sum*)")->y1, 10 * p);
  EXPECT_TRUE(trace(page, genre::rectangle, W / 3, 11 * p, 2 * W / 3, 15 * p));
  EXPECT_EQ(texte(page, "[4]")->y1, 13 * p);
  // The result is on the last row of the box.
  EXPECT_EQ(texte(page, "-> LAMP")->y1, 14 * p);
  // Only text records starting with "Error=" are searched.
  EXPECT_FALSE(std::any_of(page.begin(), page.end(), [](const trace_listing& x) { return x.texte.rfind("Error=", 0) == 0; }))
      << "no error variable, no Error= text";
}

TEST_F(Listings, AnInstructionListBreaksBeforeTheBottomEightLines) {
  // Each equation takes 6 + 2 lines: after two, line 18; (18 + 8) x 28 = 728 fits,
  // after three, line 26 does not: the fourth starts at line 2 of a new page.
  for (int i = 0; i < 5; ++i) {
    ligne(2, i).code(LIGNE_EQUATION);
    for (int k = 0; k < 10; ++k) ligne(2, i).operande_ligne(k) = vide();
  }
  const auto pages = listing_liste(bloc.data(), 2, 5, cadre);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(trace(pages[1], genre::ligne, 0, 2 * p, 0, 8 * p)) << "the left rail of the fourth equation";
  EXPECT_TRUE(trace(pages[0], genre::ligne, 0, 18 * p, 0, 24 * p)) << "the third one ends the first page";
}

TEST_F(Listings, LiteralLinesIndentByTheirTabs) {
  const auto pages = listing_litteral({"If A Then", "\t\tB = 1;", "End_If;"}, cadre);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(texte(pages[0], "If A Then")->x1, 0);
  // Each tab indents by W/25, and the tabs are not printed: 2 x 1100 / 25 = 88.
  EXPECT_EQ(texte(pages[0], "B = 1;")->x1, 2 * cadre.largeur / 25);
  EXPECT_EQ(texte(pages[0], "B = 1;")->y1, 3 * p);
  // (line + 4) x 28 > 780 once line 24 is reached: 22 lines a page.
  const auto longues = listing_litteral(std::vector<std::string>(50, "x"), cadre);
  // 50 lines give pages of 22, 22 and 6.
  ASSERT_EQ(longues.size(), 3u);
  EXPECT_EQ(textes(longues[0]), 22);
  EXPECT_EQ(textes(longues[2]), 6);
}
