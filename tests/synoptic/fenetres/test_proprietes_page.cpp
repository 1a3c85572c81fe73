#include "synoptic/fenetres/proprietes_page.h"

#include "edition_page_essai.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/objets/choix_type.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/fenetres/liaisons_page_ima.h"

using namespace essai_edition;

TEST_F(page_editee, ADoubleClickOnAnEmptyPlaceCreatesAndOnAnObjectOpensItsProperties) {
  essai.objet(0, 104, 20, 20, 60, 60);
  page_ima& p = essai.ouvre();
  int choix = 0;
  liaisons_page_ima().choix_type = [&](QWidget*, objet_graphique& o, uint32_t) {
    ++choix;
    applique_type(o, 104, langue_objets::anglais);
    return 1;
  };
  clic(p, 40, 40);
  souris(p, QEvent::MouseButtonDblClick, 40, 40);
  EXPECT_EQ(choix, 0) << "a selected object has its properties, not a new object";
  EXPECT_EQ(compte_objets(projet().bloc, 0), 1);
  touche(p, Qt::Key_Escape);
  souris(p, QEvent::MouseButtonDblClick, 300, 200);
  EXPECT_EQ(choix, 1) << "nothing selected: Create";
  EXPECT_EQ(compte_objets(projet().bloc, 0), 2);
  EXPECT_TRUE(p.EvCommandEnable(CM_PAGE_PROPRIETES));
  EXPECT_TRUE(p.EvCommandEnable(20003));
}
