// The grid, style and font choosers, and the two grids they and the editors draw.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>

#include "dialogue_modal.h"
#include "enregistrements/entete_projet.h"
#include "platform/qt/dc.h"
#include "shell/choix/grille_couleurs.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/grille_choix.h"
#include "shell/fenetres/police_choix.h"
#include "shell/fenetres/style_choix.h"
#include "shell/fenetres/trace_grille.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "tests/shell/projet_essai.h"

namespace {

template <class D>
QWidget* w(D& d, int id) {
  return d.controle(id);
}
template <class D>
void bouton(D& d, int id) {
  // The click() call goes through Qt's button handling, so the dialog reacts as it would to a
  // user's click. Qt ignores a click on a disabled button.
  dynamic_cast<QAbstractButton*>(d.controle(id))->click();
}
template <class D>
QLineEdit* champ(D& d, int id) {
  return dynamic_cast<QLineEdit*>(d.controle(id));
}
template <class D>
QComboBox* liste(D& d, int id) {
  return dynamic_cast<QComboBox*>(d.controle(id));
}

class Choix : public ProjetEssai {
 protected:
  // The palette is refilled and demi_palette set back to 0 before each test. The chosen palette
  // half carries over from one opening of the colour chooser to the next, so without this reset it
  // would leak between tests.
  void SetUp() override {
    ProjetEssai::SetUp();
    remplit_palette();
    demi_palette = 0;
  }
};

TEST_F(Choix, GridWordZeroOpensWithStepsFiveAndOkWritesEverything) {
  // limites_ecran starts at 3, so the combo's opening index shows that the value is read from the
  // project header. OK later stores 6 back, and Cancel leaves it alone.
  entete(projet().bloc).limites_ecran(3);
  uint32_t couleur = 0x123456;
  // A word of 0 opens both steps at 5. Byte 0x0108 shows the layout: the low byte is the grid step
  // and the high byte the magnet step. So steps 8 and 12 give 12 * 256 + 8.
  uint16_t mot = 0;
  // Flags of 1 open with the display box checked and the magnet box clear. Clicking the magnet box
  // adds the second bit, so OK returns 3.
  int drapeaux = 1;
  // This handler runs once choisit below has shown the dialog, so it must be set up before that
  // call.
  sur_dialogue<grille_choix>([](grille_choix& d) {
    EXPECT_EQ(champ(d, grille_choix::id_pas)->text(), "5");
    EXPECT_EQ(champ(d, grille_choix::id_pas_magnetisme)->text(), "5");
    EXPECT_TRUE(dynamic_cast<QCheckBox*>(w(d, grille_choix::id_affichage))->isChecked());
    EXPECT_FALSE(dynamic_cast<QCheckBox*>(w(d, grille_choix::id_magnetisme))->isChecked());
    EXPECT_EQ(liste(d, grille_choix::id_limites)->currentIndex(), 3);
    champ(d, grille_choix::id_pas)->setText("8");
    champ(d, grille_choix::id_pas_magnetisme)->setText("");
    EXPECT_EQ(d.mot(), 0x0108) << "an emptied step counts as 1";
    champ(d, grille_choix::id_pas_magnetisme)->setText("12");
    bouton(d, grille_choix::id_magnetisme);
    liste(d, grille_choix::id_limites)->setCurrentIndex(6);
    // The example shows the dot grid every 8 pixels in the grid colour.
    QWidget* zone = w(d, grille_choix::id_zone);
    // The colour is read with red in the low byte, so 0x123456 draws as red 0x56, green 0x34, blue
    // 0x12. With a step of 8, the dots fall on (8,8) and (16,24), while (12,8) lies between two
    // dots.
    const QImage image = zone->grab().toImage();
    EXPECT_EQ(image.pixelColor(8, 8), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(image.pixelColor(16, 24), QColor(0x56, 0x34, 0x12));
    EXPECT_NE(image.pixelColor(12, 8), QColor(0x56, 0x34, 0x12));
    // Color: the colour chooser on the grid colour.
    sur_dialogue<col_choix>([](col_choix& c) {
      // Row 3, column 0 of the chooser is palette entry 4 * 3 + 0 = 12, which is the colour
      // checked after OK. The click lands 3 pixels inside the cell's corner.
      const case_couleur k = case_de(3, 0, c.height());
      clic(&c, {k.gauche + 3, k.haut + 3});
      bouton(c, col_choix::id_ok);
    });
    // The colour chooser's handler was set up just above, before this click opens the chooser.
    bouton(d, grille_choix::id_couleur);
    bouton(d, grille_choix::id_ok);
  });
  // choisit returns 1 for OK and writes the word, the flags and the colour back through its
  // reference arguments.
  ASSERT_EQ(grille_choix::choisit(nullptr, couleur, 0xFFFFFF, mot, drapeaux), 1);
  EXPECT_EQ(mot, 12 * 256 + 8);
  EXPECT_EQ(drapeaux, 3);
  EXPECT_EQ(couleur, programme().palette[12]);
  EXPECT_EQ(entete(projet().bloc).limites_ecran(), 6);

  // The second run changes the step, the display box and the limits, then cancels. choisit returns
  // 0, and all three keep the values stored by the first run.
  sur_dialogue<grille_choix>([](grille_choix& d) {
    champ(d, grille_choix::id_pas)->setText("3");
    bouton(d, grille_choix::id_affichage);
    liste(d, grille_choix::id_limites)->setCurrentIndex(1);
    bouton(d, grille_choix::id_annuler);
  });
  EXPECT_EQ(grille_choix::choisit(nullptr, couleur, 0xFFFFFF, mot, drapeaux), 0);
  EXPECT_EQ(mot, 12 * 256 + 8);
  EXPECT_EQ(drapeaux, 3);
  EXPECT_EQ(entete(projet().bloc).limites_ecran(), 6);
}

TEST_F(Choix, ThicknessIsClampedAndEachChangeRaisesItsFlag) {
  // changements starts at 99 to show that choisit replaces it rather than adding bits to it.
  int16_t epaisseur = 3, trait = 1, fond = 6;
  uint32_t changements = 99;
  sur_dialogue<style_choix>([](style_choix& d) {
    EXPECT_EQ(champ(d, style_choix::id_epaisseur)->text(), "3");
    EXPECT_EQ(liste(d, style_choix::id_trait)->currentText(), "Dash_Lines");
    EXPECT_EQ(d.changements(), 0u);
    champ(d, style_choix::id_epaisseur)->setText("0");
    // A thickness typed out of range reads back clamped: 0 gives 1 and 99 gives 40.
    EXPECT_EQ(d.epaisseur(), 1);
    champ(d, style_choix::id_epaisseur)->setText("99");
    EXPECT_EQ(d.epaisseur(), 40);
    // The thickness text was set twice, yet only its one flag is raised. The flags record which
    // field changed, not how many times.
    EXPECT_EQ(d.changements(), style_choix::change_epaisseur);
    liste(d, style_choix::id_fond)->setCurrentIndex(4);
    EXPECT_EQ(d.changements(), style_choix::change_epaisseur | style_choix::change_fond);
    // The thickness goes back to 1, but its flag stays set, as the result checked after OK shows.
    champ(d, style_choix::id_epaisseur)->setText("1");
    // The example: the inset rectangle crossed by hatch lines of the line colour
    // over the fill colour, on the page colour.
    const QImage image = d.grab().toImage();
    // b is the side of the example square and x is its left edge. The scan along the middle row
    // runs from b / 5 + 2 to b - b / 5 - 2 so it stays inside the inset rectangle. With a
    // 300-pixel-high dialog, b is 100 and i runs from 22 to 77.
    const int b = d.height() / 3, x = 2 * d.width() / 3;
    EXPECT_EQ(image.pixelColor(x + 2, b + 2), QColor(0xC0, 0xC0, 0xC0)) << "page colour";
    // The hatching puts both colours on the row, so each colour is counted over the whole span
    // instead of being tested at a single pixel.
    int trait_vu = 0, fond_vu = 0;
    for (int i = b / 5 + 2; i < b - b / 5 - 2; ++i) {
      const QColor c = image.pixelColor(x + i, b + b / 2);
      trait_vu += c == QColor(Qt::red);
      fond_vu += c == QColor(Qt::blue);
    }
    EXPECT_GT(trait_vu, 0);
    EXPECT_GT(fond_vu, 0);
    bouton(d, style_choix::id_ok);
  });
  // The three colours are the page, the line and the fill, matching the light grey, red and blue
  // the example is checked for.
  ASSERT_EQ(style_choix::choisit(nullptr, couleurs_standard[L_GRAY], couleurs_standard[RED], couleurs_standard[BLUE],
                                 epaisseur, trait, fond, changements), 1);
  EXPECT_EQ(epaisseur, 1);
  EXPECT_EQ(trait, 1);
  EXPECT_EQ(fond, 4);
  EXPECT_EQ(changements, style_choix::change_epaisseur | style_choix::change_fond);

  sur_dialogue<style_choix>([](style_choix& d) {
    liste(d, style_choix::id_trait)->setCurrentIndex(5);
    d.reject();
  });
  // Cancel returns 0 and leaves trait at 1, even though the list was moved to index 5.
  EXPECT_EQ(style_choix::choisit(nullptr, 0, 0, 0, epaisseur, trait, fond, changements), 0);
  EXPECT_EQ(trait, 1);
  EXPECT_EQ(changements, style_choix::change_trait) << "the flags of the dialog, even on Cancel";
}

TEST_F(Choix, FontWordCarriesOnlyTheFieldsChanged) {
  // A word of 0x1003 opens with alignment index 0, which places the alignment in bits 8 to 11. OK
  // with alignment 1 returns only that field, 0x0100, along with the mask 0xF0FF that clears just
  // those bits.
  uint16_t mot = 0x1003, masque = 0;
  sur_dialogue<police_choix>([](police_choix& d) {
    EXPECT_EQ(liste(d, police_choix::id_face)->currentText(), "MS Reference Sans Serif");
    EXPECT_EQ(liste(d, police_choix::id_alignement)->currentIndex(), 0);
    EXPECT_EQ(liste(d, police_choix::id_taille)->currentText(), "Fixed VSize");
    liste(d, police_choix::id_alignement)->setCurrentIndex(1);
    // The picture is saved in the build folder to be looked at by eye; no test reads it.
    d.grab().save(QString(DOSSIER_CONSTRUCTION) + "/police_choix.png");
    bouton(d, police_choix::id_ok);
  });
  ASSERT_EQ(police_choix::choisit(nullptr, mot, masque), 1);
  EXPECT_EQ(mot, 0x0100);
  EXPECT_EQ(masque, 0xF0FF);
  // Three selected objects: each keeps its own face and size mode.
  for (uint16_t objet : {0x0000, 0x1105, 0x0207})
    EXPECT_EQ(static_cast<uint16_t>((objet & masque) | mot), (objet & 0xF0FF) | 0x0100);

  mot = 0x0002;
  sur_dialogue<police_choix>([](police_choix& d) {
    liste(d, police_choix::id_face)->setCurrentIndex(5);
    d.reject();
  });
  EXPECT_EQ(police_choix::choisit(nullptr, mot, masque), 0);
  EXPECT_EQ(mot, 0x0002) << "Cancel leaves the caller's word";
}

TEST(TraceGrille, LinesAndDotsFromTheLeftTopCorner) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    platform::Dc dc(image);
    // Colour 0x0000FF has red in its low byte, so the lines show as Qt::red. A step of 10 from the
    // corner (2,3) puts lines at x 2, 12 and 22 and at y 3, 13 and 23.
    trace_grille(dc, 2, 3, 22, 23, 10, 5, 0x0000FF);
  }
  auto rouge_en = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); };
  for (int y = 3; y < 23; ++y) EXPECT_TRUE(rouge_en(2, y) && rouge_en(12, y) && rouge_en(22, y)) << y;
  for (int x = 2; x < 22; ++x) EXPECT_TRUE(rouge_en(x, 3) && rouge_en(x, 23)) << x;
  // 32 would be the next vertical line, but it lies beyond the right edge at 22.
  EXPECT_FALSE(rouge_en(32, 10)) << "x stops at right";
  EXPECT_FALSE(rouge_en(7, 10));
  EXPECT_TRUE(rouge_en(7, 13));

  image.fill(Qt::white);
  {
    platform::Dc dc(image);
    // The dots start one step in from the left-top corner, so (2,3) stays white. They do reach the
    // right and bottom edges.
    trace_grille_points(dc, 2, 3, 22, 23, 10, 0x0000FF);
    trace_grille_points(dc, 0, 0, 39, 29, 0, 0x0000FF);  // a step of 0 draws nothing
  }
  // Every red pixel in the image is counted, so any dot drawn by the step-0 call would raise the
  // total.
  int points = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) points += rouge_en(x, y);
  EXPECT_EQ(points, 4) << "(12,13) (22,13) (12,23) (22,23)";
  EXPECT_TRUE(rouge_en(12, 13) && rouge_en(22, 23));
}

}  // namespace
