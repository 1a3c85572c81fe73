/*
 * Exercises the colour chooser: a 4 by 4 grid of palette cells sized from the dialog's height, an
 * example square, and OK or Cancel through choisit's reference arguments. A left click picks
 * colour A. A right click picks B in two-colour mode, or both A and B in one-colour mode. indice
 * reports the last palette index picked, counted 4 * row + column plus 16 on the user half. The
 * half shown is held in demi_palette and kept across openings, which is why both fixtures reset
 * it. The second fixture opens the chooser from the navigator for a preference colour and checks
 * that only OK stores the picked index.
 */
#include "shell/fenetres/col_choix.h"

#include <QAbstractButton>
#include <QImage>

#include "dialogue_modal.h"
#include "shell/choix/grille_couleurs.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"

namespace {

class ColChoix : public ::testing::Test {
 protected:
  void SetUp() override {
    remplit_palette();
    // The user half gets rgb(10k, 5, 200 - k) so that every entry differs; for example, k = 1
    // gives (10, 5, 199).
    for (int k = 0; k < 16; ++k) programme().palette[16 + k] = rgb(10 * k, 5, 200 - k);
    demi_palette = 0;
  }
  void TearDown() override { demi_palette = 0; }
  // The centre of cell (row, column) of a 220-pixel high client.
  static QPoint centre(col_choix& d, int r, int c) {
    // case_de returns the cell's left edge, top edge and side; the centre lies half a side in from
    // the corner.
    const case_couleur k = case_de(r, c, d.height());
    return {k.gauche + k.cote / 2, k.haut + k.cote / 2};
  }
  static void bouton(col_choix& d, int id) { dynamic_cast<QAbstractButton*>(d.controle(id))->click(); }
};

TEST_F(ColChoix, CellsLieOnTheGridOfTheClientHeight) {
  uint32_t a = 0, b = 0, changements = 0;
  sur_dialogue<col_choix>([](col_choix& d) {
    // s is the cell pitch: four rows fit the height minus a 20-pixel margin. A 220-pixel client
    // gives s = 50.
    const int s = (d.height() - 20) / 4;
    ASSERT_GT(s, 10);
    const QImage image = d.grab().toImage();
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        // For a 220-pixel client, cell (1,2) has its black outline corner at (107,57), its fill at
        // (109,82), and the gap at (156,82).
        const int x = 7 + c * s, y = 7 + r * s;
        const COLORREF couleur = programme().palette[4 * r + c];
        EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << r << "," << c << " outline";
        EXPECT_EQ(image.pixelColor(x + 2, y + s / 2), QColor(rouge(couleur), vert(couleur), bleu(couleur)))
            << r << "," << c << " fill";
        EXPECT_NE(image.pixelColor(x + s - 1, y + s / 2), QColor(rouge(couleur), vert(couleur), bleu(couleur)))
            << "a side of s - 2 leaves a gap";
      }
    d.grab().save(QString(DOSSIER_CONSTRUCTION) + "/col_choix.png");
    d.reject();
  });
  // A rejected dialog returns 0, and a null indice pointer is accepted.
  EXPECT_EQ(col_choix::choisit(nullptr, a, b, false, nullptr, changements), 0);
}

TEST_F(ColChoix, OneColourModeSetsBothAndTwoColourModeOneByButton) {
  uint32_t a = 1, b = 2, changements = 99;
  int indice = -1;
  sur_dialogue<col_choix>([](col_choix& d) {
    // One-colour mode, the false passed to choisit below, makes a right click set both A and B.
    clic(&d, centre(d, 1, 2), Qt::RightButton);
    EXPECT_EQ(d.changements(), col_choix::change_a | col_choix::change_b);
    EXPECT_EQ(d.couleur_a(), d.couleur_b());
    bouton(d, col_choix::id_ok);
  });
  EXPECT_EQ(col_choix::choisit(nullptr, a, b, false, &indice, changements), 1);
  // Cell (1,2) is index 4 * 1 + 2 = 6.
  EXPECT_EQ(indice, 6);
  EXPECT_EQ(a, programme().palette[6]);
  EXPECT_EQ(b, 2u) << "B is written back in two-colour mode only";
  // 3 is change_a | change_b.
  EXPECT_EQ(changements, 3u);

  a = 1;
  b = 2;
  sur_dialogue<col_choix>([](col_choix& d) {
    // In two-colour mode a left click sets only A.
    clic(&d, centre(d, 0, 3));
    EXPECT_EQ(d.changements(), col_choix::change_a);
    clic(&d, centre(d, 3, 0), Qt::RightButton);
    EXPECT_EQ(d.changements(), col_choix::change_a | col_choix::change_b);
    // The example shows B inside A.
    const QImage image = d.grab().toImage();
    // The example square starts at x with side cote, drawn in A, and B is drawn inside it, so its
    // centre shows B.
    const int cote = d.height() / 3, x = 2 * d.width() / 3;
    const COLORREF ca = programme().palette[3], cb = programme().palette[12];
    EXPECT_EQ(image.pixelColor(x + 2, cote + 2), QColor(rouge(ca), vert(ca), bleu(ca)));
    EXPECT_EQ(image.pixelColor(x + cote / 2, cote + cote / 2), QColor(rouge(cb), vert(cb), bleu(cb)));
    bouton(d, col_choix::id_ok);
  });
  EXPECT_EQ(col_choix::choisit(nullptr, a, b, true, &indice, changements), 1);
  EXPECT_EQ(a, programme().palette[3]);
  EXPECT_EQ(b, programme().palette[12]);
  EXPECT_EQ(indice, 12) << "the last picked";
}

