#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "synoptic/objets/catalogue_objets.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/objet_defaut.h"
#include "synoptic/proprietes/sens_proprietes.h"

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

namespace {

// A new object of that type on a page, as Create leaves it once the type is picked.
objet_graphique neuf(int16_t type, uint32_t page = 0xFFFFFF, uint32_t fond = 0xC0C0C0, uint32_t trait = 0x000000) {
  auto etat = std::make_unique<etat_page>();
  etat->couleur_trait_defaut = trait;
  etat->couleur_fond_defaut = fond;
  etat->couleur_page = page;
  objet_graphique o;
  objet_defaut(o, *etat, 0, 0);
  o.type_objet(type);
  couleurs_animation_neuves(o, page);
  return o;
}

}  // namespace

// What a new object shows when its variable changes: every colour its type uses
// differs from the page, the rest states keep the object's own colours, and the
// colours it does not use follow the fill colour.
TEST(ObjetDefaut, ANewObjectsAnimationColoursShowItsStates) {
  const objet_graphique lampe = neuf(402);
  EXPECT_EQ(lampe.couleur(0), 0xC0C0C0u) << "State 0: the lamp's own fill";
  EXPECT_EQ(lampe.couleur(1), 0x00FF00u) << "State 1: it lights green";
  EXPECT_EQ(lampe.couleur(4), 0xC0C0C0u) << "Not used: the fill colour";

  const objet_graphique vanne = neuf(100);
  EXPECT_EQ(vanne.couleur(0), 0x0000FFu) << "Closed: red";
  EXPECT_EQ(vanne.couleur(1), 0x00FF00u) << "Opened: green";
  EXPECT_EQ(vanne.couleur(4), 0xC0C0C0u);

  const objet_graphique tuyau = neuf(302, 0xFFFFFF, 0xC0C0C0, 0x800000);
  EXPECT_EQ(tuyau.couleur(0), 0x800000u) << "Border/Text=0: the line colour";
  EXPECT_EQ(tuyau.couleur(2), 0xC0C0C0u) << "Background=0: the fill colour";

  struct cas {
    int16_t type;
    uint32_t page;
  };
  for (const cas& c : {cas{402, 0xFFFFFF}, cas{402, 0x00FF00}, cas{100, 0xFFFFFF}, cas{1400, 0xFFFFFF},
                       cas{1400, 0xFF0000}, cas{701, 0xFFFFFF}, cas{600, 0xFFFFFF}, cas{200, 0xFFFFFF},
                       cas{1506, 0xFFFFFF}, cas{411, 0x000000}}) {
    const objet_graphique o = neuf(c.type, c.page);
    const sens_proprietes s = sens_objet(c.type);
    for (int k = 0; k < 5; ++k) {
      if (!s.couleur_utilisee(k)) {
        EXPECT_EQ(o.couleur(k), o.couleur_fond()) << c.type << " colour " << k + 1;
        continue;
      }
      const std::string sens = s.couleurs[k];
      if (sens == "State 0") continue;
      EXPECT_NE(o.couleur(k), c.page) << c.type << " " << sens << " on the page colour";
      EXPECT_NE(o.couleur(k), o.couleur_fond()) << c.type << " " << sens << " as the fill";
    }
  }
}

// On a new project's defaults (black line, green fill, white page) a lamp's rest
// colour was its green fill, the green it lights in: off and on looked the same.
// Every type whose states have a rest colour now shows it apart from each lit
// state of its series; the rest keeps the object's own colour where none has it.
TEST(ObjetDefaut, ARestStateNeverLooksLikeALitOne) {
  constexpr uint32_t blanc = 0xFFFFFF, vert = 0x00FF00, noir = 0x000000, gris_fonce = 0x808080;
  const objet_graphique lampe = neuf(402, blanc, vert, noir);
  EXPECT_EQ(lampe.couleur(0), gris_fonce) << "State 0: off in dark grey";
  EXPECT_EQ(lampe.couleur(1), vert) << "State 1: it lights green";
  EXPECT_EQ(neuf(410, blanc, vert, noir).couleur(0), gris_fonce) << "a push button at rest";
  EXPECT_EQ(neuf(702, blanc, vert, noir).couleur(0), noir) << "a T_FONT's text rests in its line colour";
  EXPECT_EQ(neuf(706, blanc, vert, noir).couleur(0), gris_fonce) << "Background=2 is green too";
  EXPECT_EQ(neuf(302, blanc, vert, noir).couleur(2), vert) << "Background=1 is yellow: the fill stays";
  EXPECT_EQ(neuf(302, blanc, vert, 0x0000FF).couleur(0), gris_fonce) << "a red border, as Border/Text=1";
  EXPECT_EQ(neuf(402, gris_fonce, vert, noir).couleur(0), 0xC0C0C0u) << "on a dark grey page, light grey";

  struct couleurs {
    uint32_t page, fond, trait;
  };
  for (const couleurs& d : {couleurs{blanc, vert, noir}, couleurs{blanc, 0x00FFFF, 0x0000FF},
                            couleurs{0x808080, 0x0000FF, 0xFF0000}})
    for (const entree_catalogue& e : catalogue_objets()) {
      if (e.code < 100) continue;
      const objet_graphique o = neuf(static_cast<int16_t>(e.code), d.page, d.fond, d.trait);
      const sens_proprietes s = sens_objet(e.code);
      for (int k = 0; k < 5; ++k) {
        if (!s.couleur_utilisee(k)) continue;
        const std::string repos = s.couleurs[k];
        if (repos.back() != '0') continue;
        const std::string serie = repos.substr(0, repos.size() - 1);
        for (int j = 0; j < 5; ++j)
          if (j != k && s.couleur_utilisee(j) && std::string(s.couleurs[j]).rfind(serie, 0) == 0)
            EXPECT_NE(o.couleur(k), o.couleur(j)) << e.texte_en << " " << repos << " and " << s.couleurs[j];
      }
    }
}
