// Function blocks through an object library: the blocks of the selected area
// of one project's main page appended to another's, links and sub-pages kept.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <algorithm>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/fenetres/enregistre_page_fonction.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "platform/qt/file_dialog.h"
#include "shell/bibliotheque/fichier_bim.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/fenetres/remplace_sym.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/menus/commandes.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/dialogue_modal.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

// Fixture on the main window with a new project and the function page registered. The file dialog
// always answers BLOCS.BIM in the test folder, so export and import use one file without any
// dialog showing.
class BibliothequeFonctions : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    efface_enregistrements_vues();
    enregistre_page_fonction();
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    tables_vers_projet();
    chemin = (dossier / "BLOCS.BIM").string();
    // The same path is returned whatever the caption or filter.
    platform::set_file_dialog_hook([this](const QString&, const QString&) { return QString::fromStdString(chemin); });
    fenetre_principale->resize(900, 700);
    fenetre_principale->show();
    fenetre_principale->place_vues();
    QApplication::processEvents();
  }
  void TearDown() override {
    // The hook is removed before the base fixture's TearDown, and view records and pieces are
    // cleared after it.
    platform::set_file_dialog_hook({});
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    efface_pieces();
  }
  static bloc_fonction& B(int i) { return bloc_fonction_bloc(projet().bloc, i); }
  static bloc_fonction& ajoute(int16_t type, int colonne, int32_t page = 0) {
    bloc_fonction* table = &B(0);
    const int i = compte_blocs(table);
    bloc_fonction& b = table[i];
    b.type(type);
    // The cell is at the given column in row 0. A Sub Page block also gets its sub-page and
    // connector blocks.
    init_bloc_fonction(b, static_cast<int16_t>(page), bloc_fonction::cellule_de(colonne, 0));
    b.libelle("B" + std::to_string(colonne));
    if (type == bloc_fonction::type_sous_page) {
      int n = i;
      cree_sous_page(table, n, page);
    }
    return b;
  }
  page_fonction* montre() {
    fenetre_principale->affiche_vue(VUE_FONCTION_PRINCIPALE);
    QApplication::processEvents();
    // Null when the view shown is not a function page.
    return dynamic_cast<page_fonction*>(fenetre_principale->vues[vue_fonctions].data());
  }
  std::string chemin;
};

TEST_F(BibliothequeFonctions, BlocksComeBackWithTheirLinksAndSubPages) {
  fiche_projet(REEL, 1).symbole("FLOW");
  // Block 201 at column 0 uses real 1, named FLOW, and output 3 feeds input 0 of block 300. The
  // sub-page at column 2 brings two connectors, five blocks in all.
  bloc_fonction& a = ajoute(201, 0);
  a.operande_bloc(1).type(REEL);
  a.operande_bloc(1).valeur(1);
  bloc_fonction& b = ajoute(300, 1);
  a.lien(3, b.cellule());
  a.port_lie(3, 0);
  b.lien(0, a.cellule());
  b.port_lie(0, 3);
  ajoute(bloc_fonction::type_sous_page, 2);
  ASSERT_EQ(compte_blocs(&B(0)), 5);
  page_fonction* page = montre();
  ASSERT_NE(page, nullptr);
  // The selected area is set directly, without any mouse events.
  page->edition().cadre = {0, 5, 0, 3};
  fenetre_principale->EvCommand(CM_EXPORTER);
  lecture_bim l = lit_fichier_bibliotheque(chemin);
  ASSERT_EQ(l.erreur, erreur_bim::aucune);
  ASSERT_EQ(l.bib.blocs.size(), 3u) << "the sub-page's connectors stay behind";
  ASSERT_EQ(l.bib.symboles.size(), 1u);

  // Another project: no blocks, and no FLOW.
  for (int i = 0; i < nombre_blocs_fonction; ++i) B(i) = bloc_fonction{};
  fiche_projet(REEL, 1).symbole("");
  fiche_projet(REEL, 3).symbole("TEMP");
  montre();
  // Answers the next symbol replacement dialog: creation of missing symbols checked, then OK.
  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    auto* fonctions = dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_fonctions));
    ASSERT_TRUE(fonctions->isEnabled());
    EXPECT_EQ(fonctions->currentIndex(), 1) << "the main page shown";
    dynamic_cast<QCheckBox*>(d.controle(remplace_sym::id_creation))->setChecked(true);
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  // FLOW is created as real 4, and the imported operand follows it with value 4.
  EXPECT_EQ(fiche_projet(REEL, 4).symbole(), "FLOW");
  ASSERT_EQ(compte_blocs(&B(0)), 5);
  EXPECT_EQ(B(0).type(), 201);
  EXPECT_EQ(B(0).operande_bloc(1).valeur(), 4);
  // The links point to the new cells in both directions.
  EXPECT_EQ(B(0).lien(3), B(1).cellule());
  EXPECT_EQ(B(1).lien(0), B(0).cellule());
  EXPECT_EQ(B(2).type(), bloc_fonction::type_sous_page);
  EXPECT_EQ(B(3).type(), bloc_fonction::type_page_in);
  // The connectors land on the sub-page that the new Sub Page block opens from page 0.
  EXPECT_EQ(B(3).page(), id_sous_page(0, B(2).cellule()));
  EXPECT_EQ(B(4).type(), bloc_fonction::type_page_out);

  // Again: the main page is no longer blank.
  const std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    dynamic_cast<QCheckBox*>(d.controle(remplace_sym::id_creation))->setChecked(true);
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
    // OK does not close the dialog, because the main page now has blocks; the test rejects it.
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), projet().bloc));
}

