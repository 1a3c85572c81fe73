/*
 * Tests of the page window in the edit state on the properties and create paths. A double click
 * opens properties on a selected object, or creates one through choix_type on an empty place. F2
 * runs the renseigne_obj dialog, which is answered from a zero-delay QTimer. F2 also walks a
 * multiple selection from its last object, with one undo snapshot. The hooks in
 * liaisons_page_ima() get the object, page and index the window passes; as the tests use them,
 * returning 1 means OK and 2 means cancel. Objects are read back through lu and pixels through
 * essai.pixel.
 */
#include "synoptic/fenetres/proprietes_page.h"

#include <QLineEdit>
#include <QTimer>

#include "edition_page_essai.h"
#include "synoptic/fenetres/renseigne_obj.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/objets/choix_type.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/renseigne_obj.h"

#include <QLineEdit>
#include <QTimer>

using namespace essai_edition;

TEST_F(page_editee, ADoubleClickOnAnEmptyPlaceCreatesAndOnAnObjectOpensItsProperties) {
  essai.objet(0, 104, 20, 20, 60, 60);
  page_ima& p = essai.ouvre();
  int proprietes = 0;
  // Returns 2, so the properties opened from the double click store nothing; the test only counts
  // calls.
  liaisons_page_ima().proprietes = [&](QWidget*, objet_graphique& o, int page, int indice, uint32_t) {
    EXPECT_EQ(o.type_objet(), 104);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(indice, 0);
    ++proprietes;
    return 2;
  };
  int choix = 0;
  // Gives the new object type 104 and accepts it.
  liaisons_page_ima().choix_type = [&](QWidget*, objet_graphique& o, uint32_t) {
    ++choix;
    applique_type(o, 104, langue_objets::anglais);
    return 1;
  };
  // The click selects the object first, so the double click on it must open properties rather than
  // create.
  clic(p, 40, 40);
  souris(p, QEvent::MouseButtonDblClick, 40, 40);
  EXPECT_EQ(choix, 0) << "a selected object has its properties, not a new object";
  EXPECT_EQ(proprietes, 1);
  EXPECT_EQ(compte_objets(projet().bloc, 0), 1);
  // Escape empties the selection, and a double click on a bare place then creates a second object.
  touche(p, Qt::Key_Escape);
  souris(p, QEvent::MouseButtonDblClick, 300, 200);
  EXPECT_EQ(choix, 1) << "nothing selected: Create";
  EXPECT_EQ(compte_objets(projet().bloc, 0), 2);
  EXPECT_TRUE(p.EvCommandEnable(CM_PAGE_PROPRIETES));
  // The context-menu id 20003 is expected to be enabled along with Properties.
  EXPECT_TRUE(p.EvCommandEnable(20003));
}

// F2 runs the properties dialog itself on the selected object: OK stores what
// the user typed and redraws the page; Cancel leaves the record as it was.
TEST_F(page_editee, PropertiesRunsTheDialogAndOkStoresTheRecord) {
  essai.objet(0, 104, 20, 20, 60, 60);
  page_ima& p = essai.ouvre();
  clic(p, 40, 40);
  // touche(F2) blocks inside the modal dialog, so the answer is queued as a zero-delay single shot
  // that runs in the dialog's event loop. It checks that the window holds the dialog, fills the
  // two fields and ends the dialog with the given result. The ASSERT inside only leaves the
  // lambda.
  auto repond = [&p](const char* p1x, const char* p2x, int resultat, bool& vu) {
    QTimer::singleShot(0, [&p, p1x, p2x, resultat, &vu] {
      auto* d = dynamic_cast<renseigne_obj*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      vu = p.proprietes_ouvertes == d && d->windowTitle() == "Valve 3W (p=0 n=0 g=0)";
      static_cast<QLineEdit*>(d->controle(renseigne_obj::id_p1x))->setText(p1x);
      static_cast<QLineEdit*>(d->controle(renseigne_obj::id_p2x))->setText(p2x);
      d->done(resultat);
    });
  };
  bool vu = false;
  // OK with 100 and 140 moves the 40-wide object from 20..60 to 100..140, so (120,40) turns green
  // and (40,40) white.
  repond("100", "140", 1, vu);
  touche(p, Qt::Key_F2);
  EXPECT_TRUE(vu) << "the page window remembers the dialog while it runs";
  EXPECT_EQ(p.proprietes_ouvertes, nullptr);
  EXPECT_EQ(lu(0).xa(), 100);
  EXPECT_EQ(lu(0).xb(), 140);
  EXPECT_EQ(essai.pixel(120, 40), vert);
  EXPECT_EQ(essai.pixel(40, 40), blanc) << "the former place is cleaned";

  vu = false;
  clic(p, 120, 40);
  // Cancel with 200 and 240: xa stays 100 and the object is still drawn at its stored place.
  repond("200", "240", 2, vu);
  touche(p, Qt::Key_F2);
  EXPECT_TRUE(vu);
  EXPECT_EQ(lu(0).xa(), 100) << "cancelled: nothing stored";
  EXPECT_EQ(essai.pixel(120, 40), vert);
}

