/*
 * Tests page printing through impression_pdf, which captures print output as a PDF the test reads
 * back. The fixture registers the print report and a type 102 drawing, paints every synoptic page
 * white and shows the main window. rectangle() writes a red type 102 object into the project
 * block, and montre() displays a page and returns its page_ima. The tests cover the print command,
 * an empty page, a double click on a curve while running, and a report printing every page that
 * has objects.
 */
#include "synoptic/fenetres/impression_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstring>

#include "enregistrements/couleurs_pages.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"
#include "enregistrements/types_objets.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/rapport_impression.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/shell/fenetres/impression_essai.h"

namespace {

using namespace page_pdf;

// Frames and fills with the selected pen and brush. Unlike rectangle_cadre in the drawing tests,
// it leaves the background mode alone.
void rectangle_plein(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
}

class ImpressionPage : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    efface_enregistrements_vues();
    enregistre_page_ima();
    enregistre_rapport_impression();
    enregistre_dessin(102, 102, rectangle_plein);
    projet().nom = "ESSAI.SIM";
    // White backgrounds, so any red found on a printout comes from a rectangle.
    for (int p = 0; p < nombre_pages_synoptique; ++p) couleurs_des_pages(projet().bloc).fond(p, 0xFFFFFF);
    fenetre_principale->resize(1000, 700);
    fenetre_principale->place_vues();
    fenetre_principale->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    projet().etat = etat_run::edition;
    FenetreTest::TearDown();
    efface_enregistrements_vues();
  }
  // A red rectangle of page `page`.
  static void rectangle(int page, int i, int xa, int ya, int xb, int yb) {
    objet_graphique& o = objet_bloc(projet().bloc, page, i);
    // Zeroes the whole record first, so every field not set below is 0.
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(102);
    o.xa(xa);
    o.ya(ya);
    o.xb(xb);
    o.yb(yb);
    o.epaisseur(1);
    o.style_fond(6);
    o.couleur_fond(0x0000FF);
    for (int k = 0; k < 5; ++k) o.variable(k).type(128);
    // The page's object count becomes i + 1, so objects must be added in index order starting at
    // 0.
    projet().nb_objets_page[page] = static_cast<int16_t>(i + 1);
  }
  page_ima* montre(int page) {
    fenetre_principale->affiche_vue(vue_page_synoptique(page));
    QApplication::processEvents();
    // Returns null if the synoptic slot does not hold a page_ima.
    return dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  }
};

}  // namespace

TEST_F(ImpressionPage, PrintGivesThePageUnderItsHeaderKeepingItsProportions) {
  rectangle(0, 0, 40, 40, 140, 100);
  page_ima* p = montre(0);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->installee());
  impression_pdf sortie(dossier / "page.pdf");
  p->EvCommand(CM_PAGE_IMPRIMER);
  ASSERT_EQ(sortie.pages(), 1);
  const geometrie_page& g = p->rendu().geometrie;
  // The back buffer fitted into the client area, the client area over the page at one scale.
  const double client = std::min(double(W - W / 20) / g.largeur_client, double(H - H / 20) / g.hauteur_client);
  const double e = client * g.largeur_client / g.largeur_tampon;
  const QImage page = sortie.image(1);
  // (90, 70) lies inside the rectangle spanning 40 to 140 by 40 to 100; (200, 70) lies to its
  // right.
  EXPECT_TRUE(proche(page.pixelColor(ox + int(90 * e), oy + int(70 * e)), Qt::red)) << "inside the rectangle";
  EXPECT_TRUE(proche(page.pixelColor(ox + int(200 * e), oy + int(70 * e)), Qt::white));
  // A five-pixel column around x 40 must have more than 30*e inked pixels: the rectangle's left
  // edge.
  EXPECT_GT(encre(page, ox + int(40 * e) - 2, oy + int(50 * e), ox + int(40 * e) + 3, oy + int(90 * e)),
            int(30 * e)) << "its outline";
  // The header is written into the image at 11 pixels, above the rectangle.
  EXPECT_GT(encre(page, ox, oy, ox + int(120 * e), oy + int(13 * e)), 100);
  sortie.garde("impression_page_ima");
}

TEST_F(ImpressionPage, AnEmptyPagePrintsNothing) {
  page_ima* p = montre(3);
  ASSERT_NE(p, nullptr);
  impression_pdf sortie(dossier / "vide.pdf");
  p->EvCommand(CM_PAGE_IMPRIMER);
  EXPECT_EQ(sortie.dialogues, 0);
  EXPECT_FALSE(sortie.existe());
}

