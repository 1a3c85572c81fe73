/*
 * Tests copy, paste and cut on a page. The fixture's copie runs copie_selection, then packs the
 * buffer with bloc_cf_objets and reads it back with objets_cf_objets, as a clipboard paste would.
 * colle_objets appends the result after one undo snapshot, renumbers groups, offsets copies on the
 * source page and selects only the pasted objects. coupe_selection removes marked objects,
 * updating the project's count and the run-time page links, and annule restores all of it.
 */
#include "synoptic/edition/presse_papier_page.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"
#include "runtime/run/installation_run.h"
#include "runtime/run/liaisons_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/objets/liste_objets.h"

namespace {

struct presse_papier : ::testing::Test {
  page_edition_essai p;
  void SetUp() override { projet().bloc = p.bloc.get(); }
  void TearDown() override { projet_neuf(); }

  // The selection copied and read back as a pasted block would be.
  objets_colles copie() {
    const int n = copie_selection(*p.etat, p.bloc.get());
    const auto lus = objets_cf_objets(bloc_cf_objets(selection_copiee(*p.etat, n), p.etat->page));
    // A failed read fails the test, but the empty result lets the test go on.
    EXPECT_TRUE(lus);
    return lus ? *lus : objets_colles{};
  }
};

}  // namespace

