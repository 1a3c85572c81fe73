// A page with one object of every tank, mobile, rotation, conveyor and
// mechanism type, saved as
// page_cuves_mecanismes.png in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/text_codec.h"
#include "synoptic/fenetres/dessin_cuves_mobiles.h"
#include "synoptic/fenetres/dessin_mecanismes.h"
#include "synoptic/rendu/prepare_objet.h"
#include "tests/shell/projet_essai.h"
#include "tests/synoptic/fenetres/dessin_essai.h"

namespace {

class PageCuvesMecanismes : public ProjetEssai {};

void entier(objet_ima_dyn& o, int k, int32_t v) {
  o.variable(k).masque(2);
  o.variable(k).type(K_CONST_DEC);
  o.variable(k).valeur(v);
  o.variable(k).modificateur(0);
}

TEST_F(PageCuvesMecanismes, EveryTypeOnOnePage) {
  toile_essai p(720, 420, false);
  enregistre_dessin_cuves_mobiles();
  enregistre_dessin_mecanismes();
  const uint32_t eau = 0xE0A040, fond_gris = 0xC0C0C0;
  std::vector<objet_ima_dyn> objets;
  auto ajoute = [&](int type, int xa, int ya, int xb, int yb, uint32_t fond, float v1) -> objet_ima_dyn& {
    objets.push_back(objet_essai(type, xa, ya, xb, yb, fond));
    objets.back().valeur_1(v1);
    return objets.back();
  };
  ajoute(600, 10, 10, 70, 100, eau, 70);
  ajoute(601, 80, 10, 140, 100, eau, 50);
  {
    objet_ima_dyn& o = ajoute(602, 150, 10, 210, 100, eau, 30);
    o.libelle(u"|closed");
  }
  ajoute(603, 220, 10, 320, 50, eau, 60);
  ajoute(604, 220, 60, 320, 100, eau, 20);
  ajoute(605, 330, 10, 430, 100, eau, 90);
  {
    objet_ima_dyn& o = ajoute(606, 450, 20, 550, 100, eau, 0);
    variable_reelle(o, 0, 60);
    variable_reelle(o, 1, 20);
    variable_reelle(o, 2, 20);
    variable_reelle(o, 4, 100);
    geometrie_cuve_inclinee(o, 20, 100);
    o.centre_x(500);
    o.centre_y(60);
  }
  ajoute(900, 10, 130, 150, 160, 0x00C000, 65);
  ajoute(901, 170, 120, 230, 190, 0x0080FF, 60);
  ajoute(902, 250, 120, 280, 220, 0x00C000, 40);
  ajoute(903, 300, 130, 360, 190, fond_gris, 0);
  ajoute(904, 380, 130, 440, 190, fond_gris, 0);
  ajoute(905, 460, 140, 580, 200, rouge, 0);
  ajoute(906, 600, 130, 660, 190, fond_gris, 0);
  ajoute(1300, 10, 240, 90, 300, noir, 30);
  ajoute(1301, 100, 240, 180, 300, noir, 30);
  ajoute(1302, 190, 230, 260, 300, jaune, 45);
  ajoute(1303, 270, 230, 340, 300, jaune, 120);
  ajoute(1304, 360, 240, 560, 270, fond_gris, 30).valeur_2(30);
  {
    objet_ima_dyn& o = ajoute(1305, 580, 230, 660, 290, 0x00C000, 30);
    o.options(1);
    entier(o, 4, 5);
  }
  {
    // Tilted by 15 degrees about its middle, carrying a product from 20 to 60 %.
    objet_ima_dyn& o = ajoute(1306, 10, 330, 230, 350, fond_gris, 200);
    o.options(1);
    o.valeur_2(20);
    o.xa(12), o.ya(364), o.xb(226), o.yb(307);
    o.centre_x(120);
    o.centre_y(340);
    o.couleur(1, blanc);
    entier(o, 3, 20);
    entier(o, 4, 60);
  }
  ajoute(1350, 250, 320, 450, 380, fond_gris, 60);
  ajoute(1351, 470, 320, 530, 380, noir, 0);
  ajoute(1352, 540, 320, 600, 380, noir, 0);
  {
    objet_ima_dyn& o = ajoute(1353, 620, 320, 680, 400, fond_gris, 0);
    o.variable(4) = op(2, ENTIER, 3);
    fiche_projet(ENTIER, 3).courante(130);
  }
  for (objet_ima_dyn& o : objets) p.dessine(o);
  const std::string fichier = (std::filesystem::path(DOSSIER_CONSTRUCTION) / "page_cuves_mecanismes.png").string();
  ASSERT_TRUE(p.image.save(QString::fromStdString(fichier)));

  // A few landmarks: the liquid of the first tank, the lying tank's strip, the car's body.
  EXPECT_EQ(p.px(40, 90), eau);
  EXPECT_EQ(p.px(40, 20), blanc);
  EXPECT_EQ(p.px(520, 185), rouge);
  EXPECT_EQ(p.px(610, 260), 0x00C000);
}

}  // namespace
