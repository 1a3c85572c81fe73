/*
 * Drives a synoptic page in edit mode with synthetic Qt mouse and key events and menu commands,
 * then checks the page's object records, selection marks, undo snapshots and pixels. Each test
 * fills page 0 of the project through page_essai and opens the page. Lambdas stand in for the type
 * chooser and text prompt hooks of liaisons_page_ima, answering as a dialog would, and the fixture
 * clears those hooks after each test. SetUp registers type 104 with a drawer that paints a
 * rectangle over the object's frame, so pixel reads show where each object now lies.
 */
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/souris_page_edition.h"

#include "synoptic/fenetres/commandes_edition.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <string>

#include "page_essai.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/objets/choix_type.h"
#include "synoptic/objets/liste_objets.h"

namespace {

// Drawer for type 104: it draws a rectangle on the object's frame corners, which is what makes
// later pixel checks find the object's colour.
void rectangle_plein(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
}

constexpr uint32_t blanc = 0xFFFFFF, vert = 0x00FF00;

// Builds one event as Qt expects it: a move carries no triggering button, and a release leaves no
// button held. The global position is mapped from the surface so handlers that read either
// coordinate agree.
void souris(page_ima& p, QEvent::Type t, int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
  const Qt::MouseButtons tenus = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButton bouton = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(t, QPointF(x, y), p.surface()->mapToGlobal(QPointF(x, y)), bouton, tenus, m);
  QApplication::sendEvent(p.surface(), &e);
}

// A drag goes press, a move to the midpoint, a move to the end, then release, so the handler sees
// an intermediate position before the final one.
void glisse(page_ima& p, int x0, int y0, int x1, int y1) {
  souris(p, QEvent::MouseButtonPress, x0, y0);
  souris(p, QEvent::MouseMove, (x0 + x1) / 2, (y0 + y1) / 2);
  souris(p, QEvent::MouseMove, x1, y1);
  souris(p, QEvent::MouseButtonRelease, x1, y1);
}

struct edition : ::testing::Test {
  void SetUp() override { enregistre_dessin(104, 104, rectangle_plein); }
  // The hooks' lambdas capture locals of the test body, so they are cleared here before those
  // locals go out of scope.
  void TearDown() override {
    liaisons_page_ima().choix_type = nullptr;
    liaisons_page_ima().saisie_texte = nullptr;
  }
  page_essai essai;
  // Reads object i of page 0 straight from the project block, not from the window, so checks see
  // what was stored.
  const objet_graphique& lu(int i) { return objet_bloc(projet().bloc, 0, i); }
};

}  // namespace

// Creating places the new object at (5,5) and passes the page colour to the chooser. It selects
// only the new object and keeps a snapshot of page 0 for undo.
TEST_F(edition, CreateStoresTheChosenTypeWithItsDefaultsAndSelectsIt) {
  essai.objet(0, 104, 200, 200, 240, 240);
  page_ima& p = essai.ouvre();
  uint32_t couleur_vue = 0;
  liaisons_page_ima().choix_type = [&](QWidget*, objet_graphique& o, uint32_t couleur_page) {
    couleur_vue = couleur_page;
    applique_type(o, 104, langue_objets::anglais);
    return 1;
  };
  p.EvCommand(CM_PAGE_CREER);
  const objet_graphique& o = lu(1);
  EXPECT_EQ(o.type_objet(), 104);
  EXPECT_EQ(o.xa(), 5);
  EXPECT_EQ(o.ya(), 5);
  EXPECT_GT(o.xb(), o.xa());
  EXPECT_EQ(o.couleur_trait(), 0x0000FFu) << "the page's default line colour";
  EXPECT_EQ(couleur_vue, blanc);
  EXPECT_EQ(projet().nb_objets_page[0], 2);
  EXPECT_EQ(p.rendu().etat.marques[1], 1);
  EXPECT_EQ(p.rendu().etat.marques[0], 0);
  EXPECT_EQ(p.rendu().etat.pages_annulation[p.rendu().etat.annulation_recente], 0)
      << "the page before the new object is kept for undo";

  // A chooser that returns 2 stands for a cancel: slot 2 stays empty, with type 0.
  liaisons_page_ima().choix_type = [](QWidget*, objet_graphique&, uint32_t) { return 2; };
  p.EvCommand(CM_PAGE_CREER);
  EXPECT_EQ(projet().nb_objets_page[0], 2) << "a cancelled chooser adds nothing";
  EXPECT_EQ(lu(2).type_objet(), 0);
}

