// GRAFCET cells through an object library: a rectangle exported from one page,
// imported onto a blank page with its steps moved off the numbers in use.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "editors/grafcet/fenetres/enregistre_page_graphe.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "editors/litteral/fenetres/enregistre_litteral.h"
#include "editors/litteral/fenetres/litteral.h"
#include "editors/recherche/recherche_programmes.h"
#include "enregistrements/page_litterale.h"
#include "platform/files.h"
#include "platform/qt/file_dialog.h"
#include "shell/bibliotheque/fichier_bim.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/fenetres/remplace_sym.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/libelle_programme.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/dialogue_modal.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

// Each test starts from a new one-page project with the GRAFCET page window registered and the
// main window shown. Every file dialog answers with the same GRAFCET.BIM path in the test folder,
// so the export and the import that follows use one file.
class BibliothequeGrafcet : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    efface_enregistrements_vues();
    enregistre_page_graphe();
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    tables_vers_projet();
    chemin = (dossier / "GRAFCET.BIM").string();
    // The hook ignores the dialog's title and filter and always returns chemin, which SetUp sets
    // just before this line.
    platform::set_file_dialog_hook([this](const QString&, const QString&) { return QString::fromStdString(chemin); });
    fenetre_principale->resize(900, 700);
    fenetre_principale->show();
    fenetre_principale->place_vues();
    QApplication::processEvents();
  }
  void TearDown() override {
    // The hook is removed before the base TearDown, so no later dialog gets this fixture's path.
    platform::set_file_dialog_hook({});
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    efface_pieces();
    grafcet_montre(nullptr);
  }
  // Sets the nature and operand of cell (c, r) on the given page and clears its modifier. Only the
  // fields written here change; links are left as they are.
  static void cellule(int page, int c, int r, uint8_t nature, uint8_t masque, uint8_t type, int32_t i) {
    case_grafcet& k = case_bloc(projet().bloc, page, c, r);
    k.nature(nature);
    k.variable().masque(masque);
    k.variable().type(type);
    k.variable().valeur(i);
    k.variable().modificateur(0);
  }
  // Opens the page through the main window's navigator view and lets Qt run. The result is null if
  // the GRAFCET slot does not hold a page_graphe.
  page_graphe* montre(int page) {
    fenetre_principale->affiche_vue(vue_page_grafcet(page));
    QApplication::processEvents();
    return dynamic_cast<page_graphe*>(fenetre_principale->vues[vue_grafcet].data());
  }
  std::string chemin;
};

