/*
 * Tests printing of grafcet pages to PDF. The fixture registers the grafcet page view and the
 * print report, names the project ESSAI.SIM and shows a 1000×700 main window. Its helpers write
 * step cells into the project block, read a page's stored name and show one page's view. Each test
 * fills cells, then prints through the page's command or through the report view while an
 * impression_pdf is open. It then checks the header text, the ink found where cells should land
 * once window coordinates are scaled to the page, or that nothing was printed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include "editors/grafcet/fenetres/enregistre_page_graphe.h"
#include "editors/grafcet/fenetres/menus_grafcet.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/operande.h"
#include "platform/bytes.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/rapport_impression.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/shell/fenetres/impression_essai.h"

namespace {

using namespace page_pdf;

class ImpressionGrafcet : public FenetreTest {
 protected:
  // The view registrations are cleared before the grafcet page and the report are registered, so
  // only these two are known. The window is resized, placed, shown and its events processed so the
  // views have real sizes before any test draws.
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    efface_enregistrements_vues();
    enregistre_page_graphe();
    enregistre_rapport_impression();
    projet().nom = "ESSAI.SIM";
    fenetre_principale->resize(1000, 700);
    fenetre_principale->place_vues();
    fenetre_principale->show();
    QApplication::processEvents();
  }
  // Registrations are cleared again and grafcet_montre is handed nullptr before the base teardown,
  // so no later test inherits a shown page.
  void TearDown() override {
    efface_enregistrements_vues();
    grafcet_montre(nullptr);
    FenetreTest::TearDown();
  }
  // Writes a step straight into the project block: the cell gets the given nature and a variable
  // with mask T_STEP, type ETAPE and value n, the step number.
  static void etape(int page, int x, int y, int n, uint8_t nature) {
    case_grafcet& c = case_bloc(projet().bloc, page, x, y);
    c.nature(nature);
    c.variable().masque(T_STEP);
    c.variable().type(ETAPE);
    c.variable().valeur(n);
  }
  // Reads the page's fixed-width name field of taille_nom_page bytes as text. Headers are matched
  // against this value rather than a literal, so pages whose name was never set still match.
  static std::string nom_page(int page) {
    return platform::get_text(adresse_nom_page_grafcet(projet().bloc, page), taille_nom_page);
  }
  // Shows the view of the given page and processes events so the view exists. Returns the grafcet
  // view cast to page_graphe, or null if it is not one, which the tests assert against.
  page_graphe* montre(int page) {
    fenetre_principale->affiche_vue(vue_page_grafcet(page));
    QApplication::processEvents();
    return dynamic_cast<page_graphe*>(fenetre_principale->vues[vue_grafcet].data());
  }
};

}  // namespace

// Page 1 holds a small chart in column 3: the initial step at row 2, a transition on BIT 10 at row
// 3 and step 1 at row 4, with symbols and a page name set.
TEST_F(ImpressionGrafcet, PrintDrawsThePagesCellsStretchedOverThePage) {
  etape(1, 3, 2, 0, CASE_ETAPE_INITIALE);
  case_grafcet& t = case_bloc(projet().bloc, 1, 3, 3);
  t.nature(CASE_TRANSITION);
  t.variable().masque(T_BOOL);
  t.variable().type(BIT);
  t.variable().valeur(10);
  fiche_projet(BIT, 10).symbole("START_CYCLE");
  etape(1, 3, 4, 1, CASE_ETAPE);
  fiche_projet(ETAPE, 1).symbole("FILLING");
  platform::put_text(adresse_nom_page_grafcet(projet().bloc, 1), taille_nom_page, "Filling");
  page_graphe* p = montre(1);
  ASSERT_NE(p, nullptr);
  // The PDF capture is set up before the print command; its page count, text and image are read
  // after it.
  impression_pdf sortie(dossier / "grafcet.pdf");
  p->EvCommand(CM_GRF_IMPRIMER);
  ASSERT_EQ(sortie.pages(), 1);
  // The header joins the project name, the printed page's number in parentheses and the page name
  // in brackets.
  EXPECT_NE(sortie.texte(1).find("ESSAI.SIM(1) Grafcet[" + nom_page(1) + "]"), std::string::npos) << sortie.texte(1);
  // The initial step's box, where the window's cell lies once its client area covers the page.
  const geometrie_grafcet g = p->geometrie();
  const QSize client = p->surface()->size();
  // Window pixel to page point: the client area is stretched over the page less a twentieth. With
  // W = 1000 and a client 500 wide, x = 100 maps to ox + 100·950/500 = ox + 190, using integer
  // division.
  auto X = [&](int x) { return ox + x * (W - W / 20) / client.width(); };
  auto Y = [&](int y) { return oy + y * (H - H / 20) / client.height(); };
  // gauche and haut lie one pixel inside the cell's top-left corner, while droite and bas lie at
  // the corner plus cote, on the box's far edges.
  const int gauche = gauche_colonne(g, 3) + 1, haut = haut_rangee(g, 2) + 1;
  const int droite = gauche_colonne(g, 3) + g.cote, bas = haut_rangee(g, 2) + g.cote;
  const QImage page = sortie.image(1);
  // A three-pixel strip around the left edge, trimmed at both ends, must carry nearly one inked
  // pixel per row. The 8 allows for the trims and for scaling.
  EXPECT_GT(encre(page, X(gauche) - 1, Y(haut) + 3, X(gauche) + 2, Y(bas) - 3), Y(bas) - Y(haut) - 8) << "left side";
  EXPECT_GT(encre(page, X(gauche) + 3, Y(haut) - 1, X(droite) - 3, Y(haut) + 2), X(droite) - X(gauche) - 8) << "top side";
  // Two window pixels further in lies the second frame that only the initial step has.
  EXPECT_GT(encre(page, X(gauche + 2) - 1, Y(haut) + 6, X(gauche + 2) + 2, Y(bas) - 6), Y(bas) - Y(haut) - 16)
      << "the initial step's inner frame";
  // Its number, centred in the box, at the page's scale.
  EXPECT_GT(encre(page, X(gauche + g.cote / 4), Y(haut + g.cote / 4), X(droite - g.cote / 4), Y(bas - g.cote / 4)), 20);
  // The transition's bar below it.
  const int barre = haut_rangee(g, 3) + g.cote / 2;
  // The bar sits half a cell down row 3 and spans the middle half of column 3, with two page
  // pixels trimmed at each end.
  EXPECT_GT(encre(page, X(gauche_colonne(g, 3) + g.cote / 4) + 2, Y(barre) - 1,
                  X(gauche_colonne(g, 3) + 3 * g.cote / 4) - 2, Y(barre) + 2), 10);
  sortie.garde("impression_grafcet");
}

// Page 3 has no cells: the print command opens no dialog and writes no file.
TEST_F(ImpressionGrafcet, AnEmptyPagePrintsNothing) {
  page_graphe* p = montre(3);
  ASSERT_NE(p, nullptr);
  impression_pdf sortie(dossier / "vide.pdf");
  p->EvCommand(CM_GRF_IMPRIMER);
  EXPECT_EQ(sortie.dialogues, 0);
  EXPECT_FALSE(sortie.existe());
}

// Steps are placed on pages 0 and 2, while page 1 stays empty. The report dialog is answered with
// 3 before the report view is shown.
TEST_F(ImpressionGrafcet, AReportPrintsTheChartPagesThatHaveCells) {
  etape(0, 1, 1, 0, CASE_ETAPE_INITIALE);
  etape(2, 5, 5, 4, CASE_ETAPE);
  impression_pdf sortie(dossier / "rapport.pdf");
  repond_rapport(3);
  fenetre_principale->affiche_vue(VUE_RAPPORT);
  EXPECT_EQ(sortie.dialogues, 1) << "one document";
  ASSERT_EQ(sortie.pages(), 2);
  // Pages are numbered by print order, not by chart page: chart page 0 prints as (1) and chart
  // page 2 as (2).
  EXPECT_NE(sortie.texte(1).find("ESSAI.SIM(1) Grafcet[" + nom_page(0) + "]"), std::string::npos);
  EXPECT_NE(sortie.texte(2).find("ESSAI.SIM(2) Grafcet[" + nom_page(2) + "]"), std::string::npos);
  // The report leaves the project's print mask at 0.
  EXPECT_EQ(projet().masque_impression, 0);
}
