/*
 * Drives the page's object commands through keystrokes, clicks and EvCommand, then checks the
 * object block, the per-page count nb_objets_page, the drawn pixels, the clipboard and the
 * journal. The commandes_objets fixture builds on page_editee. Before each test it empties the
 * system clipboard and hooks the journal so that every line is kept as a (title, text) pair for
 * the refusal checks. TearDown unhooks the journal before the base teardown, because the hook's
 * lambda captures the fixture.
 */
#include "synoptic/fenetres/commandes_objets_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "edition_page_essai.h"
#include "platform/qt/clipboard.h"
#include "runtime/run/installation_run.h"
#include "runtime/run/liaisons_run.h"
#include "shell/journal/message_journal.h"
#include "synoptic/edition/presse_papier_objets.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/fenetres/liaisons_page_ima.h"

using namespace essai_edition;

namespace {

struct commandes_objets : page_editee {
  // One entry per journal line as (title, text); the hook's third, integer argument is dropped.
  std::vector<std::pair<std::string, std::string>> journal;
  void SetUp() override {
    page_editee::SetUp();
    // Emptied so a copy left by an earlier test cannot be pasted or satisfy a clipboard check
    // here.
    QGuiApplication::clipboard()->clear();
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.emplace_back(t, x); });
  }
  void TearDown() override {
    // Removed first: the hook captures this and would point into a destroyed fixture in later
    // tests.
    installe_temoin_journal(nullptr);
    page_editee::TearDown();
  }
};

}  // namespace