// The chooser makes a 40 by 30 object at (5,5). Dragging from (20,20) to (120,100) moves it by
// (100,80) to (105,85).
TEST_F(edition, ACreatedObjectIsDraggedIntoPlaceAndResizedByItsHandles) {
  page_ima& p = essai.ouvre();
  liaisons_page_ima().choix_type = [](QWidget*, objet_graphique& o, uint32_t) {
    applique_type(o, 104, langue_objets::anglais);
    o.couleur_fond(vert);
    o.style_fond(6);
    o.xb(o.xa() + 40);
    o.yb(o.ya() + 30);
    return 1;
  };
  p.EvCommand(CM_PAGE_CREER);
  ASSERT_EQ(lu(0).type_objet(), 104);
  glisse(p, 20, 20, 120, 100);
  EXPECT_EQ(lu(0).xa(), 105);
  EXPECT_EQ(lu(0).ya(), 85);
  EXPECT_EQ(essai.pixel(120, 100), vert);
  EXPECT_EQ(essai.pixel(20, 20), blanc) << "the former place is cleaned";
  EXPECT_EQ(p.rendu().etat.marques[0], 1);

  // Corner B sits at (105+40, 85+30) = (145,115). Dragging it to (185,165) moves only xb and yb.
  glisse(p, 145, 115, 185, 165);  // the B handle
  EXPECT_EQ(lu(0).xa(), 105);
  EXPECT_EQ(lu(0).xb(), 185);
  EXPECT_EQ(lu(0).yb(), 165);
  EXPECT_EQ(essai.pixel(180, 160), vert);
  // Pressing at (106,84) catches corner A at (105,85). A move of (-10,-10) puts A at (95,75) while
  // B stays at 185.
  glisse(p, 106, 84, 96, 74);  // the A handle
  EXPECT_EQ(lu(0).xa(), 95);
  EXPECT_EQ(lu(0).ya(), 75);
  EXPECT_EQ(lu(0).xb(), 185);

  // The move of (-110,-100) would put xa at -15. It stops at 2 instead, and the width of 185-95 =
  // 90 is kept, so xb becomes 92.
  glisse(p, 150, 120, 40, 20);  // far past the left edge
  // The valve's zone reaches 2 pixels beyond its corners: the zone stops at 0.
  EXPECT_EQ(lu(0).xa(), 2) << "stopped at the left limit";
  EXPECT_EQ(lu(0).xb(), 92);
  EXPECT_EQ(lu(0).ya(), 2) << "and at the top one";
  glisse(p, 40, 40, 150, 120);
  EXPECT_EQ(lu(0).xa(), 112);
  EXPECT_EQ(lu(0).ya(), 82);

  // With a step of 10, the (17,-4) move is taken as (10,0), so A goes to (122,82) and snaps to
  // (120,80). The width stays 90.
  p.rendu().magnetisme = true;
  p.rendu().pas_magnetisme = 10;
  glisse(p, 150, 120, 167, 116);  // by (17, -4): (10, 0), then point A snapped
  EXPECT_EQ(lu(0).xa(), 120);
  EXPECT_EQ(lu(0).ya(), 80);
  EXPECT_EQ(lu(0).xb() - lu(0).xa(), 90);
}