// While running, a double click on a trend curve prints the curve's part of
// the page: copied at once, printed once the GUI thread runs its posted work.
TEST_F(ImpressionPage, ADoubleClickOnACurveWhileRunningPrintsIt) {
  rectangle(0, 0, 10, 10, 50, 40);
  page_ima* p = montre(0);
  ASSERT_NE(p, nullptr);
  rendu_page& r = p->rendu();
  {
    // The pass ends at the closing brace, releasing the buffer before the click.
    platform::BackBuffer::Pass passe(*r.tampon, std::chrono::milliseconds(500));
    ASSERT_TRUE(passe);
    // Slot 1 becomes a curve at (100, 100) to (200, 160), and nb_objets 2 covers slots 0 and 1.
    // Its area is painted green so the printout can be recognised.
    objet_ima_dyn& c = r.etat.copies[1];
    std::memset(c.octets, 0, sizeof c.octets);
    c.type_objet(OBJ_CURVE_U);
    c.xa(100);
    c.ya(100);
    c.xb(200);
    c.yb(160);
    const int zone[4] = {100, 100, 200, 160};
    for (int k = 0; k < 4; ++k) c.zone(k, zone[k]);
    r.etat.nb_objets = 2;
    QPainter(&passe.image()).fillRect(100, 100, 100, 60, Qt::green);
  }
  projet().etat = etat_run::en_marche;
  impression_pdf sortie(dossier / "courbe.pdf");
  const double echelle = r.geometrie.echelle > 0 ? r.geometrie.echelle : 1.0;
  // The curve's middle in buffer pixels is divided by the scale to give surface coordinates. A
  // scale of 0 or less is treated as 1.
  const QPointF clic(150 / echelle, 130 / echelle);
  QMouseEvent d(QEvent::MouseButtonDblClick, clic, p->surface()->mapToGlobal(clic), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(p->surface(), &d);
  EXPECT_EQ(sortie.dialogues, 0) << "posted, not printed inside the mouse handler";
  // Up to 20 passes of the event loop are allowed for the posted print to run.
  for (int i = 0; i < 20 && !sortie.existe(); ++i) QApplication::processEvents();
  ASSERT_TRUE(sortie.existe());
  EXPECT_EQ(sortie.texte(1).find("ESSAI.SIM"), std::string::npos) << "no header";
  // The centre of the printed image is green: the curve's area fills the printout.
  EXPECT_TRUE(proche(sortie.image(1).pixelColor(W / 2, H / 2), Qt::green));
  // Elsewhere a double click prints nothing.
  impression_pdf rien(dossier / "rien.pdf");
  // (300, 250) lies outside both objects.
  const QPointF ailleurs(300 / echelle, 250 / echelle);
  QMouseEvent d2(QEvent::MouseButtonDblClick, ailleurs, p->surface()->mapToGlobal(ailleurs), Qt::LeftButton,
                 Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(p->surface(), &d2);
  QApplication::processEvents();
  EXPECT_EQ(rien.dialogues, 0);
}

TEST_F(ImpressionPage, AReportPrintsEveryPageThatHasObjects) {
  rectangle(0, 0, 10, 10, 50, 40);
  rectangle(5, 0, 200, 150, 260, 200);
  impression_pdf sortie(dossier / "rapport.pdf");
  repond_rapport(0);
  fenetre_principale->affiche_vue(VUE_RAPPORT);
  EXPECT_EQ(sortie.dialogues, 1);
  // Only pages 0 and 5 have objects, so exactly two pages are printed.
  ASSERT_EQ(sortie.pages(), 2);
  // Page 5's rectangle lies lower right of page 0's.
  auto premier_rouge = [](const QImage& i) {
    // Scanning every other pixel is enough to find rectangles this size.
    for (int y = 0; y < i.height(); y += 2)
      for (int x = 0; x < i.width(); x += 2)
        if (proche(i.pixelColor(x, y), Qt::red)) return QPoint(x, y);
    return QPoint(-1, -1);
  };
  const QPoint a = premier_rouge(sortie.image(1)), b = premier_rouge(sortie.image(2));
  ASSERT_GE(a.x(), 0);
  // Page 5's rectangle starts 190 right of and 140 below page 0's. The margins of 150 and 120
  // allow for the print scale.
  EXPECT_GT(b.x(), a.x() + 150);
  EXPECT_GT(b.y(), a.y() + 120);
  // The print mask is back to 0 once the report is done.
  EXPECT_EQ(projet().masque_impression, 0);
}
