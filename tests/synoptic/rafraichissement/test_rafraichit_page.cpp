/*
 * Checks the page refresh against a drawing from scratch on surface_essai. The fixture writes ten
 * objects into page 0 of the project block; monte copies them into a fresh etat_page, wraps page,
 * first object and surface in a rafraichissement_page, and draws everything once. Tests then
 * change a project variable, find the objects reading it with touches, and hand that list to
 * anime_zones or anime_page. Draw and screen-copy counters and back-buffer pixels show what each
 * call did.
 */
#include "synoptic/rafraichissement/rafraichit_page.h"

#include <memory>

#include "synoptic/objets/etat_page.h"
#include "enregistrements/objet_graphique.h"
#include "tests/synoptic/animation/objet_essai.h"
#include "tests/synoptic/rafraichissement/surface_essai.h"

namespace {

constexpr uint32_t blanc = 0xFFFFFF;

class RafraichitPage : public ObjetEssai {
 protected:
  // A page of valves, lamps, values, a mobile crossing them and a line with a
  // cleaning colour, animated by integers 21..25 and bits 10..14.
  void SetUp() override {
    ObjetEssai::SetUp();
    int n = 0;
    auto ajoute = [&](objet_ima_dyn c) {
      std::memcpy(objet_bloc(bloc.data(), 0, n).octets, c.octets, objet_graphique::taille);
      ++n;
    };
    for (int k = 0; k < 4; ++k) {
      objet_ima_dyn vanne = objet(100, 10 + 40 * k, 10, 40 + 40 * k, 30);
      // Variable 1 or 2 alternates and integers 21, 22, 23 cycle, while variable 3 of every valve
      // reads integer 23, so a change of 23 touches all four valves.
      nomme(vanne, 1 + k % 2, ENTIER, premier_entier + k % 3, T_INT);
      nomme(vanne, 3, ENTIER, premier_entier + 2, T_INT);
      ajoute(vanne);
    }
    for (int k = 0; k < 3; ++k) {
      objet_ima_dyn lampe = objet(400, 10 + 50 * k, 50, 30 + 50 * k, 70);
      nomme(lampe, 1, BIT, premier_bit + k, T_BOOL);
      ajoute(lampe);
    }
    objet_ima_dyn valeur = objet(407, 10, 80, 60, 100);
    // The value reads integer 24; its reals 2 to 5 start at 0, 10, 20 and 30.
    nomme(valeur, 1, ENTIER, premier_entier + 3, 15);
    for (int v = 2; v <= 5; ++v) {
      nomme(valeur, v, REEL, v, T_FLOAT);
      fiche_projet(REEL, v).courante(platform::float_bits(10.0f * static_cast<float>(v - 2)));
    }
    ajoute(valeur);
    objet_ima_dyn mobile = objet(900, 5, 40, 25, 60);
    nomme(mobile, 1, ENTIER, premier_entier + 4, T_INT);
    mobile.epaisseur(2);
    ajoute(mobile);
    // The line reads integer 25 on variable 2 like the mobile, so a change of 25 touches objects 8
    // and 9; its other variables are constants, 3 on variable 4 and 15 on variable 5.
    objet_ima_dyn ligne = objet(1200, 100, 90, 180, 110);
    nomme(ligne, 2, ENTIER, premier_entier + 4, T_INT);
    for (int v = 1; v <= 5; ++v)
      if (v != 2) nomme(ligne, v, K_CONST_DEC, v == 4 ? 3 : v == 5 ? 15 : 0, T_INT);
    ajoute(ligne);
    nombre = n;
  }

  struct montage {
    std::unique_ptr<etat_page> page = std::make_unique<etat_page>();
    surface_essai surface;
    std::unique_ptr<rafraichissement_page> r;
  };
  // Each call gives a separate page, surface and refresher over the same project objects, so the
  // zone refresh, the page refresh and the final fresh drawing never share pixels.
  std::unique_ptr<montage> monte() {
    auto m = std::make_unique<montage>();
    m->page->nb_objets = nombre;
    m->page->couleur_page = blanc;
    for (int i = 0; i < nombre; ++i) {
      std::memcpy(m->page->copies[i].octets, objet_bloc(bloc.data(), 0, i).octets, objet_graphique::taille);
    }
    m->r = std::make_unique<rafraichissement_page>(
        rafraichissement_page{*m->page, &objet_bloc(bloc.data(), 0, 0), m->surface});
    m->r->animation.etat = static_cast<etat_run>(1);
    // Drawn from scratch as a whole-page redraw does: every copy evaluated, then
    // everything drawn on the page colour.
    m->surface.remplit({0, 0, surface_essai::largeur, surface_essai::hauteur}, blanc);
    for (int i = 0; i < nombre; ++i) {
      etat_objet(m->r->animation, m->page->copies[i]);
      m->surface.zone(m->page->copies[i]);
    }
    for (int i = 0; i < nombre; ++i) m->surface.dessine(m->page->copies[i], 0);
    m->surface.vers_ecran(nullptr);
    return m;
  }
  // The objects that read a changed variable.
  std::vector<int32_t> touches(int type, int indice) {
    std::vector<int32_t> l;
    for (int i = 0; i < nombre; ++i)
      for (int v = 0; v < 5; ++v) {
        const operande& o = objet_bloc(bloc.data(), 0, i).variable(v);
        if (o.type() == type && o.valeur() == indice) {
          l.push_back(i);
          // An object is listed once even when it reads the variable twice: the third valve reads
          // integer 23 on both variables 1 and 3.
          break;
        }
      }
    return l;
  }

