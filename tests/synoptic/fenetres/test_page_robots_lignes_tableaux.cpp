// A page with one object of every robot, distributor, line and table type,
// saved as page_robots_lignes_tableaux.png in the build folder for a person to
// look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/text_codec.h"
#include "synoptic/fenetres/dessin_robot_lignes.h"
#include "synoptic/fenetres/dessin_tableaux.h"
#include "tests/shell/projet_essai.h"
#include "tests/synoptic/fenetres/dessin_essai.h"

namespace {

// Empty subclass of ProjetEssai, so the TEST_F runs with that fixture's set-up under its own suite
// name.
class PageRobotsLignesTableaux : public ProjetEssai {};

// Makes variable k a decimal constant v with mask 2 and modifier 0.
void constante(objet_ima_dyn& o, int k, int32_t v) {
  o.variable(k).masque(2);
  o.variable(k).type(K_CONST_DEC);
  o.variable(k).valeur(v);
  o.variable(k).modificateur(0);
}

// Turns option 1 on and points variable 1, with mask 15, at the project variable of the given type
// and index.
void premiere(objet_ima_dyn& o, uint8_t type, int32_t indice) {
  o.options(1);
  o.variable(1).masque(15);
  o.variable(1).type(type);
  o.variable(1).valeur(indice);
  o.variable(1).modificateur(0);
}

TEST_F(PageRobotsLignesTableaux, EveryTypeOnOnePage) {
  toile_essai p(760, 440);
  enregistre_dessin_robot_lignes();
  enregistre_dessin_tableaux();
  // Real variables 0 to 7 start at i*14+3, stored as float bits: 3, 17, 31, up to 101 at i = 7.
  for (int i = 0; i < 8; ++i) fiche_projet(REEL, i).initiale(platform::float_bits(float(i * 14 + 3)));
  fiche_projet(ENTIER, 0).initiale(5);
  // Integer 0 holds 5, and integers 1 to 5 hold 15, 35, 55, 75 and 95.
  for (int i = 1; i <= 5; ++i) fiche_projet(ENTIER, i).initiale(i * 20 - 5);
  const char* symboles[] = {"FEED", "PUMP", "LEVEL", "TEMP"};
  for (int i = 0; i < 4; ++i) fiche_projet(REEL, i).symbole(symboles[i]);

  const uint32_t gris_clair = 0xC0C0C0;
  std::vector<objet_ima_dyn> objets;
  auto ajoute = [&](int type, int xa, int ya, int xb, int yb, uint32_t fond) -> objet_ima_dyn& {
    objets.push_back(objet_essai(type, xa, ya, xb, yb, fond));
    return objets.back();
  };
  {
    objet_ima_dyn& o = ajoute(1000, 10, 10, 110, 110, gris_clair);
    o.valeur_1(30);
    o.valeur_2(-20);
  }
  ajoute(1100, 130, 30, 250, 75, gris_clair);
  ajoute(1101, 270, 30, 370, 70, gris_clair);
  ajoute(1102, 390, 30, 490, 70, gris_clair);
  ajoute(1103, 510, 30, 610, 70, gris_clair);
  {
    objet_ima_dyn& o = ajoute(1200, 630, 20, 740, 100, gris_clair);
    o.style_trait(1);
    o.couleur_fond(jaune);
  }
  // Equal ya and yb give these two objects a frame of zero height.
  ajoute(1201, 20, 150, 120, 150, gris_clair);
  ajoute(1202, 140, 130, 240, 130, gris_clair);
  ajoute(1203, 260, 120, 360, 190, gris_clair);
  {
    objet_ima_dyn& o = ajoute(1204, 380, 130, 580, 160, gris_clair);
    o.libelle(platform::cp1252_to_utf16("000.0"));
    o.valeur_1(0.5f);
  }
  {
    // A second 1204, standing 30 wide and 160 high, with a signed format and the value 1.
    objet_ima_dyn& o = ajoute(1204, 600, 120, 630, 280, gris_clair);
    o.libelle(platform::cp1252_to_utf16("-0000"));
    o.valeur_1(1.0f);
  }
  {
    objet_ima_dyn& o = ajoute(1205, 650, 200, 740, 200, gris_clair);
    constante(o, 0, 10);
    constante(o, 1, -60);
    constante(o, 2, -10);
    constante(o, 3, 60);
    constante(o, 4, 1);
  }
  // Writes the thresholds into the last variables, ending at variable 4. Three values start at 2,
  // and two start at 3, which leaves variable 2 free for the constants set below.
  auto seuils = [&](objet_ima_dyn& o, std::initializer_list<float> s) {
    int k = 5 - int(s.size());
    for (float v : s) variable_reelle(o, k++, v);
  };
  {
    objet_ima_dyn& o = ajoute(1504, 10, 220, 210, 250, blanc);
    premiere(o, ENTIER, 0);
    seuils(o, {30, 60, 90});
  }
  {
    objet_ima_dyn& o = ajoute(1505, 220, 220, 250, 420, blanc);
    premiere(o, ENTIER, 0);
    seuils(o, {30, 60, 90});
    o.texte("000");
    // The value format is derived after the text is set, so it follows "000".
    derive_format_valeur(o);
    o.police(0x100);
  }
  {
    objet_ima_dyn& o = ajoute(1506, 270, 300, 430, 420, blanc);
    premiere(o, REEL, 0);
    constante(o, 2, 4);
    seuils(o, {20, 40});
    o.texte("00.0");
    derive_format_valeur(o);
  }
  {
    objet_ima_dyn& o = ajoute(1508, 10, 270, 130, 420, gris_clair);
    premiere(o, REEL, 0);
    constante(o, 2, 6);
    seuils(o, {30, 60});
    o.valeur_1(100);
    o.valeur_2(-20);
  }
  {
    objet_ima_dyn& o = ajoute(1509, 450, 300, 590, 420, gris_clair);
    premiere(o, REEL, 0);
    constante(o, 2, 5);
    seuils(o, {30, 60});
    o.valeur_1(100);
    o.valeur_2(0);
  }
  {
    objet_ima_dyn& o = ajoute(1512, 620, 320, 740, 400, gris_clair);
    premiere(o, REEL, 0);
    constante(o, 2, 8);
    // No thresholds here, so variable 3 holds the constant 20. The centre (680,360) is the middle
    // of the frame.
    constante(o, 3, 20);
    o.valeur_1(100);
    o.valeur_2(0);
    o.centre_x(680);
    o.centre_y(360);
  }
  // Objects are drawn in the order added, so later ones paint over earlier ones.
  for (objet_ima_dyn& o : objets) p.dessine(o);
  const std::string fichier =
      (std::filesystem::path(DOSSIER_CONSTRUCTION) / "page_robots_lignes_tableaux.png").string();
  ASSERT_TRUE(p.image.save(QString::fromStdString(fichier)));

  // A few landmarks: the robot's column, the distributor's border, the first table cell.
  EXPECT_EQ(p.px(60, 80), gris_clair);
  EXPECT_EQ(p.px(190, 50), noir);
  EXPECT_EQ(p.px(15, 235), vert);
}

}  // namespace
