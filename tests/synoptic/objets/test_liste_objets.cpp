/*
 * Tests liste_objets. The object count of a page is one more than its highest occupied slot, and a
 * page of 128 slots is full. Compaction removes objects whose record has groupe -1 or a negative
 * type other than -2. It slides the remaining records, working copies, selection marks and this
 * instance's 3D slots down together, leaving other instances' slots untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shared/fiche_3d.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"

namespace {

// Test page on page 1 by default, with its own block and state.
struct page_essai {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::unique_ptr<etat_page> etat = std::make_unique<etat_page>();

  explicit page_essai(int page = 1) { etat->page = page; }
  objet_graphique& objet(int i) { return objet_bloc(bloc.get(), etat->page, i); }
  // Objects 0..n-1 of distinct types, each copied into its working copy and
  // carrying its index in xa.
  void remplit(int n, int16_t type = 700) {
    for (int i = 0; i < n; ++i) {
      objet(i).type_objet(type);
      objet(i).xa(i);
      std::memcpy(etat->copies[i].octets, objet(i).octets, objet_graphique::taille);
    }
    // Sets etat->nb_objets from the block.
    compte_objets(*etat, bloc.get());
  }
  std::vector<int> ordre() {
    std::vector<int> r;
    for (int i = 0; i < etat->nb_objets; ++i) r.push_back(objet(i).xa());
    return r;
  }
};

}  // namespace

// A gap at slot 3 keeps the count at 10. With slot 9 cleared, a -2 at slot 8 gives 9, while 1601
// at slot 8 gives 8. Pages 16 and -1 lie outside the block and count 0.
TEST(ListeObjets, CountIsOneMoreThanTheHighestOccupiedSlot) {
  page_essai p;
  p.remplit(10);
  p.objet(3).type_objet(0);
  EXPECT_EQ(compte_objets(p.bloc.get(), 1), 10);
  p.objet(9).type_objet(0);
  p.objet(8).type_objet(-2);  // the placeholder occupies its slot
  EXPECT_EQ(compte_objets(p.bloc.get(), 1), 9);
  p.objet(8).type_objet(1601);
  EXPECT_EQ(compte_objets(p.bloc.get(), 1), 8);
  EXPECT_EQ(compte_objets(p.bloc.get(), 16), 0) << "page outside the block";
  EXPECT_EQ(compte_objets(p.bloc.get(), -1), 0);
}

// An object at slot 127 makes 128, which is full. Moving it down to slot 126 makes 127, which is
// not.
TEST(ListeObjets, FullPageRefusesAdditions) {
  page_essai p;
  p.objet(127).type_objet(100);
  EXPECT_EQ(compte_objets(*p.etat, p.bloc.get()), 128);
  EXPECT_TRUE(page_pleine(*p.etat));
  p.objet(127).type_objet(0);
  p.objet(126).type_objet(100);
  compte_objets(*p.etat, p.bloc.get());
  EXPECT_FALSE(page_pleine(*p.etat));
}

// Slot 3 is removed through its record's groupe alone. The mark at slot 4 moves to slot 2, and the
// freed slots 3 and 4 are zeroed.
TEST(ListeObjets, CompactionKeepsOrderOfRemainingObjects) {
  page_essai p;
  p.remplit(5);
  p.objet(2).groupe(-1);
  p.etat->copies[2].groupe(-1);
  p.objet(3).groupe(-1);
  p.etat->marques[4] = 1;
  p.etat->nb_selection = 1;
  compacte_objets(*p.etat, p.bloc.get(), {});
  EXPECT_EQ(p.etat->nb_objets, 3);
  EXPECT_EQ(p.ordre(), (std::vector<int>{0, 1, 4}));
  EXPECT_EQ(p.etat->copies[2].xa(), 4) << "working copies move with the records";
  EXPECT_EQ(p.etat->marques[2], 1) << "selection marks move with the records";
  EXPECT_EQ(p.etat->nb_selection, 0);
  for (int i : {3, 4}) {
    EXPECT_EQ(p.objet(i).type_objet(), 0);
    EXPECT_EQ(p.etat->copies[i].type_objet(), 0);
    EXPECT_EQ(p.etat->marques[i], 0);
  }
  EXPECT_EQ(projet().nb_objets_page[1], 3);
}

// Slots 0 and 3 are removed. The -2 placeholder moves down to slot 0.
TEST(ListeObjets, NegativeTypesAreRemovedButThePlaceholderStays) {
  page_essai p;
  p.remplit(4);
  p.objet(0).type_objet(-1);
  p.objet(1).type_objet(-2);
  p.objet(3).type_objet(-5);
  compacte_objets(*p.etat, p.bloc.get(), {});
  EXPECT_EQ(p.ordre(), (std::vector<int>{1, 2}));
  EXPECT_EQ(p.objet(0).type_objet(), -2);
}

// Slot 0 belongs to removed object 1, so it is released and its flags are cleared. Slot 1 belongs
// to object 3, which moves to index 2.
TEST(ListeObjets, CompactionFollowsThe3DSlots) {
  auto bloc_3d = std::make_unique<uint8_t[]>(fiche_3d::taille_bloc);
  const contexte_3d c3d{bloc_3d.get(), 1};
  // Slot 0: this instance, object 1 (removed). Slot 1: this instance, object 3.
  fiche_3d s0 = fiche_3d::dans(bloc_3d.get(), 0), s1 = fiche_3d::dans(bloc_3d.get(), 1);
  s0.proprietaire(1); s0.indicateurs(0x41); s0.page(1); s0.objet(1);
  s1.proprietaire(1); s1.indicateurs(0x01); s1.page(1); s1.objet(3);

  page_essai p;
  p.remplit(4);
  p.objet(1).type_objet(1511);
  p.objet(1).police(0);
  p.objet(1).groupe(-1);
  p.objet(3).type_objet(1511);
  p.objet(3).police(11);  // slot 11 % 10 = 1
  compacte_objets(*p.etat, p.bloc.get(), c3d);
  EXPECT_EQ(s0.proprietaire(), -1);
  EXPECT_EQ(s0.indicateurs(), 0u);
  EXPECT_EQ(s1.proprietaire(), 1);
  EXPECT_EQ(s1.objet(), 2) << "the slot follows its object down";
}

// The context is instance 0, and object 2 has police -1. The slot owned by instance 2 keeps its
// object 1, even though objects 0 and 2 are removed and only one remains.
TEST(ListeObjets, AnotherInstancesSlotIsLeftAlone) {
  auto bloc_3d = std::make_unique<uint8_t[]>(fiche_3d::taille_bloc);
  fiche_3d s0 = fiche_3d::dans(bloc_3d.get(), 0);
  s0.proprietaire(2); s0.page(1); s0.objet(1);
  page_essai p;
  p.remplit(3);
  p.objet(0).groupe(-1);
  p.objet(1).type_objet(1511);
  p.objet(1).police(0);
  p.objet(2).groupe(-1);
  p.objet(2).type_objet(1511);
  p.objet(2).police(-1);  // no slot: nothing to follow
  compacte_objets(*p.etat, p.bloc.get(), {bloc_3d.get(), 0});
  EXPECT_EQ(s0.proprietaire(), 2);
  EXPECT_EQ(s0.objet(), 1);
  EXPECT_EQ(p.etat->nb_objets, 1);
}
