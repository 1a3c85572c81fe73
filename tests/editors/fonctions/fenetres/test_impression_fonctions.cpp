/*
 * Checks what the function page's print command and the print report write to a PDF. The direct
 * print gives the blocks of the page shown under a header with the project name and page path. The
 * Bode diagram prints as a bare image, and a running curve prints through posted work. A report
 * prints one page per function page level. ImpressionFonctions prints from a page opened on blocks
 * the tests add, while RapportFonctions goes through the main window's report view.
 */
#include "editors/fonctions/fenetres/impression_fonctions.h"

#include <QCheckBox>
#include <QPainter>
#include <QTimer>

#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/fenetres/enregistre_page_fonction.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/rapport_impression.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"
#include "tests/editors/fonctions/fenetres/fonction_essai.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/shell/fenetres/impression_essai.h"
#include "tests/nom_temporaire.h"

namespace {

using namespace page_pdf;

class ImpressionFonctions : public FonctionEssai {
 protected:
  void SetUp() override {
    FonctionEssai::SetUp();
    // A printer is made on the hidden widget principale before the print service is installed;
    // each test then reads the PDF its impression_pdf names under sortie_dossier.
    cree_imprimante(&principale);
    installe_impression_fonctions();
    projet().nom = "ESSAI.SIM";
    sortie_dossier = chemin_temporaire("impression_fonctions");
    std::filesystem::create_directories(sortie_dossier);
  }
  void TearDown() override {
    efface_enregistrements_vues();
    FonctionEssai::TearDown();
    std::filesystem::remove_all(sortie_dossier);
  }
  QWidget principale;
  std::filesystem::path sortie_dossier;
};

}  // namespace

TEST_F(ImpressionFonctions, PrintDrawsTheBlocksOfThePageShownUnderItsPath) {
  ajoute(100, 4, 0, "Src");
  ajoute(300, 8, 0, "Lag");
  // Tank is a sub-page block at main cell 13 and Inner sits inside Tank's page, so Inner must not
  // be printed with the main page.
  ajoute_sous_page(13, 0, "Tank");
  ajoute(100, 4, id_sous_page(0, 13), "Inner");
  ouvre();
  ASSERT_TRUE(page->installee());
  impression_pdf sortie(sortie_dossier / "blocs.pdf");
  page->EvCommand(CM_FCT_IMPRIMER);
  ASSERT_EQ(sortie.pages(), 1);
  const std::string texte = sortie.texte(1);
  EXPECT_NE(texte.find("ESSAI.SIM(1) Functions[" + page->edition().chemin + "]"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Src"), std::string::npos);
  EXPECT_NE(texte.find("Tank"), std::string::npos);
  EXPECT_EQ(texte.find("Inner"), std::string::npos) << "a block of the sub-page is not on this page";
  // The block of cell 4 fills (75, 75)-(125, 125) of the client area, stretched over the page.
  const rendu_fonctions& r = page->rendu();
  // Client coordinates mapped onto the printed page: origin (ox, oy), with the page size less a
  // twentieth scaled by the page's rendered width and height.
  auto X = [&](int x) { return ox + x * (W - W / 20) / r.largeur; };
  auto Y = [&](int y) { return oy + y * (H - H / 20) / r.hauteur; };
  const QImage image = sortie.image(1);
  // encre counts inked pixels in a thin strip along each side. The strip spans the side less 6 at
  // each end, so requiring more than its length minus 16 leaves room for about four blank pixels.
  EXPECT_GT(encre(image, X(75) - 1, Y(75) + 6, X(75) + 2, Y(125) - 6), Y(125) - Y(75) - 16) << "the frame's left side";
  EXPECT_GT(encre(image, X(75) + 6, Y(125) - 2, X(125) - 6, Y(125) + 1), X(125) - X(75) - 16) << "its bottom side";
  sortie.garde("impression_blocs");
}

TEST_F(ImpressionFonctions, TheBodeDiagramIsPrintedAsItsImage) {
  ajoute(100, 4, 0, "Src");
  ouvre();
  // A diagram image, white above and red on its lower half. In MODE_BODE_DIAGRAMME the print takes
  // this image stretched over the printed area, so a point 3/4 down is red and one 1/4 down is
  // white.
  page->diagramme = QImage(640, 350, QImage::Format_RGB32);
  page->diagramme.fill(Qt::white);
  QPainter(&page->diagramme).fillRect(0, 175, 640, 175, Qt::red);
  page->edition().mode = MODE_BODE_DIAGRAMME;
  impression_pdf sortie(sortie_dossier / "bode.pdf");
  page->EvCommand(CM_FCT_IMPRIMER);
  ASSERT_EQ(sortie.pages(), 1);
  EXPECT_EQ(sortie.texte(1).find("ESSAI.SIM"), std::string::npos) << "an image without a header";
  const QImage image = sortie.image(1);
  EXPECT_TRUE(proche(image.pixelColor(W / 2, oy + 3 * (H - H / 20) / 4), Qt::red));
  EXPECT_TRUE(proche(image.pixelColor(W / 2, oy + (H - H / 20) / 4), Qt::white));
  page->edition().mode = MODE_BLOCS;
}

// While running, the curve shown is copied from the window's image at once and
// printed once the GUI thread runs its posted work.
TEST_F(ImpressionFonctions, TheCurveShownWhileRunningIsPrintedFromAPost) {
  ajoute(B_COURBE, 4, 0, "Curve");
  ouvre();
  const rectangle_entier d = page->rendu().diagramme;
  {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    ASSERT_TRUE(passe);
    // The diagram area of the back buffer is painted green so the printed copy can be recognised.
    QPainter(&passe.image()).fillRect(d.gauche, d.haut, 640, 350, Qt::green);
  }
  // The run state and glisse are set by hand to reach the running path of the print command, and
  // both are put back at the end.
  projet().etat = etat_run::en_marche;
  page->edition().glisse = true;
  impression_pdf sortie(sortie_dossier / "courbe.pdf");
  page->EvCommand(CM_FCT_IMPRIMER);
  EXPECT_EQ(sortie.dialogues, 0) << "not from inside the command";
  // Up to 20 passes of the event loop give the posted print time to run.
  for (int i = 0; i < 20 && !sortie.existe(); ++i) QApplication::processEvents();
  ASSERT_TRUE(sortie.existe());
  EXPECT_TRUE(proche(sortie.image(1).pixelColor(W / 2, H / 2), Qt::green));
  page->edition().glisse = false;
  projet().etat = etat_run::edition;
}

namespace {

class RapportFonctions : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    efface_enregistrements_vues();
    enregistre_page_fonction();
    enregistre_rapport_impression();
    projet().nom = "ESSAI.SIM";
    fenetre_principale->resize(1000, 700);
    fenetre_principale->place_vues();
    fenetre_principale->show();
  }
  void TearDown() override {
    efface_enregistrements_vues();
    FenetreTest::TearDown();
  }
};

}  // namespace

