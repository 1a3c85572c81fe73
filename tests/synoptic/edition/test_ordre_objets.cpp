/*
 * Tests drawing order and selection by kind. premier_plan moves marked objects to the end of the
 * page list and arriere_plan moves them to the start, carrying their marks along. A moved 3D
 * object gets its viewer relaunched through a callback, while the slots of unmoved ones get their
 * object index updated. selectionne_objets adds every object of a requested kind to the existing
 * marks.
 */
#include "synoptic/edition/ordre_objets.h"

#include <gtest/gtest.h>

#include <vector>

#include "page_edition_essai.h"
#include "shared/fiche_3d.h"
#include "shell/projet/projet_ouvert.h"

namespace {

struct ordre : ::testing::Test {
  page_edition_essai p;
  void TearDown() override { projet_neuf(); }
  // xa returns the left edges of the first n objects; each test sets them to the object's starting
  // index so the new order can be read off.
  std::vector<int> xa(int n) {
    std::vector<int> r;
    for (int i = 0; i < n; ++i) r.push_back(p.lu(i).xa());
    return r;
  }
};

}  // namespace

TEST_F(ordre, ForegroundMakesTheFirstTheLastAndBackgroundTheLastTheFirst) {
  for (int i = 0; i < 3; ++i) p.objet(i, 104, i, 0, 10, 10);
  p.etat->marques[0] = 1;
  premier_plan(*p.etat, p.bloc.get(), contexte_3d{}, {});
  EXPECT_EQ(xa(3), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(p.etat->marques[2], 1) << "still selected";
  EXPECT_EQ(p.etat->marques[0], 0);
  arriere_plan(*p.etat, p.bloc.get(), contexte_3d{}, {});
  EXPECT_EQ(xa(3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(p.etat->marques[0], 1);
  EXPECT_EQ(projet().nb_objets_page[0], 3);
}

// Slot 2 belongs to instance 1 and points at object 1. Moving object 2, whose police is -1, to the
// back relaunches it at its new index 0, and object 1, pushed to index 2, has its slot index
// changed to 2.
TEST_F(ordre, AThreeDObjectMovedGetsAViewerAgainAndOneLeftInPlaceFollowsItsSlot) {
  std::vector<uint8_t> slots(fiche_3d::taille_bloc, 0);
  contexte_3d c3d{slots.data(), 1};
  fiche_3d f = fiche_3d::dans(slots.data(), 2);
  f.proprietaire(1);
  f.page(0);
  f.objet(1);
  p.objet(0, 104, 0, 0, 10, 10);
  p.objet(1, objet_graphique::type_obj3d, 1, 0, 10, 10).police(2);
  p.objet(2, objet_graphique::type_obj3d, 2, 0, 10, 10).police(-1);
  p.etat->marques[2] = 1;
  std::vector<int> relances;
  arriere_plan(*p.etat, p.bloc.get(), c3d, [&](int, int i) { relances.push_back(i); });
  EXPECT_EQ(xa(3), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(relances, std::vector<int>{0});
  EXPECT_EQ(fiche_3d::dans(slots.data(), 2).objet(), 2) << "the slot's object index followed it down";
}

// Per the cases, 700, 701 and 703 count as texts, 701 and 705 as values, 1500 as filled, the
// object with the developer option as developer, and all but type -2 as everything.
TEST_F(ordre, SelectionByKindAddsToTheSelection) {
  const int types[] = {700, 701, 703, 705, 1500, 104, -2};
  for (int i = 0; i < 7; ++i) p.objet(i, types[i], 0, 0, 1, 1);
  p.lu(5).options(objet_graphique::developpeur);
  const struct {
    int genre;
    std::vector<int> choisis;
  } cas[] = {{selection_textes, {0, 1, 2}},
             {selection_valeurs, {1, 3}},
             {selection_remplis, {4}},
             {selection_developpeur, {5}},
             {selection_tout, {0, 1, 2, 3, 4, 5}}};
  for (const auto& c : cas) {
    for (int32_t& m : p.etat->marques) m = 0;
    EXPECT_EQ(selectionne_objets(*p.etat, p.bloc.get(), c.genre), static_cast<int>(c.choisis.size())) << c.genre;
    for (int i : c.choisis) EXPECT_EQ(p.etat->marques[i], 1) << c.genre << " " << i;
  }
  // Marks add up: object 5 already marked plus the one filled object gives 2.
  for (int32_t& m : p.etat->marques) m = 0;
  p.etat->marques[5] = 1;
  EXPECT_EQ(selectionne_objets(*p.etat, p.bloc.get(), selection_remplis), 2) << "marks already set stay";
}