// Pasting on the source page 0 shifts each copy by 5 in x and y; the frame's group becomes 2 and
// its label follows.
TEST_F(presse_papier, PasteOnTheSamePageOffsetsByFiveAndRenumbersItsGroups) {
  p.objet(0, 104, 10, 10, 30, 30, 1);
  p.objet(1, 104, 50, 10, 70, 30, 1);
  p.objet(2, 50, 5, 5, 75, 35, 1).libelle(u"Group 1");
  p.objet(3, 104, 200, 200, 220, 220);
  for (int i : {0, 1, 2}) p.etat->marques[i] = 1;
  const objets_colles c = copie();
  ASSERT_EQ(c.objets.size(), 3u);

  reglage_collage r;
  const resultat_collage fait = colle_objets(*p.etat, p.bloc.get(), c, r);
  EXPECT_EQ(fait.issue, issue_collage::colle);
  EXPECT_EQ(fait.premier, 4);
  EXPECT_EQ(fait.nombre, 3);
  coins(p.lu(4), 15, 15, 35, 35);
  coins(p.lu(6), 10, 10, 80, 40);
  for (int i : {4, 5, 6}) EXPECT_EQ(p.lu(i).groupe(), 2) << "group 1 is taken here: the copy becomes group 2";
  EXPECT_EQ(p.lu(6).libelle(), u"Group 2");
  EXPECT_EQ(p.lu(0).groupe(), 1) << "the originals keep theirs";
  EXPECT_EQ(projet().nb_objets_page[0], 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(p.etat->marques[i], i >= 4 ? 1 : 0) << i;
  EXPECT_EQ(p.etat->nb_selection, 3);
  // The latest undo snapshot is the page before the paste, so slot 4 was still empty, with type 0.
  const auto* avant = reinterpret_cast<const objet_graphique*>(p.etat->annulations[p.etat->annulation_recente]);
  EXPECT_EQ(avant[4].type_objet(), 0) << "one snapshot, of the page before the paste";

  // On another page the copies keep the coordinates, and a group the page does not carry keeps its number.
  p.etat->page = 4;
  colle_objets(*p.etat, p.bloc.get(), c, r);
  coins(objet_bloc(p.bloc.get(), 4, 0), 10, 10, 30, 30);
  EXPECT_EQ(objet_bloc(p.bloc.get(), 4, 2).groupe(), 1);
  EXPECT_EQ(objet_bloc(p.bloc.get(), 4, 2).libelle(), u"Group 1");
}

// Group 1 is taken on the page and 2 arrives with the block, so the copy of group 1 takes 3 while
// the copy of group 2 keeps 2.
TEST_F(presse_papier, APastedGroupNeverMergesWithAnotherOfTheBlock) {
  p.objet(0, 104, 10, 10, 30, 30, 1);
  p.objet(1, 104, 50, 10, 70, 30, 2);
  for (int i : {0, 1}) p.etat->marques[i] = 1;
  const objets_colles c = copie();
  p.lu(1).groupe(0);  // the page now carries group 1 only
  colle_objets(*p.etat, p.bloc.get(), c, {});
  EXPECT_EQ(p.lu(2).groupe(), 3) << "1 is taken here, 2 comes with the block";
  EXPECT_EQ(p.lu(3).groupe(), 2);
}

// Adding 5 to corners at the int32 extremes saturates at 2147483647 instead of wrapping, and the
// lowest x moves up to -2147483643.
TEST_F(presse_papier, AForeignObjectAtTheEdgeOf32BitsPastesWithoutWrappingRound) {
  p.objet(0, 104, 2147483647, 2147483645, -2147483647 - 1, 10);
  p.etat->marques[0] = 1;
  const objets_colles c = copie();
  ASSERT_EQ(colle_objets(*p.etat, p.bloc.get(), c, {}).issue, issue_collage::colle);
  coins(p.lu(1), 2147483647, 2147483647, -2147483643, 15);
}

// 126 objects plus 3 passes the limit and nothing is pasted; plus 2 reaches 128 and is accepted.
TEST_F(presse_papier, TooManyObjectsRefusesThePasteWhole) {
  for (int i = 0; i < 126; ++i) p.objet(i, 104, i, 0, i + 1, 1);
  p.etat->marques[0] = p.etat->marques[1] = p.etat->marques[2] = 1;
  const objets_colles trois = copie();
  EXPECT_EQ(colle_objets(*p.etat, p.bloc.get(), trois, {}).issue, issue_collage::trop_d_objets);
  EXPECT_EQ(compte_objets(p.bloc.get(), 0), 126);
  objets_colles deux = trois;
  deux.objets.pop_back();
  EXPECT_EQ(colle_objets(*p.etat, p.bloc.get(), deux, {}).issue, issue_collage::colle);
  EXPECT_EQ(compte_objets(p.bloc.get(), 0), 128);
}

// Input 5 has no symbol, so plain paste clears it, while bit 6, named MARCHE, is kept; with
// sans_variables the copy gets the type's default variables instead.
TEST_F(presse_papier, PlainPasteForgetsUnnamedVariablesAndPasteObjectOnlyGivesTheTypesOwn) {
  objet_graphique& o = p.objet(0, 405, 10, 10, 30, 30);
  o.variable(0).type(ENTREE);
  o.variable(0).valeur(5);
  o.variable(1).type(BIT);
  o.variable(1).valeur(6);
  fiche_projet(BIT, 6).symbole("MARCHE");
  p.etat->marques[0] = 1;
  const objets_colles c = copie();
  colle_objets(*p.etat, p.bloc.get(), c, {});
  EXPECT_EQ(p.lu(1).variable(0).type(), K_VIDE) << "input 5 has no name here";
  EXPECT_EQ(p.lu(1).variable(1).type(), BIT);
  reglage_collage seuls;
  seuls.sans_variables = true;
  colle_objets(*p.etat, p.bloc.get(), c, seuls);
  EXPECT_NE(p.lu(2).variable(1).type(), BIT) << "the switch's default variables";
}

TEST_F(presse_papier, CutAllThenUndoRestoresThePageItsCountAndItsRunTimeRequest) {
  for (int i = 0; i < 5; ++i) p.objet(i, 104, 10 * i, 0, 10 * i + 5, 5);
  compte_objets(*p.etat, p.bloc.get());
  projet().nb_objets_page[0] = 5;
  for (int i = 0; i < 5; ++i) p.etat->marques[i] = 1;
  // run_installe sets up the run-time tables, and desinstalle_table removes the links table again
  // before the later cuts.
  run_installe();
  EXPECT_EQ(coupe_selection(*p.etat, p.bloc.get(), contexte_3d{}), 5);
  EXPECT_EQ(compte_objets(p.bloc.get(), 0), 0);
  EXPECT_EQ(projet().nb_objets_page[0], 0);
  EXPECT_FALSE(liaisons_run().page_non_vide(0)) << "a program's request for the emptied page is refused";

  EXPECT_EQ(annule(*p.etat, p.bloc.get()), 0);
  EXPECT_EQ(compte_objets(p.bloc.get(), 0), 5);
  EXPECT_EQ(projet().nb_objets_page[0], 5) << "the count follows the restored page";
  EXPECT_EQ(p.etat->nb_objets, 5);
  coins(p.lu(4), 40, 0, 45, 5);
  EXPECT_TRUE(liaisons_run().page_non_vide(0)) << "and the request is accepted again";
  desinstalle_table("liaisons_run");

  // Nothing selected: nothing copied, nothing removed.
  for (int32_t& m : p.etat->marques) m = 0;
  EXPECT_EQ(coupe_selection(*p.etat, p.bloc.get(), contexte_3d{}), 0);
  EXPECT_EQ(compte_objets(p.bloc.get(), 0), 5);

  // Only a placeholder selected: nothing copied, but the placeholder goes.
  p.lu(2).type_objet(objet_graphique::type_reserve);
  p.etat->marques[2] = 1;
  EXPECT_EQ(coupe_selection(*p.etat, p.bloc.get(), contexte_3d{}), 0);
  EXPECT_EQ(compte_objets(p.bloc.get(), 0), 4);
  EXPECT_EQ(p.lu(2).type_objet(), 104) << "the objects after it move down";
}

// The viewer callback receives page 0 and the pasted object's index 1, whose police slot has
// already been reset to -1.
TEST_F(presse_papier, AnOBJ3DObjectPastedAsksForItsViewer) {
  p.objet(0, objet_graphique::type_obj3d, 10, 10, 30, 30).police(3);
  p.etat->marques[0] = 1;
  const objets_colles c = copie();
  int page = -1, objet = -1, police = 0;
  reglage_collage r;
  r.lance_objet3d = [&](int pg, int o) {
    page = pg;
    objet = o;
    police = p.lu(o).police();
  };
  colle_objets(*p.etat, p.bloc.get(), c, r);
  EXPECT_EQ(page, 0);
  EXPECT_EQ(objet, 1);
  EXPECT_EQ(police, -1) << "the copying instance's slot is not taken along";
}