// The dialog opens for each selected object from the last one up; OK stores its
// copy after one undo snapshot, Cancel ends the walk.
TEST_F(page_editee, PropertiesWalksTheSelectionFromTheLastAndACancelEndsIt) {
  for (int i = 0; i < 3; ++i) essai.objet(i, 104, 20 + 60 * i, 20, 60 + 60 * i, 60);
  page_ima& p = essai.ouvre();
  // Ctrl+A selects all three objects.
  touche(p, Qt::Key_A, Qt::ControlModifier);
  std::vector<int> ouverts;
  liaisons_page_ima().proprietes = [&](QWidget*, objet_graphique& o, int page, int indice, uint32_t) {
    EXPECT_EQ(page, 0);
    ouverts.push_back(indice);
    // The first call, for index 2, changes the copy and accepts it. The second call, for index 1,
    // cancels, so index 0 is never opened.
    if (ouverts.size() > 1) return 2;
    o.libelle(u"NEW");
    o.couleur_fond(vert);
    return 1;
  };
  touche(p, Qt::Key_F2);
  EXPECT_EQ(ouverts, (std::vector<int>{2, 1})) << "the cancelled dialog ends the walk";
  EXPECT_EQ(lu(2).libelle(), u"NEW");
  // (160,40) is inside object 2, which spans 140..180, now filled green.
  EXPECT_EQ(essai.pixel(160, 40), vert) << "the page is drawn again";
  EXPECT_EQ(lu(1).libelle(), u"");
  p.EvCommand(CM_PAGE_DEFAIRE);
  // One undo brings back the record before the walk, so only one snapshot was taken.
  EXPECT_EQ(lu(2).libelle(), u"") << "one snapshot before the change";
}

// Create, as a user does it (a double click on an empty place, a lamp picked): the
// stored lamp lights in a colour of its own when its variable turns true.
TEST_F(page_editee, ANewLampLightsInAColourOfItsOwn) {
  page_ima& p = essai.ouvre();
  // The create path picks type 402.
  liaisons_page_ima().choix_type = [&](QWidget*, objet_graphique& o, uint32_t) {
    applique_type(o, 402, langue_objets::anglais);
    return 1;
  };
  souris(p, QEvent::MouseButtonDblClick, 300, 200);
  ASSERT_EQ(compte_objets(projet().bloc, 0), 1);
  const objet_graphique& lampe = objet_bloc(projet().bloc, 0, 0);
  // The stored lamp uses its fill as its off colour, and a different colour, also not the page's,
  // as its on colour.
  EXPECT_EQ(lampe.couleur(0), lampe.couleur_fond()) << "off: its own fill";
  EXPECT_NE(lampe.couleur(1), lampe.couleur_fond()) << "on: another colour";
  EXPECT_NE(lampe.couleur(1), p.rendu().etat.couleur_page) << "and not the page's";
}
