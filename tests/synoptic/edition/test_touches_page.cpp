/*
 * Tests keyboard commands in page edit. oriente_textes steps the orientation held in the high byte
 * of police, for the default and for marked texts. couleurs_animation and echange_noir_blanc
 * recolour objects and the page, and format_ecran_suivant picks the next screen format.
 * fleche_edition moves the selection, or a Bezier line's control points, with arrow keys, taking
 * one undo snapshot per run of one modifier. The fixture fills the palette and points the project
 * at the test block.
 */
#include "synoptic/edition/touches_page.h"

#include <gtest/gtest.h>

#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "page_edition_essai.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"

namespace {

struct touches : ::testing::Test {
  page_edition_essai p;
  void SetUp() override {
    remplit_palette();
    projet().bloc = p.bloc.get();
  }
  void TearDown() override { projet_neuf(); }
};

}  // namespace

TEST_F(touches, SpaceTurnsTheTextsAndTogglesABezierLinesControlPoints) {
  // Orientation 2 in 0x0205 wraps to 0, keeping the low byte 5; 0x0003 becomes 0x0103; the image's
  // 7 stays, and the Bezier line's variable 4 is 0 after two presses.
  p.objet(0, 700, 0, 0, 10, 10).police(0x0003);
  p.objet(1, OBJ_IMAGE, 0, 0, 10, 10).police(7);
  p.objet(2, OBJ_LINE_BEZIER, 0, 0, 10, 10);
  for (int i : {0, 1, 2}) p.etat->marques[i] = 1;
  p.etat->police_defaut = 0x0205;
  oriente_textes(*p.etat, p.bloc.get());
  EXPECT_EQ(p.etat->police_defaut, 0x0005) << "orientation 2 goes round to 0";
  EXPECT_EQ(entete(p.bloc.get()).police_objets(), 0x0005);
  oriente_textes(*p.etat, p.bloc.get());
  EXPECT_EQ(p.lu(0).police(), 0x0103);
  EXPECT_EQ(p.lu(1).police(), 7) << "an image keeps its cache index";
  EXPECT_EQ(p.lu(2).variable(4).valeur(), 0);
}

TEST_F(touches, ColourKeysAndTheBlackAndWhiteExchange) {
  p.objet(0, 104, 0, 0, 10, 10);
  p.objet(1, 104, 0, 0, 10, 10).couleur_trait(0x000000);
  p.etat->marques[0] = 1;
  // Key 3 writes colour slot 2 alone under one snapshot, and key 0 writes all five slots.
  couleurs_animation(*p.etat, p.bloc.get(), 3, 0x123456);
  EXPECT_EQ(p.lu(0).couleur(2), 0x123456u);
  EXPECT_EQ(p.lu(0).couleur(1), 0u);
  EXPECT_EQ(p.etat->annulation_recente, 0) << "one snapshot";
  couleurs_animation(*p.etat, p.bloc.get(), 0, 0x00FF00);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(p.lu(0).couleur(k), 0x00FF00u);

  // Background 0x010101 counts as near black and turns white, as does the black pen;
  // format_ecran_suivant gives 1, then wraps to 0 once the header's limit is 3.
  couleurs_des_pages(p.bloc.get()).fond(0, 0x010101);
  p.lu(1).couleur_fond(0x0000FF);
  echange_noir_blanc(*p.etat, p.bloc.get());
  EXPECT_EQ(couleurs_des_pages(p.bloc.get()).fond(0), 0xFFFFFFu) << "near black becomes white";
  EXPECT_EQ(p.etat->couleur_page, 0xFFFFFFu);
  EXPECT_EQ(p.lu(1).couleur_trait(), 0xFFFFFFu);
  EXPECT_EQ(p.lu(1).couleur_fond(), 0x0000FFu) << "red stays red";
  EXPECT_EQ(format_ecran_suivant(p.bloc.get()), 1);
  entete(p.bloc.get()).limites_ecran(3);
  EXPECT_EQ(format_ecran_suivant(p.bloc.get()), 0);
}

// A plain arrow moves the whole object by 1, Ctrl moves only the second corner, Shift only the
// first and Alt nothing; four undos bring back the start.
TEST_F(touches, ArrowsMoveFromTheirSnapshotAndTheFirstPressCounts) {
  p.objet(0, 104, 100, 100, 120, 120);
  p.etat->marques[0] = 1;
  reglage_deplacement g;
  EXPECT_TRUE(fleche_edition(*p.etat, p.bloc.get(), g, fleche_droite, sans_modificateur));
  coins(p.lu(0), 101, 100, 121, 120);
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_droite, sans_modificateur);
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_bas, sans_modificateur);
  coins(p.lu(0), 102, 101, 122, 121);
  EXPECT_EQ(p.etat->marques[0], 1);
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_haut, avec_ctrl);
  coins(p.lu(0), 102, 101, 122, 120);
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_droite, avec_shift);
  coins(p.lu(0), 103, 101, 122, 120);
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_droite, avec_alt);
  coins(p.lu(0), 103, 101, 122, 120);
  // One snapshot per run of one modifier (Alt's moves nothing).
  for (int k = 0; k < 4; ++k) EXPECT_EQ(annule(*p.etat, p.bloc.get()), 0);
  coins(p.lu(0), 100, 100, 120, 120);
  p.etat->marques[0] = 0;
  EXPECT_FALSE(fleche_edition(*p.etat, p.bloc.get(), g, fleche_droite, sans_modificateur)) << "nothing selected: scroll";
}

// With variable 4 at 1 and a step of 5, Shift arrows change control variables 0 and 1 and Ctrl
// arrows change 2 and 3, while the corners stay.
TEST_F(touches, ShiftAndCtrlArrowsEditABezierLinesControlPoints) {
  objet_graphique& o = p.objet(0, OBJ_LINE_BEZIER, 0, 0, 50, 50);
  for (int k = 0; k < 5; ++k) {
    o.variable(k).type(K_CONST_DEC);
    o.variable(k).valeur(0);
  }
  o.variable(4).valeur(1);
  p.etat->marques[0] = 1;
  reglage_deplacement g;
  g.magnetisme = true;
  g.pas_magnetisme = 5;
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_droite, avec_shift);
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_haut, avec_shift);
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_gauche, avec_ctrl);
  fleche_edition(*p.etat, p.bloc.get(), g, fleche_bas, avec_ctrl);
  EXPECT_EQ(p.lu(0).variable(0).valeur(), 5);
  EXPECT_EQ(p.lu(0).variable(1).valeur(), -5);
  EXPECT_EQ(p.lu(0).variable(2).valeur(), -5);
  EXPECT_EQ(p.lu(0).variable(3).valeur(), 5);
  coins(p.lu(0), 0, 0, 50, 50);
}