TEST_F(ColChoix, MarginsAndBeyondTheCellsPickNothing) {
  uint32_t a = 7, b = 7, changements = 0;
  int indice = -1;
  sur_dialogue<col_choix>([](col_choix& d) {
    const int s = (d.height() - 20) / 4;
    // (3,3) lies in the margin, (7,30) and (30,7) sit on the first cells' left and top outline,
    // and the rest lie at or past 4 * s + 7, where the last cell ends. None of them picks a
    // colour.
    for (QPoint p : {QPoint(7, 30), QPoint(30, 7), QPoint(3, 3), QPoint(4 * s + 7, 30), QPoint(30, 4 * s + 7),
                     QPoint(4 * s + 30, 30)})
      clic(&d, p);
    EXPECT_EQ(d.changements(), 0u);
    EXPECT_EQ(d.indice(), -1);
    bouton(d, col_choix::id_ok);
  });
  EXPECT_EQ(col_choix::choisit(nullptr, a, b, false, &indice, changements), 1);
  // With nothing picked, OK leaves a at 7 and indice at -1.
  EXPECT_EQ(a, 7u);
  EXPECT_EQ(indice, -1);
}

TEST_F(ColChoix, TheUserHalfStaysShownAndADoubleClickConfirms) {
  uint32_t a = 0, b = 0, changements = 0;
  int indice = -1;
  sur_dialogue<col_choix>([](col_choix& d) {
    EXPECT_EQ(d.windowTitle(), "System palette");
    // The toggle button switches to the user half and changes the title.
    bouton(d, col_choix::id_bascule);
    EXPECT_EQ(d.windowTitle(), "User palette");
    clic(&d, centre(d, 0, 0));
    // A double click after a pick confirms like OK and closes the dialog.
    clic(&d, centre(d, 0, 0), Qt::LeftButton, QEvent::MouseButtonDblClick);
    EXPECT_FALSE(d.isVisible()) << "closed with OK";
  });
  EXPECT_EQ(col_choix::choisit(nullptr, a, b, false, &indice, changements), 1);
  // The first user cell is index 16, which is 16 plus 4 * 0 + 0.
  EXPECT_EQ(indice, 16);
  EXPECT_EQ(a, programme().palette[16]);
  sur_dialogue<col_choix>([](col_choix& d) {
    EXPECT_EQ(d.windowTitle(), "User palette") << "kept from one opening to the next";
    d.reject();
  });
  EXPECT_EQ(col_choix::choisit(nullptr, a, b, false, &indice, changements), 0);
}

}  // namespace

#include "fenetre_test.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/preferences/preferences.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"

namespace {

// The preference colours open the chooser through the view dispatcher.
class ColChoixPreferences : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    // Only col_choix is registered, so the preference items open this chooser.
    enregistre_col_choix();
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    tables_vers_projet();
    // Default preferences give couleur_commentaires 5, and the chooser opens on that colour.
    programme().preferences = preferences_utilisateur{};
    demi_palette = 0;
    fenetre_principale->resize(800, 600);
    fenetre_principale->place_vues();
    fenetre_principale->construit_navigateur();
  }
  void TearDown() override {
    efface_enregistrements_vues();
    programme().preferences = preferences_utilisateur{};
    FenetreTest::TearDown();
  }
};

TEST_F(ColChoixPreferences, ThePickedIndexBecomesThePreference) {
  ASSERT_EQ(programme().preferences.couleur_commentaires, 5);
  bool vu = false;
  sur_dialogue<col_choix>(
      [](col_choix& d) {
        EXPECT_EQ(d.couleur_a(), programme().palette[5]) << "opened on the preference's colour";
        const case_couleur k = case_de(0, 3, d.height());
        // Cell (0,3) gives index 3, which becomes the preference after OK.
        clic(&d, {k.gauche + 3, k.haut + 3});
        dynamic_cast<QAbstractButton*>(d.controle(col_choix::id_ok))->click();
      },
      &vu);
  auto* nav = fenetre_principale->navigateur.data();
  nav->setCurrentItem(nav->item_de(2202));
  EXPECT_TRUE(vu);
  EXPECT_EQ(programme().preferences.couleur_commentaires, 3);

  // Cancel keeps the preference.
  sur_dialogue<col_choix>([](col_choix& d) {
    const case_couleur k = case_de(2, 2, d.height());
    clic(&d, {k.gauche + 3, k.haut + 3});
    d.reject();
  });
  // Opening the chooser from another item and rejecting it leaves the preference at 3, even though
  // cell (2,2), index 10, was clicked.
  nav->setCurrentItem(nav->item_de(2106));
  EXPECT_EQ(programme().preferences.couleur_commentaires, 3);
}

}  // namespace
