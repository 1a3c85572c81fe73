#include "synoptic/fenetres/dessin_tableaux.h"

#include <gtest/gtest.h>

#include <memory>

#include "synoptic/animation/etat_objet.h"
#include "synoptic/fenetres/icones_objets.h"
#include "tests/shell/projet_essai.h"
#include "tests/synoptic/fenetres/dessin_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

struct pixel_attendu {
  int x, y;
  uint32_t couleur;
};

// Colours 1..5 of objet_essai: vert, bleu, jaune, cyan, gris; the fill rouge.
class DessinTableaux : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    toile = std::make_unique<toile_essai>(240, 160);
    enregistre_dessin_tableaux();
  }
  void TearDown() override {
    toile.reset();
    ProjetEssai::TearDown();
  }

  // Initial values (read while editing) from index `debut` of a kind.
  static void entiers(int debut, std::initializer_list<int32_t> v) {
    for (int32_t x : v) fiche_projet(ENTIER, debut++).initiale(x);
  }
  static void reels(int debut, std::initializer_list<float> v) {
    for (float x : v) fiche_projet(REEL, debut++).initiale(platform::float_bits(x));
  }
  static void constante(objet_ima_dyn& o, int k, int32_t v) {
    o.variable(k) = op(2, K_CONST_DEC, v);
  }

  void dessine(objet_ima_dyn& o) {
    toile->image.fill(Qt::white);
    toile->dessine(o);
  }
  void verifie(std::initializer_list<pixel_attendu> pixels, const std::string& cas) const {
    for (const auto& a : pixels)
      EXPECT_EQ(toile->px(a.x, a.y), a.couleur) << cas << " at (" << a.x << "," << a.y << ")";
  }
  // The static table icon over a 32 x 32 object at the origin.
  bool icone_fixe() const {
    const QImage icone = bitmap_objet("BMP_TABLE_STATIC");
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (toile->px(x, y) != platform::to_colorref(icone.pixelColor(x, y))) return false;
    return true;
  }

  std::unique_ptr<toile_essai> toile;
};

// Variable 2 of a table: the first variable of its run.
operande premiere(uint8_t masque, uint8_t type, int32_t indice) {
  operande o;
  o.masque(masque);
  o.type(type);
  o.valeur(indice);
  o.modificateur(0);
  return o;
}

// A TABLE_FILL or TABLE_VALUE on the integers: the count in integer 0, the
// thresholds 10, 50 and 90.
objet_ima_dyn table_entiers(int type, int xa, int ya, int xb, int yb) {
  objet_ima_dyn o = objet_essai(type, xa, ya, xb, yb);
  o.options(1);
  o.variable(1) = premiere(6, ENTIER, 0);
  variable_reelle(o, 2, 10);
  variable_reelle(o, 3, 50);
  variable_reelle(o, 4, 90);
  return o;
}

TEST_F(DessinTableaux, FillCellsColouredByThresholdsInARowOrAColumn) {
  entiers(0, {4, 5, 10, 60, 90});
  objet_ima_dyn ligne = table_entiers(1504, 0, 0, 100, 20);
  dessine(ligne);
  verifie({{12, 10, vert}, {37, 10, bleu}, {62, 10, jaune}, {87, 10, cyan}, {25, 10, noir}, {110, 10, blanc}}, "row");
  objet_ima_dyn colonne = table_entiers(1504, 0, 0, 20, 100);
  dessine(colonne);
  verifie({{10, 12, vert}, {10, 37, bleu}, {10, 62, jaune}, {10, 87, cyan}, {10, 25, noir}}, "column");

  // Other values, other classes; a count of 2 halves the row.
  entiers(0, {2, 95, 49});
  dessine(ligne);
  verifie({{25, 10, cyan}, {75, 10, bleu}, {50, 10, noir}}, "two cells");

  // Hatched cells: the hatch in the class colour.
  ligne.style_fond(4);
  dessine(ligne);
  EXPECT_GT(toile->compte(cyan, 1, 1, 49, 19), 40);
  EXPECT_GT(toile->compte(bleu, 51, 1, 99, 19), 40);
}

