// Export and Import from the variables page: lists of symbols and initial values.
#include <QCoreApplication>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/qt/file_dialog.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "fenetre_test.h"
#include "tests/shell/variable_gardee.h"

namespace {

class ListeVariablesTxt : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    tables_vers_projet();
    fenetre_principale->resize(900, 600);
    fenetre_principale->place_vues();
    enregistre_page_var();
    fenetre_principale->construit_navigateur();
    chemin = (dossier / "LISTE.TXT").string();
    platform::set_file_dialog_hook([this](const QString&, const QString&) { return QString::fromStdString(chemin); });
    // The exported list opens in the text editor: here one that ends at once.
    ::setenv("VISUAL", "true", 1);
  }
  void TearDown() override {
    platform::set_file_dialog_hook({});
    efface_enregistrements_vues();
    FenetreTest::TearDown();
  }
  page_var* ouvre(int genre) {
    fenetre_principale->navigateur->setCurrentItem(fenetre_principale->navigateur->item_de(401 + genre));
    QCoreApplication::processEvents();
    return page_var_ouverte();
  }
  std::string lit() const {
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  variable_gardee visual{"VISUAL"};
  std::string chemin;
};

TEST_F(ListeVariablesTxt, SelectedRowsGoOutAndAListComesInAtTheSelectedRow) {
  fiche_projet(ENTIER, 22).symbole("LEVEL");
  fiche_projet(ENTIER, 22).initiale(40);
  fiche_projet(ENTIER, 24).symbole("SPEED");
  fiche_projet(ENTIER, 24).initiale(-3);
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(vue_active.load(), ACTIVE_VARIABLES);
  p->etat().vide_selection();
  p->etat().selection[22] = p->etat().selection[24] = true;
  fenetre_principale->EvCommand(CM_EXPORTER);
  EXPECT_EQ(lit(), "LEVEL\t40\nSPEED\t-3\n");

  // Back in at row 26: the two rows are free, LEVEL and SPEED exist elsewhere.
  p->etat().selectionne_seule(26);
  fenetre_principale->EvCommand(CM_IMPORTER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Import variables ABORTED");
  EXPECT_EQ(boites[0].texte, "2 Symbols already exists in DataBase");
  EXPECT_TRUE(fiche_projet(ENTIER, 26).symbole().empty());

  std::ofstream(chemin) << "flow rate\t12\nPRESSURE\n";
  boites.clear();
  fenetre_principale->EvCommand(CM_IMPORTER);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(fiche_projet(ENTIER, 26).symbole(), "FLOW_RATE");
  EXPECT_EQ(fiche_projet(ENTIER, 26).initiale(), 12);
  EXPECT_EQ(fiche_projet(ENTIER, 27).symbole(), "PRESSURE");

  // Over them again: the question, answered No, writes nothing.
  std::ofstream(chemin) << "A1\t1\nA2\t2\n";
  platform::set_message_box_hook([this](const QString& t, const QString& c, unsigned f) {
    boites.push_back({t, c, f});
    return platform::IDNO;
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Overwriting 2 variables ?");
  EXPECT_EQ(fiche_projet(ENTIER, 26).symbole(), "FLOW_RATE");

  // Four lines from row 30: over the last row.
  std::ofstream(chemin) << "B1\nB2\nB3\nB4\n";
  boites.clear();
  p->etat().selectionne_seule(30);
  fenetre_principale->EvCommand(CM_IMPORTER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "2 variables are over the limit (32)");
  EXPECT_TRUE(fiche_projet(ENTIER, 30).symbole().empty());
}


// A line without a symbol keeps its row: the lines after it land where the
// file puts them, and that row is left as it was.
TEST_F(ListeVariablesTxt, ALineWithoutASymbolKeepsItsRow) {
  for (int r : {26, 28}) fiche_projet(ENTIER, r).symbole("");
  fiche_projet(ENTIER, 27).symbole("KEEP");
  fiche_projet(ENTIER, 27).initiale(5);
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  p->etat().selectionne_seule(26);
  std::ofstream(chemin) << "first\t1\n\t9\nthird\t3\n";
  fenetre_principale->EvCommand(CM_IMPORTER);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(fiche_projet(ENTIER, 26).symbole(), "FIRST");
  EXPECT_EQ(fiche_projet(ENTIER, 27).symbole(), "KEEP");
  EXPECT_EQ(fiche_projet(ENTIER, 27).initiale(), 5);
  EXPECT_EQ(fiche_projet(ENTIER, 28).symbole(), "THIRD");
  EXPECT_EQ(fiche_projet(ENTIER, 28).initiale(), 3);
}

}  // namespace
