// A literal text through an object library: the selected text exported with
// the variables it names, inserted at the caret of another literal program.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "platform/qt/file_dialog.h"
#include "shell/bibliotheque/fichier_bim.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/fenetres/remplace_sym.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/libelle_programme.h"
#include "shell/navigateur/slot_programme.h"
#include "tests/editors/litteral/fenetres/litteral_essai.h"
#include "tests/shell/fenetres/dialogue_modal.h"

namespace {

class BibliothequeLitteral : public LitteralFenetre {
 protected:
  void SetUp() override {
    LitteralFenetre::SetUp();
    chemin = (dossier / "TEXTE.BIM").string();
    platform::set_file_dialog_hook([this](const QString&, const QString&) { return QString::fromStdString(chemin); });
  }
  void TearDown() override {
    platform::set_file_dialog_hook({});
    efface_pieces();
    LitteralFenetre::TearDown();
  }
  std::string chemin;
};

TEST_F(BibliothequeLitteral, TheSelectedTextGoesToTheCaretOfAnotherProgram) {
  fiche_projet(SORTIE, 4).symbole("PUMP");
  fiche_projet(ENTREE, 2).symbole("START");
  ouvre_texte(1, "(* head *)\r\nPUMP := START;\r\n(* tail *)");
  // The second line as the editor tidied it.
  const std::string tout = editeur().texte_stocke();
  const size_t debut = tout.find("PUMP"), fin = tout.find('\r', debut);
  ASSERT_NE(fin, std::string::npos);
  const std::string ligne = tout.substr(debut, fin - debut);
  editeur().selectionne(static_cast<int>(debut), static_cast<int>(fin));
  w->EvCommand(CM_EXPORTER);
  lecture_bim l = lit_fichier_bibliotheque(chemin);
  ASSERT_EQ(l.erreur, erreur_bim::aucune);
  EXPECT_TRUE(l.bib.litteral);
  EXPECT_EQ(l.bib.texte, ligne);
  ASSERT_EQ(l.bib.symboles.size(), 2u);

  // Another program, another project: START is gone and gets created.
  fiche_projet(ENTREE, 2).symbole("");
  fiche_projet(ENTREE, 5).symbole("STOP");
  ouvre_texte(3, "A := 1;\r\n");
  const int caret = static_cast<int>(editeur().texte_stocke().size());
  editeur().selectionne(caret, caret);
  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    auto* programme = dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_programme));
    ASSERT_TRUE(programme->isEnabled());
    EXPECT_EQ(programme->currentIndex(), 4) << "the open literal program";
    dynamic_cast<QCheckBox*>(d.controle(remplace_sym::id_creation))->setChecked(true);
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
  });
  w->EvCommand(CM_IMPORTER);
  EXPECT_EQ(fiche_projet(ENTREE, 6).symbole(), "START") << "after STOP";
  const std::string texte = page(3).texte();
  EXPECT_EQ(texte.find("A"), 0u);
  EXPECT_NE(texte.find("PUMP"), std::string::npos) << texte;
  EXPECT_LT(texte.find("A"), texte.find("PUMP")) << "inserted at the caret";
  EXPECT_EQ(page(3).nombre_compile(), -1) << "to be compiled again";
}


// A text into a program never used: it becomes a literal program, named so in
// the navigator, with its heading and the text; nothing asks for its language.
TEST_F(BibliothequeLitteral, ATextIntoAnUnusedProgramMakesItLiteral) {
  fiche_projet(SORTIE, 4).symbole("PUMP");
  ouvre_texte(1, "PUMP := 1;");
  const std::string tout = editeur().texte_stocke();
  editeur().selectionne(0, static_cast<int>(tout.size()));
  w->EvCommand(CM_EXPORTER);
  ASSERT_EQ(lit_fichier_bibliotheque(chemin).erreur, erreur_bim::aucune);

  // The user adds a program to the tree: the first free one.
  const int32_t id = ajoute_programme();
  const int p = id - VUE_PROGRAMMES - 1;
  ASSERT_TRUE(p >= 0 && p < nombre_programmes);
  ASSERT_TRUE(programme_vide(projet().bloc, p));
  nomme(p, "MIXER");
  sur_dialogue<remplace_sym>([p](remplace_sym& d) {
    dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_programme))->setCurrentIndex(p + 1);
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
  });
  w->EvCommand(CM_IMPORTER);
  EXPECT_TRUE(programme_litteral(projet().bloc, p));
  const std::string texte = page(p).texte();
  EXPECT_EQ(texte.find("PUMP"), 0u) << "at the caret of the new program: " << texte;
  EXPECT_NE(texte.find("(*** Program MIXER ***)"), std::string::npos) << texte;
  ASSERT_NE(litteral_ouvert(), nullptr);
  EXPECT_EQ(litteral_ouvert()->programme_charge, p);
  EXPECT_EQ(texte_arbre(id), "MIXER_(ST)");
}

}  // namespace