TEST_F(DessinTableaux, TablesThatCannotBeShownShowTheStaticIcon) {
  entiers(0, {0});
  objet_ima_dyn vide = table_entiers(1504, 0, 0, 32, 32);
  dessine(vide);
  EXPECT_TRUE(icone_fixe()) << "count 0";
  entiers(0, {3});
  objet_ima_dyn constante_2 = table_entiers(1505, 0, 0, 32, 32);
  constante_2.options(0);  // the preparation's mark of a constant in variable 2
  dessine(constante_2);
  EXPECT_TRUE(icone_fixe()) << "options 0";
  objet_ima_dyn symboles = table_entiers(1506, 32, 0, 0, 32);
  constante(symboles, 2, 3);
  dessine(symboles);
  EXPECT_TRUE(icone_fixe()) << "symbols mirrored one way";
}

TEST_F(DessinTableaux, ValueCellsShowTheirValues) {
  reels(0, {3, 59.95f, 12.5f, 95});
  objet_ima_dyn o = objet_essai(1505, 0, 0, 150, 30);
  o.options(1);
  o.variable(1) = op(6, REEL, 0);
  variable_reelle(o, 2, 10);
  variable_reelle(o, 3, 50);
  variable_reelle(o, 4, 90);
  o.texte("0000");
  derive_format_valeur(o);
  dessine(o);
  verifie({{2, 2, jaune}, {52, 2, bleu}, {102, 2, cyan}, {50, 15, noir}}, "value cells");
  for (int x : {0, 50, 100}) EXPECT_GT(toile->compte(noir, x + 4, 3, x + 47, 28), 10) << "text in cell at " << x;

  // A count beyond any table is drawn in bounded time, its cells past the table reading 0.
  reels(0, {2.0e9f});
  dessine(o);
  EXPECT_EQ(toile->px(200, 15), blanc);
}

TEST_F(DessinTableaux, SymbolCellsInColumnsOrRows) {
  entiers(0, {5, 30, 70});
  fiche_projet(ENTIER, 0).symbole("PUMP1");
  fiche_projet(ENTIER, 1).symbole("PUMP2");
  fiche_projet(ENTIER, 2).symbole("LEVEL");
  auto table = [&](int xb, int yb) {
    objet_ima_dyn o = objet_essai(1506, 0, 0, xb, yb);
    o.options(1);
    o.variable(1) = op(15, ENTIER, 0);
    constante(o, 2, 3);
    constante(o, 3, 20);  // S1
    constante(o, 4, 50);  // S2
    o.texte("000");
    derive_format_valeur(o);
    return o;
  };
  // 300 x 40: three columns 100 wide, the symbols in the upper half.
  objet_ima_dyn ligne = table(300, 40);
  dessine(ligne);
  verifie({{1, 1, vert}, {1, 21, vert}, {101, 1, bleu}, {201, 21, jaune}, {0, 10, noir}, {98, 10, blanc}}, "row");
  EXPECT_GT(toile->compte(noir, 4, 2, 95, 19), 10) << "symbol";
  EXPECT_GT(toile->compte(noir, 104, 22, 195, 39), 10) << "value";
  // 150 x 100: three rows 33 high, the symbols in the left three quarters.
  objet_ima_dyn colonne = table(150, 100);
  dessine(colonne);
  verifie({{1, 1, vert}, {113, 1, vert}, {1, 34, bleu}, {113, 67, jaune}, {112, 10, noir}}, "column");
  // Booleans: the symbols take nine tenths.
  fiche_projet(BIT, 0).initiale(1);
  colonne.variable(1) = op(15, BIT, 0);
  dessine(colonne);
  verifie({{112, 10, vert}, {135, 10, noir}, {136, 10, vert}}, "booleans");
}

