/*
 * Checks the page editor's output commands. They cover the colour chooser for the selected
 * objects, or, with no selection, for new objects and the page colours; number keys for animation
 * colours; the grid and background dialogs; the screenshot to the clipboard; and the style and
 * font dialogs. Each test arms sur_dialogue with a handler that fills the modal dialog and presses
 * OK, then sends the key or command that opens it. It then reads the result through lu, etat, the
 * project's page colours or pixels of the drawn page.
 */
#include "synoptic/fenetres/sorties_page.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>

#include "edition_page_essai.h"
#include "enregistrements/couleurs_pages.h"
#include "shell/choix/grille_couleurs.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/grille_choix.h"
#include "shell/fenetres/police_choix.h"
#include "shell/fenetres/style_choix.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "synoptic/fenetres/menus_page.h"
#include "enregistrements/types_objets.h"
#include "tests/shell/fenetres/dialogue_modal.h"

using namespace essai_edition;

namespace {

// Returns the centre of the chooser cell at row r, column c; the cell layout depends on the
// dialog's height.
QPoint centre(col_choix& d, int r, int c) {
  const case_couleur k = case_de(r, c, d.height());
  return {k.gauche + k.cote / 2, k.haut + k.cote / 2};
}

struct sorties : page_editee {
  std::vector<std::pair<std::string, std::string>> journal;
  // Every journal line is recorded as a title/text pair, so the screenshot test can check the last
  // message.
  void SetUp() override {
    page_editee::SetUp();
    // Each test starts with demi_palette at 0, and the palette expectations below are written for
    // that value.
    demi_palette = 0;
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.emplace_back(t, x); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    page_editee::TearDown();
  }
};

}  // namespace

TEST_F(sorties, ObjectColoursFromTheColourChooserOrTheDefaultsWithoutASelection) {
  essai.objet(0, 104, 20, 20, 60, 60);
  page_ima& p = essai.ouvre();
  clic(p, 40, 40);
  bool vu = false;
  // The flag tells the test that the dialog really opened. A left click picks the line colour and
  // a right click picks the fill.
  sur_dialogue<col_choix>([](col_choix& d) {
    ::clic(&d, centre(d, 0, 3));                    // A: the line colour
    ::clic(&d, centre(d, 3, 0), Qt::RightButton);  // B: the fill colour
    dynamic_cast<QAbstractButton*>(d.controle(col_choix::id_ok))->click();
  }, &vu);
  touche(p, Qt::Key_C);
  ASSERT_TRUE(vu);
  EXPECT_EQ(lu(0).couleur_trait(), programme().palette[3]);
  // The expected entries follow row times four plus column: row 0, column 3 gives 3, and row 3,
  // column 0 gives 12.
  EXPECT_EQ(lu(0).couleur_fond(), programme().palette[12]);
  EXPECT_EQ(essai.pixel(40, 40), programme().palette[12]) << "drawn in its new fill";
  // Undo restores the snapshot taken before the colour change, bringing the fill back to green.
  touche(p, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(lu(0).couleur_fond(), essai_edition::vert) << "one snapshot before";

  // Escape clears the selection, so the next colour command changes the defaults instead of the
  // object.
  touche(p, Qt::Key_Escape);
  sur_dialogue<col_choix>([](col_choix& d) {
    ::clic(&d, centre(d, 1, 1), Qt::RightButton);
    dynamic_cast<QAbstractButton*>(d.controle(col_choix::id_ok))->click();
  });
  p.EvCommand(CM_PAGE_OBJETS_COULEURS);
  EXPECT_EQ(lu(0).couleur_fond(), essai_edition::vert);
  // Row 1, column 1 gives palette entry 5, which becomes both the default fill and the project's
  // page fill.
  EXPECT_EQ(etat().couleur_fond_defaut, programme().palette[5]) << "nothing selected: the colours of new objects";
  EXPECT_EQ(couleurs_des_pages(projet().bloc).remplissage(), programme().palette[5]);
}

TEST_F(sorties, ANumberKeyGivesTheSelectionItsAnimationColour) {
  essai.objet(0, 104, 20, 20, 60, 60);
  page_ima& p = essai.ouvre();
  clic(p, 40, 40);
  sur_dialogue<col_choix>([](col_choix& d) {
    ::clic(&d, centre(d, 2, 2));
    dynamic_cast<QAbstractButton*>(d.controle(col_choix::id_ok))->click();
  });
  // Key 3 sets animation colour slot 2 to entry 10 (row 2, column 2), and slot 1 stays 0.
  touche(p, Qt::Key_3);
  EXPECT_EQ(lu(0).couleur(2), programme().palette[10]);
  EXPECT_EQ(lu(0).couleur(1), 0u);
}

TEST_F(sorties, TheGridChooserSetsTheProjectsGridAndThePageColourItsBackground) {
  essai.objet(0, 104, 20, 20, 60, 60);
  page_ima& p = essai.ouvre();
  sur_dialogue<grille_choix>([](grille_choix& d) {
    dynamic_cast<QCheckBox*>(d.controle(grille_choix::id_affichage))->setChecked(true);
    dynamic_cast<QLineEdit*>(d.controle(grille_choix::id_pas))->setText("8");
    dynamic_cast<QAbstractButton*>(d.controle(grille_choix::id_ok))->click();
  });
  touche(p, Qt::Key_M);  // magnetism on, for the window only
  p.EvCommand(CM_PAGE_GRILLE);
  EXPECT_TRUE(p.rendu().grille_visible);
  EXPECT_EQ(p.rendu().pas_grille, 8);
  // The project stores the grid step in the low byte of pas_grille.
  EXPECT_EQ(couleurs_des_pages(projet().bloc).pas_grille() & 0xFF, 8);
  EXPECT_TRUE(couleurs_des_pages(projet().bloc).options_grille() & couleurs_pages::grille_visible);

  sur_dialogue<col_choix>([](col_choix& d) {
    ::clic(&d, centre(d, 0, 0));
    dynamic_cast<QAbstractButton*>(d.controle(col_choix::id_ok))->click();
  });
  p.EvCommand(CM_PAGE_FOND);
  EXPECT_EQ(couleurs_des_pages(projet().bloc).fond(0), programme().palette[0]);
  // Row 0, column 0 gives entry 0, and a point with no object, 200,150, shows it as the
  // background.
  EXPECT_EQ(essai.pixel(200, 150), programme().palette[0]);
}

TEST_F(sorties, TheScreenshotPutsThePartHoldingObjectsOnTheClipboard) {
  essai.objet(0, 104, 20, 20, 60, 40);
  page_ima& p = essai.ouvre();
  p.EvCommand(CM_PAGE_CAPTURER);
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 60 + 5) << "the objects reach and 5 pixels";
  // Inside the object, at 40,30, the image holds the object's green fill.
  EXPECT_EQ(image.pixelColor(40, 30), QColor(0, 255, 0));
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), (std::pair<std::string, std::string>{"GDI", "Graphics saved to Clipboard"}));
}

