// The exchange dialog, the choosers and the import dialog in the French build.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "dialogue_modal.h"
#include "shell/bibliotheque/symboles_bim.h"
#include "shell/choix/grille_couleurs.h"
#include "shell/fenetres/cnf_exch.h"
#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/grille_choix.h"
#include "shell/fenetres/police_choix.h"
#include "shell/fenetres/remplace_sym.h"
#include "shell/fenetres/style_choix.h"
#include "shell/fenetres/traductions.h"
#include "shell/palette.h"
#include "tests/shell/projet_essai.h"

namespace {

class ChoixFrancais : public ProjetEssai {
 protected:
  // The French translations are installed last, after the project and palette, so every dialog the
  // test builds later takes its texts in French.
  void SetUp() override {
    ProjetEssai::SetUp();
    remplit_palette();
    demi_palette = 0;
    ASSERT_TRUE(installe_traductions(":/i18n/"));
  }
  // Translations go before the project fixture's own teardown, the reverse of SetUp's order.
  void TearDown() override {
    retire_traductions();
    ProjetEssai::TearDown();
  }
};

// Each dialog lives in its own block and is destroyed before the next is built; none is shown, and
// the texts are read straight from the controls after construction.
TEST_F(ChoixFrancais, DialogsSpeakFrench) {
  {
    cnf_exch d(nullptr);
    EXPECT_EQ(dynamic_cast<QComboBox*>(d.controle(EX_PILOTE))->itemText(0), "Sans");
    dynamic_cast<QComboBox*>(d.controle(EX_PILOTE))->setCurrentIndex(1);
    EXPECT_EQ(dynamic_cast<QLabel*>(d.controle(EX_LIBELLE_ADRESSE_EMIS))->text(), QString::fromUtf8("Numéro du premier mot API"));
    EXPECT_EQ(dynamic_cast<QPushButton*>(d.controle(cnf_exch::id_annuler))->text(), "Annuler");
  }
  {
    col_choix d(nullptr, 0, 0, false);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Palette système"));
  }
  {
    grille_choix d(nullptr, 0, 0xFFFFFF, 0, 0);
    EXPECT_EQ(d.windowTitle(), "Grille");
    EXPECT_EQ(dynamic_cast<QComboBox*>(d.controle(grille_choix::id_limites))->itemText(0), QString::fromUtf8("Défaut(2)"));
  }
  {
    style_choix d(nullptr, 0, 0, 0, 1, 0, 6);
    EXPECT_EQ(dynamic_cast<QComboBox*>(d.controle(style_choix::id_fond))->currentText(), "Plein");
  }
  {
    police_choix d(nullptr, 0);
    EXPECT_EQ(dynamic_cast<QComboBox*>(d.controle(police_choix::id_alignement))->itemText(1), QString::fromUtf8("Centré"));
  }
  {
    bibliotheque b;
    // An empty bibliotheque and the name "X.BIM" are enough to build the import dialog and read
    // its title and first import choice.
    remplace_sym d(nullptr, b, "X.BIM");
    EXPECT_EQ(d.windowTitle(), "Import d'objets");
    EXPECT_EQ(dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_graphiques))->itemText(0), "Pas d'import");
  }
}

}  // namespace