TEST_F(DessinTableaux, BarsFromTheZeroLineLimitedToTheRange) {
  reels(0, {-50, 150, 20});
  auto table = [&](int type, int xb, int yb, float max, float min) {
    objet_ima_dyn o = objet_essai(type, 0, 0, xb, yb);
    o.options(1);
    o.variable(1) = op(15, REEL, 0);
    constante(o, 2, 3);
    constante(o, 3, 0);    // S1
    constante(o, 4, 100);  // S2
    o.valeur_1(max);
    o.valeur_2(min);
    return o;
  };
  // Side by side, 30 wide, the zero line 50 down.
  objet_ima_dyn h = table(1508, 90, 100, 100, -100);
  dessine(h);
  verifie({{15, 62, vert}, {15, 40, rouge}, {15, 80, rouge}, {45, 25, jaune}, {45, 5, jaune}, {75, 45, bleu},
           {75, 30, rouge}, {75, 60, rouge}},
          "vertical bars");
  // Stacked, 30 high, the zero line 50 across.
  objet_ima_dyn v = table(1509, 100, 90, 100, -100);
  dessine(v);
  verifie({{37, 15, vert}, {20, 15, rouge}, {90, 45, jaune}, {55, 75, bleu}, {70, 75, rouge}}, "horizontal bars");
  // No range: the cells alone, nothing divided by zero.
  objet_ima_dyn z = table(1508, 90, 100, 5, 5);
  dessine(z);
  verifie({{15, 62, rouge}, {45, 25, rouge}, {75, 45, rouge}}, "no range");
}

TEST_F(DessinTableaux, TurnedBarsColouredByFifths) {
  reels(0, {0, 20, 40, 60, 80, 100});
  auto table = [&](float angle) {
    objet_ima_dyn o = objet_essai(1512, 0, 0, 120, 100);
    o.options(1);
    o.variable(1) = op(15, REEL, 0);
    constante(o, 2, 6);
    variable_reelle(o, 3, angle);
    o.valeur_1(100);
    o.valeur_2(0);
    o.centre_x(60);
    o.centre_y(50);
    return o;
  };
  objet_ima_dyn o = table(0);
  dessine(o);
  verifie({{10, 50, rouge}, {30, 95, vert}, {50, 95, bleu}, {70, 95, jaune}, {90, 95, cyan}, {110, 95, gris},
           {30, 50, rouge}},
          "level");
  // Turned half a turn about the centre: the bars hang from the top.
  objet_ima_dyn t = table(180);
  dessine(t);
  verifie({{90, 5, vert}, {10, 5, gris}, {90, 50, rouge}}, "half a turn");
  // The pivot mark only while editing, where the animation puts it: 10 left and 30 up of the centre.
  constante(o, 4, 9900970);
  contexte_animation x;
  etat_objet(x, o);
  EXPECT_EQ(o.centre_x(), 50);
  EXPECT_EQ(o.centre_y(), 20);
  dessine(o);
  EXPECT_EQ(toile->px(50, 17), noir);
  projet().etat = etat_run::en_marche;
  dessine(o);
  EXPECT_EQ(toile->px(50, 17), rouge);
}

// Drawn from B to A the turned table is mirrored within its corners; far larger
// than the page, the part of it on the page is drawn.
TEST_F(DessinTableaux, TurnedBarsMirroredAndFarLargerThanThePage) {
  reels(0, {0, 20, 40, 60, 80, 100});
  auto table = [&](int xa, int ya, int xb, int yb) {
    objet_ima_dyn o = objet_essai(1512, xa, ya, xb, yb);
    o.options(1);
    o.variable(1) = op(15, REEL, 0);
    constante(o, 2, 6);
    variable_reelle(o, 3, 0);
    o.valeur_1(100);
    o.valeur_2(0);
    o.centre_x(60);
    o.centre_y(50);
    return o;
  };
  objet_ima_dyn miroir = table(120, 0, 0, 100);
  dessine(miroir);
  verifie({{10, 95, gris}, {30, 95, cyan}, {90, 95, vert}, {110, 50, rouge}}, "mirrored");

  reels(0, {100, 20, 40, 60, 80, 0});
  objet_ima_dyn enorme = table(0, 0, 120000, 150);
  dessine(enorme);
  verifie({{100, 75, gris}, {230, 140, gris}}, "the first bar of a table 120000 wide");
}

}  // namespace