  int nombre = 0;
};

TEST_F(RafraichitPage, ZonesPageAndScratchEndWithTheSameBackBuffer) {
  auto zones = monte(), pages = monte();
  // Twenty changes over integers 21 to 25 and bits 10 to 12; after them both refreshed pages are
  // compared with a fresh drawing of the final values, which must match pixel for pixel.
  struct changement { int type, indice; int32_t valeur; } suite[20] = {
      {ENTIER, 21, 1}, {BIT, 10, 1},  {ENTIER, 25, 30}, {ENTIER, 24, 15}, {ENTIER, 22, 1},
      {BIT, 11, 1},   {ENTIER, 25, 60}, {ENTIER, 23, 2}, {ENTIER, 21, 0},  {BIT, 10, 0},
      {ENTIER, 24, 35}, {ENTIER, 25, 95}, {BIT, 12, 1},  {ENTIER, 22, 2},  {ENTIER, 25, 140},
      {ENTIER, 24, 5},  {ENTIER, 23, 0}, {BIT, 11, 0},   {ENTIER, 25, 20}, {ENTIER, 21, 3},
  };
  for (const changement& c : suite) {
    fiche_projet(c.type, c.indice).courante(c.valeur);
    const std::vector<int32_t> liste = touches(c.type, c.indice);
    ASSERT_FALSE(liste.empty());
    anime_zones(*zones->r, liste);
    anime_page(*pages->r, liste);
  }
  auto neuf = monte();
  int differents = 0;
  for (size_t k = 0; k < neuf->surface.tampon.size(); ++k) {
    differents += zones->surface.tampon[k] != neuf->surface.tampon[k];
    differents += pages->surface.tampon[k] != neuf->surface.tampon[k];
  }
  EXPECT_EQ(differents, 0);
  EXPECT_EQ(zones->surface.ecran, zones->surface.tampon) << "every changed zone reached the screen";
  EXPECT_EQ(pages->surface.ecran, pages->surface.tampon);
  EXPECT_EQ(neuf->surface.pixel(10, 45), blanc) << "the mobile has moved away from its start";
  EXPECT_EQ(neuf->surface.pixel(35, 45), couleur(3));
}

TEST_F(RafraichitPage, ZonesRedrawOnlyAroundTheChangedObject) {
  auto m = monte();
  m->surface.dessins = m->surface.copies_ecran = 0;
  fiche_projet(BIT, 12).courante(1);
  // Index 6 is the third lamp: valves at 0 to 3, lamps at 4 to 6, the value at 7, the mobile at 8
  // and the line at 9.
  const std::vector<int32_t> lampe{6};
  anime_zones(*m->r, lampe);
  EXPECT_EQ(m->surface.dessins, 1) << "the third lamp touches nothing else";
  EXPECT_EQ(m->surface.copies_ecran, 2) << "old zone and new zone";
  EXPECT_EQ(m->page->marques[6], -2);
  EXPECT_EQ(m->page->marques[0], -3);
  EXPECT_EQ(m->surface.pixel(120, 60), couleur(2));
  m->surface.dessins = m->surface.copies_ecran = 0;
  anime_page(*m->r, lampe);
  EXPECT_EQ(m->surface.dessins, nombre);
  EXPECT_EQ(m->surface.copies_ecran, 1);
}

TEST_F(RafraichitPage, SupervisorErasesNothingAndNoGraphicsRefreshesNothing) {
  auto m = monte();
  m->r->superviseur = true;
  fiche_projet(ENTIER, 25).courante(100);
  const std::vector<int32_t> mobile{8};
  anime_page(*m->r, mobile);
  EXPECT_EQ(m->surface.pixel(10, 45), couleur(3)) << "the old place is not wiped";
  m->surface.gdip = false;
  m->surface.dessins = 0;
  // With prete returning false, neither refresh draws anything.
  anime_zones(*m->r, mobile);
  anime_page(*m->r, mobile);
  EXPECT_EQ(m->surface.dessins, 0);
}

TEST_F(RafraichitPage, AFillObjectMakesTheZoneRefreshCopyTheWholePage) {
  objet_ima_dyn remplissage = objet(1500, 150, 10, 160, 20);
  entiers(remplissage, {3, 10});
  remplissage.variable(2).type(K_VIDE);
  // The new object takes index 10, after the ten set up by the fixture.
  std::memcpy(objet_bloc(bloc.data(), 0, nombre).octets, remplissage.octets, objet_graphique::taille);
  ++nombre;
  auto m = monte();
  m->surface.copies_ecran = 0;
  const std::vector<int32_t> liste{nombre - 1};
  anime_zones(*m->r, liste);
  EXPECT_EQ(m->surface.copies_ecran, 1) << "one copy, of the whole page";
  EXPECT_EQ(m->surface.ecran, m->surface.tampon);
}

}  // namespace
