#include "synoptic/objets/annulation.h"

#include <gtest/gtest.h>

#include <memory>

#include "shell/projet/projet_ouvert.h"
#include "synoptic/objets/etat_page.h"

namespace {

struct anneau : ::testing::Test {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::unique_ptr<etat_page> e = std::make_unique<etat_page>();
  void TearDown() override { projet_neuf(); }
  objet_graphique& o(int page, int i) { return objet_bloc(bloc.get(), page, i); }
  // A change of object 0 of the shown page after one snapshot.
  void change(int x) {
    e->annulation_armee = true;
    empile_annulation(*e, bloc.get());
    o(e->page, 0).type_objet(104);
    o(e->page, 0).xa(x);
  }
};

}  // namespace

TEST_F(anneau, FiveUndosRestoreTheFiveSnapshotsNewestFirstAndASixthDoesNothing) {
  for (int x = 1; x <= 6; ++x) change(x);  // the first of six snapshots is overwritten
  for (int attendu = 5; attendu >= 1; --attendu) {
    EXPECT_EQ(annule(*e, bloc.get()), 0);
    EXPECT_EQ(o(0, 0).xa(), attendu);
  }
  EXPECT_EQ(annule(*e, bloc.get()), -1);
  EXPECT_EQ(o(0, 0).xa(), 1);
}

TEST_F(anneau, UndoGoesBackToThePageOfTheSnapshotWithItsCount) {
  e->page = 3;
  change(7);
  e->page = 5;
  e->marques[0] = 1;
  EXPECT_EQ(annule(*e, bloc.get()), 3);
  EXPECT_EQ(e->page, 3);
  EXPECT_EQ(o(3, 0).type_objet(), 0);
  EXPECT_EQ(projet().nb_objets_page[3], 0);
  EXPECT_EQ(e->marques[0], 0) << "the marks of page 5 mean nothing on page 3";
}