TEST_F(sorties, StyleAndFontChangeOnlyWhatTheUserChangedAndLeaveImagesTheirCacheIndex) {
  essai.objet(0, 104, 20, 20, 60, 60).police(0x0102);
  essai.objet(1, OBJ_IMAGE, 100, 20, 140, 60);
  page_ima& p = essai.ouvre();
  // An image object keeps its cache index in the police field.
  lu(1).police(7);
  // Ctrl+A selects both objects, so the style applies to each of them.
  touche(p, Qt::Key_A, Qt::ControlModifier);
  sur_dialogue<style_choix>([](style_choix& d) {
    dynamic_cast<QLineEdit*>(d.controle(style_choix::id_epaisseur))->setText("3");
    dynamic_cast<QAbstractButton*>(d.controle(style_choix::id_ok))->click();
  });
  touche(p, Qt::Key_S);
  EXPECT_EQ(lu(0).epaisseur(), 3);
  EXPECT_EQ(lu(1).epaisseur(), 3);
  // Only the thickness was edited in the dialog, so the fill style keeps its value of 6.
  EXPECT_EQ(lu(0).style_fond(), 6) << "the fill style was not touched";

  sur_dialogue<police_choix>([](police_choix& d) {
    dynamic_cast<QComboBox*>(d.controle(police_choix::id_alignement))->setCurrentIndex(2);
    dynamic_cast<QAbstractButton*>(d.controle(police_choix::id_ok))->click();
  });
  touche(p, Qt::Key_P);
  // Alignment index 2 lands in the high byte, and the low byte, the face, stays at 02.
  EXPECT_EQ(lu(0).police(), 0x0202) << "the alignment changed, the face kept";
  EXPECT_EQ(lu(1).police(), 7) << "an image keeps its cache index";
}
