#include "synoptic/objets/annulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "shared/fiche_3d.h"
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

namespace {

// One object of page 0 as a test case writes it: an OBJ3D object unless `type`
// says otherwise, its model and its 3D slot.
struct objet_cas {
  int index;
  const char16_t* modele;
  int16_t slot;
  int32_t xa = 10;
  int16_t type = objet_graphique::type_obj3d;
};
// One 3D slot as the undone command left it.
struct slot_cas {
  int n, instance, page, objet;
  uint32_t indicateurs = fiche_3d::vivant;
};
constexpr int moi = 1, autre = 2;

}  // namespace

// Undo writes a page back whose 3D objects must match the slots: a slot this
// instance holds for an object that is no longer that OBJ3D is given back, and
// an OBJ3D object without a slot of its own asks for one again. Other
// instances' slots and this instance's slots of other pages are never touched.
TEST_F(anneau, UndoBringsThe3dSlotsOfThisInstanceInLineWithTheRestoredPage) {
  struct cas {
    const char* nom;
    std::vector<objet_cas> avant, apres;  // the page in the snapshot, and as the command left it
    std::vector<slot_cas> slots;
    std::vector<int> relances, gardes;  // objects asking again; this instance's slots still held
  } const table[] = {
      {"undo of a paste: the copy's slot is given back",
       {{0, u"a.obj", 0}},
       {{0, u"a.obj", 0}, {1, u"a.obj", 1, 15}},
       {{0, moi, 0, 0}, {1, moi, 0, 1}},
       {},
       {0}},
      {"undo of a cut: the object comes back without a slot, the next one moved down loses its",
       {{0, u"a.obj", 0}, {1, u"b.obj", 1}},
       {{0, u"b.obj", 1}},
       {{1, moi, 0, 0}},
       {0, 1},
       {}},
      {"undo of a cut after another object took the slot given back",
       {{0, u"a.obj", 0}, {1, u"b.obj", 1}},
       {{0, u"b.obj", 0}},
       {{0, moi, 0, 0}},
       {0, 1},
       {}},
      {"undo of a move: nothing 3D changed, the viewer keeps its slot and flags",
       {{0, u"a.obj", 0, 10}, {1, u"", 0, 10, 700}},
       {{0, u"a.obj", 0, 20}, {1, u"", 0, 20, 700}},
       {{0, moi, 0, 0, fiche_3d::vivant | fiche_3d::image_prete}},
       {},
       {0}},
      {"an object that had no slot gets none",
       {{0, u"a.obj", -1}},
       {},
       {},
       {},
       {}},
      {"another instance's slots and this instance's slot of another page stay",
       {{0, u"a.obj", 2}, {1, u"", 0, 10, 700}},
       {},
       {{2, autre, 0, 0}, {3, autre, 0, 1}, {4, moi, 1, 1}},
       {0},
       {4}},
  };
  auto bloc_3d = std::make_unique<uint8_t[]>(fiche_3d::taille_bloc);
  const contexte_3d c3d{bloc_3d.get(), moi};
  auto ecrit = [&](const std::vector<objet_cas>& objets) {
    std::memset(adresse_objet(bloc.get(), 0, 0), 0, taille_page_objets);
    for (const objet_cas& x : objets) {
      o(0, x.index).type_objet(x.type);
      o(0, x.index).libelle(x.modele);
      o(0, x.index).police(x.slot);
      o(0, x.index).xa(x.xa);
    }
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    e = std::make_unique<etat_page>();
    for (int n = 0; n < fiche_3d::nombre; ++n) fiche_3d::dans(bloc_3d.get(), n).proprietaire(-1);
    ecrit(c.avant);
    e->annulation_armee = true;
    empile_annulation(*e, bloc.get());
    ecrit(c.apres);
    for (const slot_cas& s : c.slots) {
      fiche_3d f = fiche_3d::dans(bloc_3d.get(), s.n);
      f.proprietaire(s.instance);
      f.page(static_cast<int16_t>(s.page));
      f.objet(static_cast<int16_t>(s.objet));
      f.indicateurs(s.indicateurs);
    }
    std::vector<int> relances;
    ASSERT_EQ(annule(*e, bloc.get(), c3d, [&](int page, int i) {
                EXPECT_EQ(page, 0);
                relances.push_back(i);
              }),
              0);
    EXPECT_EQ(relances, c.relances);
    for (const slot_cas& s : c.slots) {
      SCOPED_TRACE(s.n);
      const fiche_3d f = fiche_3d::dans(bloc_3d.get(), s.n);
      const bool garde = s.instance != moi || std::ranges::find(c.gardes, s.n) != c.gardes.end();
      EXPECT_EQ(f.proprietaire(), garde ? s.instance : -1);
      EXPECT_EQ(f.indicateurs(), garde ? s.indicateurs : 0u);
      EXPECT_EQ(f.objet(), s.objet);
    }
  }
}