// Object 0 lies inside the band from (20,20) to (130,100). Object 1 reaches x = 250, past the
// band's right edge.
TEST_F(edition, TheRubberBandLeavesNoPixelsAndSelectsWhatItEncloses) {
  essai.objet(0, 104, 50, 50, 80, 80);
  essai.objet(1, 104, 150, 50, 250, 80);
  page_ima& p = essai.ouvre();
  souris(p, QEvent::MouseButtonPress, 20, 20);
  souris(p, QEvent::MouseMove, 120, 90);
  int traces = 0;
  for (int x = 20; x <= 120; ++x) traces += essai.pixel(x, 20) != blanc;
  EXPECT_GT(traces, 10) << "the band is drawn";
  souris(p, QEvent::MouseMove, 130, 100);
  souris(p, QEvent::MouseButtonRelease, 130, 100);
  // Rows 20, 90 and 100 and columns 120 and 130 cover both band outlines, the one at (120,90) and
  // the one at (130,100), so neither may leave a trace after release.
  for (int x = 20; x <= 130; ++x) {
    EXPECT_EQ(essai.pixel(x, 20), blanc) << x;
    EXPECT_EQ(essai.pixel(x, 90), blanc) << x;
    EXPECT_EQ(essai.pixel(x, 100), blanc) << x;
  }
  for (int y = 21; y <= 100; ++y) {
    EXPECT_EQ(essai.pixel(130, y), blanc) << y;
    EXPECT_EQ(essai.pixel(120, y), blanc) << y;
  }
  EXPECT_EQ(p.rendu().etat.marques[0], 1);
  EXPECT_EQ(p.rendu().etat.marques[1], 0) << "only partly inside";
  // A drawing lock is set for the move that follows and removed afterwards. With magnetism on, a
  // plain move writes the cursor position into the status text gadget.
  std::recursive_timed_mutex verrou;
  projet().verrou_dessin = &verrou;
  p.rendu().magnetisme = true;
  souris(p, QEvent::MouseMove, 33, 44);
  EXPECT_EQ(lit_gadget(gadget_texte).texte, "x=33 y=44 (M5)");
  projet().verrou_dessin = nullptr;
  EXPECT_EQ(p.rendu().etat.nb_selection, 1);
}

// Clicking at (200,60) selects only object 1, and Delete then removes it.
TEST_F(edition, DeleteRemovesTheSelectionAfterAnUndoSnapshot) {
  essai.objet(0, 104, 50, 50, 80, 80);
  essai.objet(1, 104, 150, 50, 250, 80);
  essai.objet(2, 104, 10, 150, 40, 180);
  page_ima& p = essai.ouvre();
  souris(p, QEvent::MouseButtonPress, 200, 60);
  souris(p, QEvent::MouseButtonRelease, 200, 60);
  ASSERT_EQ(p.rendu().etat.marques[1], 1);
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(&p, &touche);
  EXPECT_EQ(projet().nb_objets_page[0], 2);
  EXPECT_EQ(lu(1).xa(), 10) << "the next object took its slot";
  EXPECT_EQ(lu(2).type_objet(), 0);
  EXPECT_EQ(essai.pixel(200, 60), blanc);
  EXPECT_EQ(essai.pixel(60, 60), vert);
  // The undo buffer is a byte copy of the page, so the second record starts
  // objet_graphique::taille bytes in and still holds the deleted object at xa 150.
  const etat_page& e = p.rendu().etat;
  // The snapshot still holds the removed object.
  const auto* avant = reinterpret_cast<const objet_graphique*>(e.annulations[e.annulation_recente] +
                                                               objet_graphique::taille);
  EXPECT_EQ(avant->xa(), 150);
}

// The page is filled with limite_objets one-pixel objects, so creating must be refused before the
// chooser runs.
TEST_F(edition, AFullPageRefusesCreateWithoutAskingForAType) {
  for (int i = 0; i < limite_objets; ++i) essai.objet(i, 104, 2 * i, 0, 2 * i + 1, 1);
  page_ima& p = essai.ouvre();
  bool demande = false;
  liaisons_page_ima().choix_type = [&](QWidget*, objet_graphique&, uint32_t) {
    demande = true;
    return 1;
  };
  // The warning box is modal: it is closed as soon as it shows.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isModal() && w->isVisible()) w->close();
  });
  // The zero-delay timer fires inside the warning box's own event loop, so this call returns
  // instead of waiting on the modal box.
  p.EvCommand(CM_PAGE_CREER);
  EXPECT_FALSE(demande);
  EXPECT_EQ(compte_objets(projet().bloc, 0), limite_objets);
}

