#include "synoptic/edition/change_type.h"

#include <gtest/gtest.h>

#include <vector>

#include "page_edition_essai.h"
#include "shared/fiche_3d.h"
#include "synoptic/animation/lancement_3d.h"

TEST(ChangeTypeSelection, OnlyWithinTheFamilyKeepingPlaceAndVariables) {
  page_edition_essai p;
  objet_graphique& vanne = p.objet(0, 101, 10, 10, 40, 40);
  vanne.couleur_fond(0x123456);
  vanne.variable(0).type(3);
  vanne.police(0x0105);
  p.objet(1, 201, 50, 10, 80, 40);
  p.objet(2, 50, 0, 0, 90, 50, 1);
  p.objet(3, 102, 100, 10, 130, 40);
  p.etat->marques[0] = p.etat->marques[1] = p.etat->marques[2] = 1;
  EXPECT_EQ(nombre_selectionnes(*p.etat), 3);
  objet_graphique choisi{};
  choisi.type_objet(105);
  choisi.libelle(u"V3V");
  EXPECT_EQ(change_type_selection(*p.etat, p.bloc.get(), choisi, contexte_3d{}), std::vector<int>{1});
  EXPECT_EQ(p.lu(0).type_objet(), 105);
  EXPECT_EQ(p.lu(0).libelle(), u"V3V");
  EXPECT_EQ(p.lu(0).couleur_fond(), 0x123456u);
  EXPECT_EQ(p.lu(0).variable(0).type(), 3);
  EXPECT_EQ(p.lu(0).police(), 0x0105) << "a valve keeps its font";
  coins(p.lu(0), 10, 10, 40, 40);
  EXPECT_EQ(p.lu(1).type_objet(), 201);
  EXPECT_EQ(p.lu(2).type_objet(), 50) << "frames are left alone";
  EXPECT_EQ(p.lu(3).type_objet(), 102) << "not selected";
}

// The font word of a picture, a GIF or a 3D object is its image-cache entry or
// its 3D slot: an object taking such a type starts without one, an object leaving
// it takes a font again, and the 3D slot it leaves goes back to the free ones.
TEST(ChangeTypeSelection, ThePicturesAnd3dObjectsWordIsResetAndTheSlotLeftIsFreed) {
  constexpr int instance = 1, autre_instance = 2;
  std::vector<uint8_t> bloc_3d(fiche_3d::taille_bloc);
  const contexte_3d slots{bloc_3d.data(), instance};
  auto fiche = [&](int n) { return fiche_3d::dans(bloc_3d.data(), n); };
  for (int n = 0; n < fiche_3d::nombre; ++n) fiche(n).proprietaire(-1);
  auto tient = [&](int n, int32_t proprietaire, int objet) {
    fiche(n).proprietaire(proprietaire);
    fiche(n).page(0);
    fiche(n).objet(static_cast<int16_t>(objet));
    fiche(n).zoom(77);
    fiche(n).indicateurs(fiche_3d::vivant);
  };
  constexpr int16_t police_choisie = 0x0105;
  const objet_graphique defaut = [] {
    objet_graphique o{};
    o.police(police_choisie);
    return o;
  }();

  page_edition_essai p;
  p.objet(0, 1511, 10, 10, 40, 40).police(2);   // OBJ3D on its slot 2
  tient(2, instance, 0);
  p.objet(1, 1500, 50, 10, 70, 30).police(3);   // FILL whose font word names slot 3
  tient(3, autre_instance, 1);                  // another instance's slot
  p.objet(2, 1511, 90, 10, 120, 40).police(4);  // OBJ3D on its slot 4
  tient(4, instance, 2);
  p.objet(3, 1503, 130, 10, 150, 30).police(7);  // IMAGE on cache entry 7
  p.objet(4, 1502, 160, 10, 180, 30).police(3);  // SOUND

  struct cas {
    std::vector<int> selection;
    int16_t type;
    std::optional<taille_image> taille;
  };
  std::vector<std::pair<int, int>> lances;
  suite_change_type suite;
  suite.lance_3d = [&](int page, int i) {
    lances.emplace_back(page, i);
    p.lu(i).police(static_cast<int16_t>(reserve_fiche_3d(bloc_3d.data(), instance, page, i, true, {})));
  };
  for (const cas& c : {cas{{0}, 1502, {}}, cas{{1, 2}, 1511, {}}, cas{{3}, 1500, {}}, cas{{4}, 1503, taille_image{60, 40}}}) {
    for (int32_t& m : p.etat->marques) m = 0;
    for (int i : c.selection) p.etat->marques[i] = 1;
    objet_graphique choisi = defaut;
    choisi.type_objet(c.type);
    suite.taille = c.taille;
    EXPECT_TRUE(change_type_selection(*p.etat, p.bloc.get(), choisi, slots, suite).empty());
  }

  // OBJ3D -> SOUND: a font again, its slot free (its viewer ends).
  EXPECT_EQ(p.lu(0).police(), police_choisie);
  EXPECT_EQ(fiche(2).proprietaire(), -1);
  EXPECT_EQ(fiche(2).indicateurs(), 0u);
  // FILL -> OBJ3D: a slot of its own; the one its font word named is untouched.
  EXPECT_EQ(lances, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}}));
  EXPECT_EQ(p.lu(1).police(), 0) << "the first free slot";
  EXPECT_EQ(fiche(3).proprietaire(), autre_instance);
  EXPECT_EQ(fiche(3).objet(), 1);
  EXPECT_EQ(fiche(3).indicateurs(), fiche_3d::vivant);
  // OBJ3D -> OBJ3D (another model): a new slot, then the old one freed.
  EXPECT_EQ(p.lu(2).police(), 1) << "not its old slot 4, whose viewer must see it freed";
  EXPECT_EQ(fiche(1).objet(), 2);
  EXPECT_EQ(fiche(4).proprietaire(), -1);
  // IMAGE -> FILL: a font again; the size stays.
  EXPECT_EQ(p.lu(3).police(), police_choisie);
  coins(p.lu(3), 130, 10, 150, 30);
  // SOUND -> IMAGE: no cache entry yet, the picture's own size.
  EXPECT_EQ(p.lu(4).police(), -1);
  coins(p.lu(4), 160, 10, 220, 50);
}