TEST_F(commandes_objets, CutAllThenUndoRestoresThePageAndItsCount) {
  // Object i spans x 20+50i to 60+50i and y 40 to 80, so (40, 60) lies inside object 0 and (190,
  // 60) inside object 3.
  for (int i = 0; i < 4; ++i) essai.objet(i, 104, 20 + 50 * i, 40, 60 + 50 * i, 80);
  // Set by hand to agree with the four objects written into the block; the cut and the undo must
  // move this count too.
  projet().nb_objets_page[0] = 4;
  page_ima& p = essai.ouvre();
  // Installs the run tables behind liaisons_run(); the test removes them itself with
  // desinstalle_table at its end.
  run_installe();
  touche(p, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(etat().nb_selection, 4);
  touche(p, Qt::Key_Delete);
  EXPECT_EQ(compte_objets(projet().bloc, 0), 0);
  EXPECT_EQ(projet().nb_objets_page[0], 0);
  EXPECT_EQ(essai.pixel(40, 60), blanc);
  EXPECT_FALSE(liaisons_run().page_non_vide(0));
  EXPECT_TRUE(objets_au_presse_papier()) << "what was cut is on the clipboard";

  touche(p, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(compte_objets(projet().bloc, 0), 4);
  EXPECT_EQ(projet().nb_objets_page[0], 4);
  EXPECT_EQ(essai.pixel(40, 60), vert);
  EXPECT_EQ(essai.pixel(190, 60), vert);
  EXPECT_TRUE(liaisons_run().page_non_vide(0)) << "a program's request for the page is accepted again";
  desinstalle_table("liaisons_run");
}

TEST_F(commandes_objets, CopyAndPasteOnTheSamePageOffsetsByFiveAndRenumbersTheGroup) {
  essai.objet(0, 104, 20, 20, 40, 40).groupe(1);
  essai.objet(1, 104, 60, 20, 80, 40).groupe(1);
  objet_graphique& cadre = essai.objet(2, 50, 15, 15, 85, 45);
  cadre.groupe(1);
  cadre.libelle(u"Group 1");
  page_ima& p = essai.ouvre();
  clic(p, 30, 30);  // a member brings its group
  EXPECT_EQ(etat().nb_selection, 3);
  touche(p, Qt::Key_C, Qt::ControlModifier);
  const auto bloc = platform::private_clipboard(nom_format_objets);
  ASSERT_TRUE(bloc);
  // Each record is 235 bytes: three objects plus the terminating record make 4 × 235 = 940.
  EXPECT_EQ(bloc->size(), 4 * 235u) << "three objects and the terminator";
  touche(p, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(compte_objets(projet().bloc, 0), 6);
  // Object 0 at (20, 20) comes back as object 3 at (25, 25), shifted by five in x and y.
  EXPECT_EQ(lu(3).xa(), 25);
  EXPECT_EQ(lu(3).ya(), 25);
  EXPECT_EQ(lu(5).groupe(), 2);
  EXPECT_EQ(lu(5).libelle(), u"Group 2");
  EXPECT_EQ(lu(0).groupe(), 1);
  // After the paste only the copies are selected: the original 0 is unmarked and its copy 3 is
  // marked.
  EXPECT_EQ(etat().marques[0], 0);
  EXPECT_EQ(etat().marques[3], 1);
  // (42, 42) is outside the original (20..40) but inside the copy (25..45), so green there proves
  // the copy was drawn.
  EXPECT_EQ(essai.pixel(42, 42), vert) << "the copy is drawn 5 pixels further";

  // Paste object only from the context menu's command.
  p.EvCommand(20008);
  // A second paste of the same three objects takes the page from 6 to 9.
  EXPECT_EQ(compte_objets(projet().bloc, 0), 9);
}

TEST_F(commandes_objets, AForeignBlockIsRefusedWithAJournalLine) {
  essai.objet(0, 104, 20, 20, 40, 40);
  page_ima& p = essai.ouvre();
  // A 100-byte block of sevens under the objects' format name, which the paste must reject.
  platform::set_private_clipboard(nom_format_objets, std::vector<uint8_t>(100, 7));
  p.EvCommand(CM_PAGE_COLLER);
  // Still the single object: nothing from the block was added.
  EXPECT_EQ(compte_objets(projet().bloc, 0), 1);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().first, "Paste");
  EXPECT_EQ(journal.back().second, "The clipboard holds no valid objects: nothing pasted");
}

TEST_F(commandes_objets, DuplicateIncrementGivesT100AndLeavesALabelThatWouldOverflow) {
  essai.objet(0, 104, 20, 20, 40, 40).libelle(u"T99");
  page_ima& p = essai.ouvre();
  clic(p, 30, 30);
  touche(p, Qt::Key_I, Qt::ControlModifier);
  ASSERT_EQ(compte_objets(projet().bloc, 0), 2);
  EXPECT_EQ(lu(1).libelle(), u"T100");
  EXPECT_EQ(lu(1).xa(), 25);

  // 29 characters ending in 9; carrying to 10 makes the label longer, and the duplicate is
  // refused.
  lu(0).libelle(u"ABCDEFGHIJKLMNOPQRSTUVWXYZAB9");
  // (22, 22) hits only object 0, since the earlier copy starts at 25.
  clic(p, 22, 22);
  // Cleared so the checks below read only what this increment writes.
  journal.clear();
  touche(p, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(compte_objets(projet().bloc, 0), 2) << "nothing to increment: nothing pasted";
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().first, "Impossible to increment...");
  EXPECT_EQ(journal.back().second, "ABCDEFGHIJKLMNOPQRSTUVWXYZAB9");
}

TEST_F(commandes_objets, GroupThenMoveThenUndo) {
  essai.objet(0, 104, 20, 20, 40, 40);
  essai.objet(1, 104, 60, 60, 80, 80);
  page_ima& p = essai.ouvre();
  clic(p, 30, 30);
  clic(p, 70, 70, Qt::ShiftModifier);
  touche(p, Qt::Key_G);
  // Grouping adds a frame object of type 50 at index 2, after both members.
  ASSERT_EQ(lu(2).type_objet(), 50);
  EXPECT_EQ(lu(2).libelle(), u"Group 1");
  // Kept to check that undo returns the frame exactly where grouping placed it.
  const int xa = lu(2).xa();
  glisse(p, 70, 70, 100, 90);  // a member drags its whole group
  // The drag moves by (30, 20): object 0's xa goes 20 to 50 and object 1's ya 60 to 80.
  EXPECT_EQ(lu(0).xa(), 50);
  EXPECT_EQ(lu(1).ya(), 80);
  EXPECT_EQ(lu(2).xa(), 45) << "the frame went with them, fitted 5 pixels around";
  EXPECT_EQ(essai.pixel(30, 30), blanc);
  touche(p, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(lu(0).xa(), 20);
  EXPECT_EQ(lu(2).xa(), xa);
  EXPECT_EQ(essai.pixel(30, 30), vert);
  touche(p, Qt::Key_D);  // the selection dissociated: the frame goes
  EXPECT_EQ(compte_objets(projet().bloc, 0), 2);
  EXPECT_EQ(lu(0).groupe(), 0);
}

// Pasting, sending to back and bringing to front each call lance_objet3d again with the 3D
// object's new index on page 0.
TEST_F(commandes_objets, PasteForegroundAndBackgroundStartTheViewerOfA3DObjectAgain) {
  essai.objet(0, 104, 20, 20, 40, 40);
  essai.objet(1, objet_graphique::type_obj3d, 60, 20, 80, 40).police(-1);
  page_ima& p = essai.ouvre();
  std::vector<std::pair<int, int>> lances;
  liaisons_page_ima().lance_objet3d = [&](int page, int objet) { lances.emplace_back(page, objet); };
  // Selects only object 1, the 3D object, without a click.
  etat().marques[1] = 1;
  p.EvCommand(CM_PAGE_COPIER);
  p.EvCommand(CM_PAGE_COLLER);
  // The pasted 3D object is appended as object 2.
  EXPECT_EQ(lances, (std::vector<std::pair<int, int>>{{0, 2}}));
  lances.clear();
  // Unmarks the pasted copy so only object 1 goes to the back.
  etat().marques[2] = 0;
  etat().marques[1] = 1;
  // Sending to back moves the marked 3D object to index 0, as the next line checks.
  p.EvCommand(CM_PAGE_ARRIERE_PLAN);
  EXPECT_EQ(lu(0).type_objet(), objet_graphique::type_obj3d);
  EXPECT_EQ(lances, (std::vector<std::pair<int, int>>{{0, 0}}));
  lances.clear();
  // Bringing it to front moves it to the last index, 2.
  p.EvCommand(CM_PAGE_PREMIER_PLAN);
  EXPECT_EQ(lu(2).type_objet(), objet_graphique::type_obj3d);
  EXPECT_EQ(lances, (std::vector<std::pair<int, int>>{{0, 2}}));
}
