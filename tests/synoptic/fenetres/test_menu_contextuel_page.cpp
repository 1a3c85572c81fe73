/*
 * Tests the page editor's context menu, which construit_menu_contextuel builds from the selection
 * and the clipboard, returning false when it has nothing to show. The fixture flattens a menu into
 * "label=command" strings so that whole menus, order included, compare in one assertion. The cases
 * cover single, grouped and copied selections, the French translation, and a right click that
 * selects an object and runs the Size X item against a queued answer.
 */
#include "synoptic/fenetres/menu_contextuel_page.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include "edition_page_essai.h"
#include "shell/fenetres/traductions.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/objets/liste_objets.h"

using namespace essai_edition;

namespace {

struct menu_contextuel : page_editee {
  void SetUp() override {
    page_editee::SetUp();
    // Cleared so that a copy left by an earlier test cannot add Paste items to the menus expected
    // below, above all the empty one.
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    // Drops the translation one test installs, so later tests see the English labels again.
    retire_traductions();
    page_editee::TearDown();
  }
  // The menu's items as "text=command", separators as "-".
  std::vector<std::string> items(page_ima& p) {
    QMenu menu;
    std::vector<std::string> r;
    // A false return means no menu at all, which is reported as an empty list.
    if (!construit_menu_contextuel(p, menu)) return r;
    for (QAction* a : menu.actions())
      r.push_back(a->isSeparator() ? "-" : a->text().toStdString() + "=" + std::to_string(a->data().toInt()));
    return r;
  }
};

// Items shown for any selection, in order; the tests append the ones that depend on how many
// objects are selected and of what kind.
const std::vector<std::string> selection_anglaise = {
    "Copy [Ctrl][C]/[CTRL][Inser]=20001", "Cut [Ctrl][X]/[DEL]=20000", "Duplicate [Ctrl][D]=20007",
    "Duplicate+Increment [Ctrl][I]=20006", "Duplicate+Next [Ctrl][J]=20009", "-", "Properties=20003", "-",
    "Left(Point A)[A]=20020", "Top(Point A)[T]=20021", "Size X [X]=20022", "Size Y [Y]=20023",
    "Size X&&Y [Z]=20025", "Format Value [V]=20024"};

}  // namespace

TEST_F(menu_contextuel, ItsItemsFollowTheSelectionAndTheClipboard) {
  essai.objet(0, 104, 20, 20, 60, 60);
  essai.objet(1, 704, 100, 20, 140, 60);
  essai.objet(2, 104, 200, 20, 240, 60).groupe(3);
  essai.objet(3, 104, 250, 20, 280, 60).groupe(3);
  page_ima& p = essai.ouvre();
  EXPECT_TRUE(items(p).empty()) << "nothing selected, nothing on the clipboard: no menu";

  clic(p, 40, 40);
  std::vector<std::string> attendu = selection_anglaise;
  attendu.insert(attendu.end(), {"Modify Value [BACK]=20028", "Dev.Only/Training=20029"});
  EXPECT_EQ(items(p), attendu);

  clic(p, 120, 40);
  // end() - 1 puts the item before the last one, giving ... Modify Value, Modify Text,
  // Dev.Only/Training for the second object alone.
  attendu.insert(attendu.end() - 1, "Modify Text [N]=20027");
  EXPECT_EQ(items(p), attendu) << "a notepad alone can have its text modified";

  clic(p, 220, 40);  // a group member brings its group: two objects
  attendu = selection_anglaise;
  attendu.insert(attendu.end(), {"Rotate Group [R]=20026", "Dev.Only/Training=20029"});
  EXPECT_EQ(items(p), attendu);

  // Ctrl+C puts the two grouped objects on the clipboard and Escape leaves nothing selected, so
  // only the two Paste items remain.
  touche(p, Qt::Key_C, Qt::ControlModifier);
  touche(p, Qt::Key_Escape);
  EXPECT_EQ(items(p), (std::vector<std::string>{"Paste [Ctrl][V]/[SHIFT][Inser]=20002",
                                                "Paste object only [Ctrl][W]=20008"}));
}

TEST_F(menu_contextuel, TheFrenchBuildTranslatesAllButTheQuickEdits) {
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  essai.objet(0, 104, 20, 20, 60, 60);
  page_ima& p = essai.ouvre();
  clic(p, 40, 40);
  const std::vector<std::string> francais = {
      "Copier [Ctrl][C]/[CTRL][Inser]=20001", "Couper=20000", "Dupliquer [Ctrl][D]=20007",
      "Dupliquer+Incrément [Ctrl][I]=20006", "Dupliquer+Suivant [Ctrl][J]=20009", "-", "Propriétés=20003", "-",
      "Left(Point A)[A]=20020", "Top(Point A)[T]=20021", "Size X [X]=20022", "Size Y [Y]=20023",
      "Size X&&Y [Z]=20025", "Format Value [V]=20024", "Modify Value [BACK]=20028", "Dev.Only/Training=20029"};
  EXPECT_EQ(items(p), francais);
  touche(p, Qt::Key_C, Qt::ControlModifier);
  touche(p, Qt::Key_Escape);
  EXPECT_EQ(items(p), (std::vector<std::string>{"Coller [Ctrl][V]/[SHIFT][Inser]=20002",
                                                "Coller objet seul [Ctrl][W]=20008"}));
  EXPECT_EQ(p.menu()->action(CM_PAGE_DEFAIRE)->text().toStdString(), "Défaire (5 niveaux)[Ctrl][Z]");
  // The Edit menu names the command as the context menu does, with its accelerator.
  EXPECT_EQ(p.menu()->action(CM_PAGE_COLLER_SEUL)->text().toStdString(), "Coller objet &seul [Ctrl][W]");
  clic(p, 40, 40);
  // G on the selected object makes a frame, stored as object 1, whose label comes from the French
  // translation.
  touche(p, Qt::Key_G);
  EXPECT_EQ(lu(1).libelle(), u"Groupe 1") << "a frame made in the French build";
}

TEST_F(menu_contextuel, ARightClickSelectsTheObjectAndTheChosenItemRuns) {
  essai.objet(0, 104, 20, 20, 60, 60);
  essai.objet(1, 104, 100, 20, 140, 60);
  page_ima& p = essai.ouvre();
  clic(p, 40, 40);
  // Queued answer for the Size X prompt; demande then holds the prompt's text.
  repond("90");
  bool vu = false;
  // The right click runs the popup's own event loop, so this zero-delay timer fires with the menu
  // open; it highlights the 20022 item and presses Return to run it.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    vu = true;
    for (QAction* a : menu->actions())
      if (a->data().toInt() == 20022) menu->setActiveAction(a);
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &entree);
  });
  souris(p, QEvent::MouseButtonPress, 120, 40, Qt::NoModifier, Qt::RightButton);
  EXPECT_TRUE(vu);
  EXPECT_EQ(etat().marques[0], 0) << "the right click selected the other object alone";
  EXPECT_EQ(etat().marques[1], 1);
  EXPECT_EQ(demande, "Size X");
  // A Size X of 90 from xa 100 puts xb at 190, while object 0 keeps its 60.
  EXPECT_EQ(lu(1).xb(), 190);
  EXPECT_EQ(lu(0).xb(), 60);
}
