#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/objet_defaut.h"

TEST(ObjetDefaut, NewObjectLiesNearTheScrolledCorner) {
  auto etat = std::make_unique<etat_page>();
  etat->couleur_trait_defaut = 0x0000FF;
  etat->couleur_fond_defaut = 0x00FF00;
  etat->couleur_page = 0xC0C0C0;
  etat->police_defaut = 0x0102;
  objet_graphique o;
  std::memset(o.octets, 0x5A, sizeof o.octets);
  objet_defaut(o, *etat, 200, 100);
  EXPECT_EQ(o.xa(), 205);
  EXPECT_EQ(o.ya(), 105);
  EXPECT_EQ(o.xb(), 266);
  EXPECT_EQ(o.yb(), 156);
  EXPECT_EQ(o.groupe(), 0);
  EXPECT_EQ(o.type_objet(), 0);
  EXPECT_EQ(o.options(), 0);
  EXPECT_EQ(o.mode(), 0);
  EXPECT_EQ(o.couleur_trait(), 0x0000FFu);
  EXPECT_EQ(o.couleur_fond(), 0x00FF00u);
  EXPECT_EQ(o.police(), 0x0102);
  EXPECT_EQ(o.epaisseur(), 1);
  EXPECT_EQ(o.style_trait(), 0);
  EXPECT_EQ(o.style_fond(), 6);
  EXPECT_EQ(o.libelle(), u"");
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(o.variable(k).masque(), 0xFF);
    EXPECT_EQ(o.couleur(k), 0xC0C0C0u);
  }
}