// Exports a rectangle that holds step 2, a transition on input 2 and a jump to step 2, then
// imports it into the same project. Step 2 is in use there and step 7 is the highest in use, so
// the imported step takes 8.
TEST_F(BibliothequeGrafcet, ARectangleOfCellsComesBackWithFreeStepNumbers) {
  fiche_projet(ENTREE, 2).symbole("START");
  cellule(0, 3, 4, CASE_ETAPE, T_STEP, ETAPE, 2);
  cellule(0, 3, 5, CASE_TRANSITION, T_BOOL, ENTREE, 2);
  cellule(0, 3, 6, CASE_DESTINATION, T_STEP, ETAPE, 2);
  cellule(0, 9, 9, CASE_ETAPE, T_STEP, ETAPE, 7);  // outside the selection
  page_graphe* p = montre(0);
  ASSERT_NE(p, nullptr);
  // Columns 3..4, rows 4..6: 2 × 3 = 6 cells, as the check below counts. The step at (9, 9) stays
  // out of the rectangle.
  p->selection = {3, 4, 4, 6};
  fenetre_principale->EvCommand(CM_EXPORTER);
  lecture_bim l = lit_fichier_bibliotheque(chemin);
  ASSERT_EQ(l.erreur, erreur_bim::aucune);
  EXPECT_EQ(l.bib.nombre_cases(), 2 * 3);
  // Two symbols: the step and the START input.
  ASSERT_EQ(l.bib.symboles.size(), 2u);
  EXPECT_EQ(l.bib.symboles[0].fiche.symbole(), "X_0002");

  // The same project: step 2 is in use on page 0, and page 0 is not blank.
  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    auto* grafcet = dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_grafcet));
    ASSERT_TRUE(grafcet->isEnabled());
    EXPECT_EQ(grafcet->currentIndex(), 1) << "the open page is proposed";
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
    EXPECT_TRUE(d.isVisible()) << "page 0 is not blank";
    // Index 3 is page 2, the page the checks after the import read; index 1 was page 0.
    grafcet->setCurrentIndex(3);
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
    EXPECT_TRUE(d.isVisible()) << "step 2 exists";
    // Only with this box checked does OK close the dialog while step 2 is taken.
    dynamic_cast<QCheckBox*>(d.controle(remplace_sym::id_creation))->setChecked(true);
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  const case_grafcet& etape = case_bloc(projet().bloc, 2, 3, 4);
  EXPECT_EQ(etape.nature(), CASE_ETAPE);
  // Step 7 at (9, 9) is the highest in use, so the moved step becomes 7 + 1 = 8.
  EXPECT_EQ(etape.variable().valeur(), 8) << "after step 7, the highest in use";
  EXPECT_EQ(case_bloc(projet().bloc, 2, 3, 6).variable().valeur(), 8) << "the jump follows its step";
  // The transition keeps input 2 because only step numbers are moved.
  EXPECT_EQ(case_bloc(projet().bloc, 2, 3, 5).variable().valeur(), 2) << "START";
  // Cell (4, 4) was empty inside the rectangle and stays empty. (9, 9) was never exported.
  EXPECT_EQ(case_bloc(projet().bloc, 2, 4, 4).nature(), CASE_VIDE);
  EXPECT_EQ(case_bloc(projet().bloc, 2, 9, 9).nature(), CASE_VIDE);
  page_graphe* q = dynamic_cast<page_graphe*>(fenetre_principale->vues[vue_grafcet].data());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->page(), 2) << "the target page is shown";
  EXPECT_TRUE(q->etapes.utilisee(8));
}


// Cells and a literal text in one library: the step the cells move to a free
// number is the one the text names once imported.
TEST_F(BibliothequeGrafcet, TheLiteralTextOfTheLibraryFollowsTheMovedStep) {
  enregistre_litteral();
  cellule(0, 3, 4, CASE_ETAPE, T_STEP, ETAPE, 2);
  cellule(0, 9, 9, CASE_ETAPE, T_STEP, ETAPE, 7);
  page_graphe* p = montre(0);
  ASSERT_NE(p, nullptr);
  // A single cell, so the library holds one symbol, the step.
  p->selection = {3, 4, 3, 4};
  fenetre_principale->EvCommand(CM_EXPORTER);
  lecture_bim l = lit_fichier_bibliotheque(chemin);
  ASSERT_EQ(l.erreur, erreur_bim::aucune);
  ASSERT_EQ(l.bib.symboles.size(), 1u);
  ASSERT_EQ(l.bib.symboles[0].fiche.symbole(), "X_0002");
  // The same library also holds a text that names the step.
  l.bib.litteral = true;
  l.bib.texte = "IF X_0002 THEN B_0001 := 1; END_IF;";
  ASSERT_TRUE(ecrit_fichier_bibliotheque(chemin, l.bib));

  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_grafcet))->setCurrentIndex(3);
    // Index 6 is program 5, the literal program the checks below read.
    dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_programme))->setCurrentIndex(6);
    dynamic_cast<QCheckBox*>(d.controle(remplace_sym::id_creation))->setChecked(true);
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  EXPECT_EQ(case_bloc(projet().bloc, 2, 3, 4).variable().valeur(), 8);
  ASSERT_TRUE(programme_litteral(projet().bloc, 5));
  const std::string texte = page_litterale_bloc(projet().bloc, 5).texte();
  // The imported text names the moved step, X_0008, and no longer X_0002.
  EXPECT_NE(texte.find("X_0008"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("X_0002"), std::string::npos) << texte;
  // Closes the literal editor if the import opened one, then resets the search bindings and state
  // so that later tests start without them.
  if (litteral* e = litteral_ouvert()) delete e;
  desinstalle_table("liaisons_recherche");
  recherche() = etat_recherche{};
}

}  // namespace
