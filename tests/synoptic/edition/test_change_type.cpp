#include "synoptic/edition/change_type.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"

TEST(ChangeTypeSelection, OnlyWithinTheFamilyKeepingPlaceAndVariables) {
  page_edition_essai p;
  objet_graphique& vanne = p.objet(0, 101, 10, 10, 40, 40);
  vanne.couleur_fond(0x123456);
  vanne.variable(0).type(3);
  p.objet(1, 201, 50, 10, 80, 40);
  p.objet(2, 50, 0, 0, 90, 50, 1);
  p.objet(3, 102, 100, 10, 130, 40);
  p.etat->marques[0] = p.etat->marques[1] = p.etat->marques[2] = 1;
  EXPECT_EQ(nombre_selectionnes(*p.etat), 3);
  objet_graphique choisi{};
  choisi.type_objet(105);
  choisi.libelle(u"V3V");
  EXPECT_EQ(change_type_selection(*p.etat, p.bloc.get(), choisi), std::vector<int>{1});
  EXPECT_EQ(p.lu(0).type_objet(), 105);
  EXPECT_EQ(p.lu(0).libelle(), u"V3V");
  EXPECT_EQ(p.lu(0).couleur_fond(), 0x123456u);
  EXPECT_EQ(p.lu(0).variable(0).type(), 3);
  coins(p.lu(0), 10, 10, 40, 40);
  EXPECT_EQ(p.lu(1).type_objet(), 201);
  EXPECT_EQ(p.lu(2).type_objet(), 50) << "frames are left alone";
  EXPECT_EQ(p.lu(3).type_objet(), 102) << "not selected";
}