TEST_F(RapportFonctions, AReportPrintsEveryFunctionPageLevel) {
  // Blocks are written straight into the project's table: Src and the sub-page block Tank on the
  // main page, then, after cree_sous_page, Inner inside Tank's page.
  bloc_fonction* t = &bloc_fonction_bloc(projet().bloc, 0);
  auto ajoute_bloc = [&](int i, int16_t type, int32_t page, uint8_t cellule, const char* libelle) {
    t[i].type(type);
    init_bloc_fonction(t[i], static_cast<int16_t>(page), cellule);
    t[i].libelle(libelle);
  };
  ajoute_bloc(0, 100, 0, 4, "Src");
  ajoute_bloc(1, bloc_fonction::type_sous_page, 0, 13, "Tank");
  int n = 2;
  cree_sous_page(t, n, 0);
  ajoute_bloc(n, 100, id_sous_page(0, 13), 8, "Inner");
  impression_pdf sortie(dossier / "rapport.pdf");
  repond_rapport(4);
  fenetre_principale->affiche_vue(VUE_RAPPORT);
  // Two levels give two pages, each with its numbered header and page path.
  ASSERT_EQ(sortie.pages(), 2);
  EXPECT_NE(sortie.texte(1).find("ESSAI.SIM(1) Functions[Main]"), std::string::npos) << sortie.texte(1);
  EXPECT_NE(sortie.texte(1).find("Src"), std::string::npos);
  EXPECT_NE(sortie.texte(2).find("ESSAI.SIM(2) Functions[Main->Tank]"), std::string::npos) << sortie.texte(2);
  EXPECT_NE(sortie.texte(2).find("Inner"), std::string::npos);
  EXPECT_EQ(projet().masque_impression, 0);
}
