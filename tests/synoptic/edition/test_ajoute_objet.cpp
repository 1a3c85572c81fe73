/*
 * Checks adding objects to a page slot by slot and deleting the selection. Both update the page
 * state and the project's per-page object count.
 */
#include "synoptic/edition/ajoute_objet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "shell/projet/projet_ouvert.h"
#include "synoptic/objets/etat_page.h"

namespace {

// Builds a zeroed 10 x 10 object of the given type, with xa identifying it.
objet_graphique objet_type(int type, int xa) {
  objet_graphique o;
  std::memset(o.octets, 0, sizeof o.octets);
  o.type_objet(static_cast<int16_t>(type));
  o.xa(xa);
  o.ya(5);
  o.xb(xa + 10);
  o.yb(15);
  return o;
}

}  // namespace

TEST(AjouteObjet, StoresInTheNextSlotSelectsItAndCountsThePage) {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  auto e = std::make_unique<etat_page>();
  e->page = 2;
  e->marques[0] = 1;
  // Each add returns the next free index on the current page (2) and selects only the new object,
  // clearing the earlier mark.
  EXPECT_EQ(ajoute_objet(*e, bloc.get(), objet_type(104, 0)), 0);
  EXPECT_EQ(ajoute_objet(*e, bloc.get(), objet_type(201, 30)), 1);
  EXPECT_EQ(objet_bloc(bloc.get(), 2, 1).type_objet(), 201);
  EXPECT_EQ(std::memcmp(adresse_objet(bloc.get(), 2, 1), objet_type(201, 30).octets, objet_graphique::taille), 0);
  EXPECT_EQ(e->marques[0], 0);
  EXPECT_EQ(e->marques[1], 1);
  EXPECT_EQ(e->nb_selection, 1);
  EXPECT_EQ(projet().nb_objets_page[2], 2);
}

TEST(AjouteObjet, AFullPageTakesNoMoreAndDeletionKeepsTheOrder) {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  auto e = std::make_unique<etat_page>();
  // The page holds 128 objects: index 127 is accepted and the next add returns -1.
  for (int i = 0; i < 127; ++i) ASSERT_EQ(ajoute_objet(*e, bloc.get(), objet_type(104, i)), i);
  EXPECT_EQ(ajoute_objet(*e, bloc.get(), objet_type(104, 127)), 127) << "the 128th fits";
  EXPECT_EQ(ajoute_objet(*e, bloc.get(), objet_type(104, 128)), -1);
  EXPECT_EQ(e->nb_objets, 128);

  for (int32_t& m : e->marques) m = 0;
  e->marques[1] = e->marques[5] = 1;
  // Deleting slots 1 and 5 returns 2 and shifts the rest down in order. Slot 1 then holds the
  // object with xa 2, and slot 4 holds the one with xa 6. With nothing selected, the second call
  // deletes 0.
  EXPECT_EQ(supprime_selection(*e, bloc.get(), contexte_3d{}), 2);
  EXPECT_EQ(e->nb_objets, 126);
  EXPECT_EQ(projet().nb_objets_page[0], 126);
  EXPECT_EQ(objet_bloc(bloc.get(), 0, 1).xa(), 2);
  EXPECT_EQ(objet_bloc(bloc.get(), 0, 4).xa(), 6);
  EXPECT_EQ(e->nb_selection, 0);
  EXPECT_EQ(supprime_selection(*e, bloc.get(), contexte_3d{}), 0);
}