// The prompt is offered "1.0". At 0.5, xa 100 becomes 50 and yb 151 becomes 75.5, stored as 76.
// The snapshot taken first keeps xa at 100.
TEST_F(edition, ResizeScalesThePageByTheTypedFactorAfterASnapshot) {
  essai.objet(0, 104, 100, 100, 161, 151);
  page_ima& p = essai.ouvre();
  std::string propose;
  const char* reponse = "0.5";
  liaisons_page_ima().saisie_texte = [&](QWidget*, const char*, char* texte, int n) {
    propose = texte;
    std::snprintf(texte, n, "%s", reponse);
    return 1;
  };
  p.EvCommand(CM_PAGE_REDIMENSIONNER);
  EXPECT_EQ(propose, "1.0");
  EXPECT_EQ(lu(0).xa(), 50);
  EXPECT_EQ(lu(0).yb(), 76);
  EXPECT_EQ(essai.pixel(60, 60), vert);
  EXPECT_EQ(essai.pixel(150, 140), blanc);
  const etat_page& e = p.rendu().etat;
  EXPECT_EQ(reinterpret_cast<const objet_graphique*>(e.annulations[e.annulation_recente])->xa(), 100);
  reponse = "2.5";
  p.EvCommand(CM_PAGE_REDIMENSIONNER);
  EXPECT_EQ(lu(0).xa(), 50) << "a factor out of range does nothing";
  liaisons_page_ima().saisie_texte = nullptr;
}

// With nothing selected the chooser is never called. After a click selects the object, the new
// type 104 keeps its position and is drawn by the registered drawer.
TEST_F(edition, ChangeTypeGivesTheSelectionTheChosenTypeOfItsFamily) {
  essai.objet(0, 101, 50, 50, 80, 80);
  page_ima& p = essai.ouvre();
  bool demande = false;
  liaisons_page_ima().choix_type = [&](QWidget*, objet_graphique& o, uint32_t) {
    demande = true;
    applique_type(o, 104, langue_objets::anglais);
    return 1;
  };
  p.EvCommand(CM_PAGE_CHANGER_TYPE);
  EXPECT_FALSE(demande) << "nothing selected: only a journal line";
  souris(p, QEvent::MouseButtonPress, 60, 60);
  souris(p, QEvent::MouseButtonRelease, 60, 60);
  p.EvCommand(CM_PAGE_CHANGER_TYPE);
  EXPECT_EQ(lu(0).type_objet(), 104);
  EXPECT_EQ(lu(0).xa(), 50);
  EXPECT_EQ(essai.pixel(60, 60), vert);
}

// The band selects both objects. The X key offers the first one's width, 80-50 = 30. The typed 40
// is given to each object: xb becomes 50+40 = 90 and 100+40 = 140.
TEST_F(edition, TheSizeKeyAsksTheWidthAndPageDownThinsThePen) {
  essai.objet(0, 104, 50, 50, 80, 80);
  essai.objet(1, 104, 100, 50, 120, 80);
  page_ima& p = essai.ouvre();
  souris(p, QEvent::MouseButtonPress, 20, 20);
  souris(p, QEvent::MouseMove, 150, 150);
  souris(p, QEvent::MouseButtonRelease, 150, 150);
  ASSERT_EQ(p.rendu().etat.nb_selection, 2);
  std::string invite, propose;
  liaisons_page_ima().saisie_texte = [&](QWidget*, const char* titre, char* texte, int n) {
    invite = titre;
    propose = texte;
    std::snprintf(texte, n, "40");
    return 1;
  };
  QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier);
  QApplication::sendEvent(&p, &x);
  EXPECT_EQ(invite, "Size X");
  EXPECT_EQ(propose, "30");
  EXPECT_EQ(lu(0).xb(), 90);
  EXPECT_EQ(lu(1).xb(), 140);
  EXPECT_EQ(essai.pixel(135, 60), vert);
  // PageDown acts on the selection's pen, leaving the first object with width 0 and line style 5.
  QKeyEvent bas(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(&p, &bas);
  EXPECT_EQ(lu(0).epaisseur(), 0);
  EXPECT_EQ(lu(0).style_trait(), 5);
}