// Mend: a third-level page takes no Sub Page block: its sub-page's id would not
// fit. The import is refused whole, with the editor's journal line.
TEST_F(BibliothequeFonctions, ASubPageIsNotImportedOntoAThirdLevelPage) {
  // One Sub Page block at column 3, alone in the selected area, is exported.
  ajoute(bloc_fonction::type_sous_page, 3);
  page_fonction* page = montre();
  ASSERT_NE(page, nullptr);
  page->edition().cadre = {3, 3, 0, 0};
  fenetre_principale->EvCommand(CM_EXPORTER);
  ASSERT_EQ(lit_fichier_bibliotheque(chemin).bib.blocs.size(), 1u);

  for (int i = 0; i < nombre_blocs_fonction; ++i) B(i) = bloc_fonction{};
  ajoute(bloc_fonction::type_sous_page, 0);                              // opens page 4
  ajoute(bloc_fonction::type_sous_page, 1, id_sous_page(0, 4));          // page 4 x 32 + 8
  // The third-level page under page 4 and its sub-page 8, built by the same rule with cell 12.
  const int32_t troisieme = id_sous_page(id_sous_page(0, 4), 8) * 32 + 12;
  ajoute(bloc_fonction::type_sous_page, 2, id_sous_page(id_sous_page(0, 4), 8));
  ASSERT_EQ(compte_blocs(&B(0)), 9);
  page = montre();
  // The levels record puts the editor on that third-level page, by way of 4, 8 and 12.
  page->edition().niveaux->ecrit(niveau_fonctions{troisieme, 3, {4, 8, 12}});
  const std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
  std::vector<std::string> refus;
  // Only the titles of lines written in the error colour are kept.
  installe_temoin_journal([&](const char* titre, const char*, int couleur) {
    if (couleur == ERREUR) refus.emplace_back(titre);
  });
  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    auto* fonctions = dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_fonctions));
    EXPECT_EQ(fonctions->currentIndex(), 4) << "the third-level page shown";
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
    // OK is refused, so the dialog stays open and is rejected.
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  // The witness is removed before the checks, so no later journal line is captured.
  installe_temoin_journal(nullptr);
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), projet().bloc)) << "nothing added";
  EXPECT_NE(std::find(refus.begin(), refus.end(), "Too many sub-page levels..."), refus.end());
}

}  // namespace
