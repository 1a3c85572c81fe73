/*
 * Tests that printing a ladder list from its editor, and printing a whole report, produce the
 * expected PDF pages. SetUp measures the height of a line of text in the print font on a small
 * image and derives the line pitch p, which the first test uses to find the drawn rails and wires
 * on the page. equation() writes a program straight into a slot, and nom() reads that slot's page
 * name so the page headers can be matched. Each test captures output through impression_pdf, then
 * checks the page count, the text of each page and the ink inside pixel boxes.
 */
#include <QCheckBox>

#include "editors/litteral/fenetres/enregistre_litteral.h"
#include "enregistrements/page_litterale.h"
#include "ladder_essai.h"
#include "platform/qt/dc.h"
#include "platform/qt/gdi_font.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/rapport_impression.h"
#include "tests/shell/fenetres/impression_essai.h"

namespace {

using namespace page_pdf;

class ImpressionListe : public LadderFenetre {
 protected:
  // h is the height of "ABCDE" in Arial at size W / 60, and p = h + 10 is the vertical step
  // between printed lines; the boxes in the first test are placed at multiples of p below oy.
  void SetUp() override {
    LadderFenetre::SetUp();
    enregistre_rapport_impression();
    QImage i(10, 10, QImage::Format_RGB32);
    platform::Dc dc(i);
    dc.select_font(platform::make_font("Arial", W / 60));
    h = dc.text_extent(std::string_view("ABCDE")).height();
    p = h + 10;
  }
  // An equation of slot `slot`: START in branch 0, column 0, into LAMP.
  static void equation(int slot) {
    ligne_programme& l = L(slot, 0);
    l.code(LIGNE_EQUATION);
    l.commentaire("");
    l.label("");
    // All ten operands are cleared first so nothing left in the slot from an earlier test reaches
    // the printout; only operands 0 and 9 are then filled.
    for (int k = 0; k < 10; ++k) l.operande_ligne(k).type(K_VIDE);
    l.operande_ligne(0).type(ENTREE);
    l.operande_ligne(0).valeur(1);
    l.operande_ligne(9).type(SORTIE);
    l.operande_ligne(9).valeur(0);
    ligne_programme& fin = L(slot, 1);
    fin.code(LIGNE_FIN);
    fin.commentaire("End of program");
  }
  // The name is read from the project block at the fixed width taille_nom_page, the same text the
  // page header is expected to carry.
  static std::string nom(int slot) { return platform::get_text(adresse_nom_programme(projet().bloc, slot), taille_nom_page); }

  int h = 0, p = 0;
};

}  // namespace

TEST_F(ImpressionListe, PrintDrawsTheListWithItsLadder) {
  equation(0);
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  impression_pdf sortie(dossier / "liste.pdf");
  l->EvCommand(CM_LAD_IMPRIMER);
  ASSERT_EQ(sortie.pages(), 1);
  const std::string texte = sortie.texte(1);
  EXPECT_NE(texte.find("ESSAI.SIM(1) Ladder[" + nom(0) + "]"), std::string::npos) << texte;
  EXPECT_NE(texte.find("START"), std::string::npos);
  EXPECT_NE(texte.find("LAMP"), std::string::npos);
  EXPECT_NE(texte.find("(*End of program*)"), std::string::npos);
  const QImage page = sortie.image(1);
  // The equation from line 2: its rails over six lines, the coil's wire on line 3.
  EXPECT_GT(encre(page, ox - 1, oy + 2 * p + 2, ox + 2, oy + 8 * p - 2), 6 * p - 10) << "the left rail";
  EXPECT_GT(encre(page, ox + 29 * W / 30 - 1, oy + 2 * p + 2, ox + 29 * W / 30 + 2, oy + 8 * p - 2), 6 * p - 10)
      << "the right rail";
  const int fil = oy + 3 * p + h / 2;
  // The wire runs from 3W/4 to 29W/30, and more than half of that width must be inked.
  EXPECT_GT(encre(page, ox + 3 * W / 4, fil - 1, ox + 29 * W / 30, fil + 2), (29 * W / 30 - 3 * W / 4) / 2) << "the coil wire";
  EXPECT_GT(encre(page, ox + 3 * W / 4 - 1, fil + 4, ox + 3 * W / 4 + 2, oy + 7 * p + h / 2 - 2), 4 * p - 10)
      << "the branches joined";
  sortie.garde("impression_liste_ladder");
}

// The programs of a report, instruction lists and literal programs, one page
// each; empty slots are skipped without asking for their language.
TEST_F(ImpressionListe, AReportPrintsTheProgramsThatAreNotEmpty) {
  // Slot 1 is made a literal page, marked by page_litterale::marque in its header commentary, so
  // that the report has to print a different language between the two ladder slots.
  enregistre_litteral();
  equation(0);
  equation(2);
  page_litterale& t = page_litterale_bloc(projet().bloc, 1);
  t.entete().commentaire(page_litterale::marque);
  t.code(LIGNE_LITTERALE);
  t.texte("If START Then\r\n\tLAMP = 1;\r\nEnd_If;");
  t.nombre_compile(-1);
  impression_pdf sortie(dossier / "rapport.pdf");
  // The answer is prepared before affiche_vue because showing the report view opens its dialog,
  // which the test expects to see exactly once.
  repond_rapport(2);
  fenetre_principale->affiche_vue(VUE_RAPPORT);
  EXPECT_EQ(sortie.dialogues, 1);
  // One page for each of slots 0, 1 and 2, in slot order; the empty slots after them add no page.
  ASSERT_EQ(sortie.pages(), 3);
  EXPECT_NE(sortie.texte(1).find("ESSAI.SIM(1) Ladder[" + nom(0) + "]"), std::string::npos);
  EXPECT_NE(sortie.texte(2).find("ESSAI.SIM(2) Litteral[" + nom(1) + "]"), std::string::npos) << sortie.texte(2);
  EXPECT_NE(sortie.texte(2).find("LAMP = 1"), std::string::npos) << sortie.texte(2);
  EXPECT_NE(sortie.texte(3).find("ESSAI.SIM(3) Ladder[" + nom(2) + "]"), std::string::npos);
  // After the report has printed, the test expects the project's print mask to be back at 0.
  EXPECT_EQ(projet().masque_impression, 0);
}
