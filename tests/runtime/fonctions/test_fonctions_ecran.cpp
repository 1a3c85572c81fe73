/*
 * Checks the ScreenParam and MouseCtrl logic as plain functions over a fixed two-monitor layout.
 * It then checks the same built-ins, 127 and 129, through the table with the main window's hooks.
 * parametre_ecran reads or moves the frame in etat_ecrans and reports whether a result is written
 * and whether the frame must be placed. commande_souris reads the cursor or pushes it past a
 * bound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/ecran_fonctions.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/variables/erreur_execution.h"

namespace {

// Two monitors side by side; the second's work area begins at y = 100.
const zone_ecran moniteurs[max_ecrans] = {{0, 0, 1920, 1040}, {1920, 100, 1280, 1000}, {}, {}, {}};
// The main window's frame: x 100, y 50, 800 wide and 600 high.
const placement_cadre cadre{100, 50, 800, 600};

// Two monitors taken from the table above, zoom 150, and the current monitor as given; ecrans
// points at the static table.
etat_ecrans etat(int32_t courant = 0) {
  etat_ecrans e;
  e.cadre = cadre;
  e.ecran_courant = courant;
  e.nombre_ecrans = 2;
  e.ecrans = moniteurs;
  e.zoom = 150;
  return e;
}

}  // namespace

TEST(FonctionsEcran, ScreenParamSubcommands) {
  const placement_cadre X = cadre;
  // (0,0) gives the count 2 and (0,1) gives 1 for the first monitor. Selectors 1 to 4 read x, y,
  // width and height of the frame (b 0) or of a monitor entry (b 1 to 5). 15 centres the frame on
  // monitor 1, at (1920-800)/2 = 560 and (1040-600)/2 = 220. 10 fills monitor 2's work area and
  // makes it current. 21 clamps x to 1920-800 = 1120, 22 clamps y to 1040-600 = 440, and 23 clamps
  // width to 1920-100 = 1820.
  const struct {
    int32_t a, b;
    bool ecrit;
    int32_t resultat;
    bool place;
    placement_cadre apres;
    int32_t ecran;
  } table[] = {
      {0, 0, true, 2, false, X, 0},
      {0, 1, true, 1, false, X, 0},
      {0, 2, false, 0, false, X, 0},
      {1, 0, true, 100, false, X, 0},
      {4, 0, true, 600, false, X, 0},
      {3, 2, true, 1280, false, X, 0},
      {2, 2, true, 100, false, X, 0},
      {1, 5, true, 0, false, X, 0},
      {5, 7, true, 150, true, X, 0},
      {15, 0, true, 1, true, {560, 220, 800, 600}, 0},
      {10, 2, true, 2, true, {1920, 100, 1280, 1000}, 1},
      {14, 2, true, 2, true, {2400, 400, 800, 600}, 1},
      {12, 2, true, 2, true, {2400, 100, 800, 600}, 1},
      {13, 1, true, 1, true, {0, 440, 800, 600}, 0},
      {11, 3, true, 1, true, X, 0},
      {21, 5000, true, 1120, true, {1120, 50, 800, 600}, 0},
      {21, -50, true, 0, true, {0, 50, 800, 600}, 0},
      {22, 900, true, 440, true, {100, 440, 800, 600}, 0},
      {23, 5000, true, 1820, true, {100, 50, 1820, 600}, 0},
      {24, 200, true, 200, true, {100, 50, 800, 200}, 0},
      {99, 0, true, 1, true, X, 0},
      {-1, 0, true, 1, true, X, 0},
      {1, 6, true, 1, true, X, 0},
  };
  for (const auto& c : table) {
    etat_ecrans e = etat();
    const issue_ecran r = parametre_ecran(c.a, c.b, e);
    EXPECT_EQ(r.ecrit, c.ecrit) << c.a << "," << c.b;
    // When ecrit is false the result is not compared.
    if (c.ecrit) {
      EXPECT_EQ(r.resultat, c.resultat) << c.a << "," << c.b;
    }
    EXPECT_EQ(r.place, c.place) << c.a << "," << c.b;
    EXPECT_EQ(e.cadre, c.apres) << c.a << "," << c.b;
    EXPECT_EQ(e.ecran_courant, c.ecran) << c.a << "," << c.b;
    // Only 23 and 24 flag a change of view width or height.
    EXPECT_EQ(r.largeur_vue, c.a == 23);
    EXPECT_EQ(r.hauteur_vue, c.a == 24);
  }
  etat_ecrans e = etat(7);  // a monitor number out of the table
  // A current monitor outside the table still reads as 1.
  EXPECT_EQ(parametre_ecran(0, 1, e).resultat, 1);
}

TEST(FonctionsEcran, MouseCtrlSubcommands) {
  // 0 and 1 read x and y. 2 and 3 move the cursor left or up to b only when it lies past b, and 4
  // and 5 move it right or down. So (2,100) at x 300 moves to 100, while at x 50 it stays and
  // answers 50. 10 answers a monitor number or -1.
  const struct {
    int32_t a, b, x, y, resultat;
    bool deplace;
    int32_t vers_x, vers_y;
  } table[] = {
      {0, 0, 300, 200, 300, false, 300, 200}, {1, 0, 300, 200, 200, false, 300, 200},
      {2, 100, 300, 200, 100, true, 100, 200}, {2, 100, 50, 200, 50, false, 50, 200},
      {3, 150, 300, 200, 150, true, 300, 150}, {4, 400, 300, 200, 400, true, 400, 200},
      {5, 100, 300, 200, 200, false, 300, 200}, {5, 300, 300, 200, 300, true, 300, 300},
      {10, 0, 300, 200, 1, false, 300, 200},  {10, 0, 2000, 500, 2, false, 2000, 500},
      {10, 0, 0, 0, -1, false, 0, 0},          {10, 0, 1920, 500, -1, false, 1920, 500},
      {7, 0, 300, 200, -1, false, 300, 200},  {11, 0, 300, 200, -1, false, 300, 200},
  };
  for (const auto& c : table) {
    const issue_souris r = commande_souris(c.a, c.b, c.x, c.y, moniteurs, 2);
    EXPECT_EQ(r.resultat, c.resultat) << c.a << "," << c.b << " at " << c.x;
    EXPECT_EQ(r.deplace, c.deplace) << c.a << "," << c.b << " at " << c.x;
    if (r.deplace) {
      // Both coordinates are folded into one number, so a single comparison catches a wrong x or
      // y.
      EXPECT_EQ(r.x * 10000 + r.y, c.vers_x * 10000 + c.vers_y) << c.a;
    }
  }
}

// Through the table: the main window's answers and requests.
TEST(FonctionsEcran, BuiltInsAskTheMainWindow) {
  table_fonctions_init();
  std::vector<placement_cadre> places;
  std::vector<int32_t> deplacements;
  liaisons_systeme().placement = [] { return cadre; };
  liaisons_systeme().place_cadre = [&](const placement_cadre& c, int32_t, bool, bool) { places.push_back(c); };
  int32_t type = TYPE_REEL;
  erreur_execution = 0;
  // Built-in 127 with a real type is refused before any placement.
  appelle_fonction(127, 3, 0, &type);
  EXPECT_EQ(erreur_execution, ERREUR_TYPE_VARIABLE);
  EXPECT_EQ(accu_calcul, 0);
  EXPECT_TRUE(places.empty());
  erreur_execution = 0;
  type = TYPE_ENTIER;
  appelle_fonction(127, 22, 300, &type);  // the default monitor: 1280 x 1024 at 0, 0
  EXPECT_EQ(accu_calcul, 300);
  // The frame's y takes the operand 300, and the rest of the frame is unchanged.
  EXPECT_EQ(places, (std::vector<placement_cadre>{{100, 300, 800, 600}}));

  type = TYPE_ENTIER;
  appelle_fonction(129, 2, 100, &type);
  EXPECT_EQ(accu_calcul, -1);  // no cursor known
  liaisons_systeme().position_curseur = [](int32_t& x, int32_t& y) { return x = 300, y = 200, true; };
  liaisons_systeme().deplace_curseur = [&](int32_t x, int32_t y) { deplacements.insert(deplacements.end(), {x, y}); };
  type = TYPE_REEL;
  // Real operands 2.0 and 100.9 truncate to selector 2 and bound 100. The cursor at x 300 moves to
  // 100, and the answer returns as 100.0f.
  appelle_fonction(129, bits_reel(2.0f), bits_reel(100.9f), &type);
  EXPECT_EQ(accu_calcul, bits_reel(100.0f));
  EXPECT_EQ(deplacements, (std::vector<int32_t>{100, 200}));
  // Removes the hooks installed above, for later tests.
  desinstalle_table("liaisons_systeme");
}
