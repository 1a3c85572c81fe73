// The list editor with the rest of the program: a list built in the editor is
// saved, opened again and run.
#include "platform/qt/file_dialog.h"
#include "runtime/run/fil_run.h"
#include "shell/menus/commandes.h"
#include "tests/editors/ladder/fenetres/ladder_essai.h"
#include "tests/runtime/run/variables_vues.h"

namespace {

class LadderRun : public LadderFenetre {
 protected:
  void SetUp() override {
    LadderFenetre::SetUp();
    variables.suit();
  }
  // A run left by a failed test is stopped first; the file dialog hook is cleared so that later
  // tests do not receive the saved path, and the liaisons_run table is removed after the base
  // teardown.
  void TearDown() override {
    if (projet().etat == etat_run::en_marche) fenetre_principale->EvCommand(CM_STOP);
    platform::set_file_dialog_hook({});
    LadderFenetre::TearDown();
    desinstalle_table("liaisons_run");
  }
  // The line's dialog gets its fields, then OK.
  void modifie(liste_ladder* l, int ligne, std::vector<std::pair<int, const char*>> champs) {
    bool vu = false;
    quand_ouvert<lad_instr>([&](lad_instr* d) {
      for (const auto& [id, texte] : champs) saisit(d, id, texte);
      d->bouton(1)->click();
      EXPECT_FALSE(d->isVisible());
      vu = true;
    });
    l->selectionne({ligne});
    l->EvCommand(CM_LAD_MODIFIER);
    EXPECT_TRUE(vu);
  }
  variables_vues variables;
};

TEST_F(LadderRun, AListBuiltInTheEditorIsSavedReopenedAndRunsAsItsLinesSay) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  // LAMP follows the tenth-second clock; COUNT counts its rising edges.
  l->EvCommand(CM_LAD_EQUATION);
  modifie(l, 0, {{1610, "SYS_TOP_DIXIEME"}, {1619, "LAMP"}});
  l->selectionne({1});
  l->EvCommand(CM_LAD_COMPTEUR);
  modifie(l, 1,
          {{1710, "1"}, {1711, "SYS_TOP_DIXIEME"}, {1714, "1000"}, {1715, "1"}, {1716, "0"}, {1719, "COUNT"}});
  EXPECT_EQ(texte_item(l, 0), "= LAMP");
  EXPECT_EQ(texte_item(l, 1), QString::fromUtf8("\u00B1 COUNT"));

  fenetre_principale->EvCommand(CM_ENREGISTRER);
  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  ASSERT_EQ(projet().nom, "");
  const QString chemin = QString::fromStdString((dossier / "Essai.SIM").string());
  platform::set_file_dialog_hook([chemin](const QString&, const QString&) { return chemin; });
  fenetre_principale->menu(MENU_INI)->command(CM_OUVRIR);
  ASSERT_EQ(projet().nom, "ESSAI.SIM");
  EXPECT_EQ(L(0, 0).code(), LIGNE_EQUATION);
  EXPECT_EQ(L(0, 1).code(), LIGNE_COMPTEUR);
  EXPECT_EQ(L(0, 2).code(), LIGNE_FIN);

  fenetre_principale->EvCommand(CM_RUN);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  ASSERT_NE(liste_ladder_ouverte(), nullptr) << "Run opens the program pages again";
  EXPECT_EQ(liste_ladder_ouverte()->menu()->resource(), "MENU_AIDE_PROG");
  bool allumee = false, eteinte = false;
  // Polled until bit 0 of output 0 has been seen both set and clear and integer 22 has reached at
  // least 3.
  EXPECT_TRUE(attend([&] {
    (variables.courante(SORTIE, 0) & 1 ? allumee : eteinte) = true;
    return allumee && eteinte && variables.courante(ENTIER, 22) >= 3;
  })) << "LAMP blinks and COUNT counts";
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
}

TEST_F(LadderRun, RunIsRefusedWhileAListJumpReachesNoLabel) {
  ligne_programme& l = L(0, 0);
  l.code(LIGNE_EQUATION);
  // The jump is written straight into the line: its value holds the label's two characters, 'L' in
  // the low byte and '9' in the high byte.
  l.operande_ligne(9).masque(17);
  l.operande_ligne(9).type(K_SAUT);
  l.operande_ligne(9).valeur('L' | '9' << 8);
  L(0, 1).code(LIGNE_FIN);
  L(0, 1).label("END");
  // Run is refused: the state stays edition, no run thread exists, and the unresolved jump is
  // logged as an error.
  fenetre_principale->EvCommand(CM_RUN);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_FALSE(fil_run_existe());
  bool vu = false;
  for (const appel_journal& j : journal.lignes())
    if (j.titre == "UNRESOLVED JUMP" && j.couleur == ERREUR) {
      EXPECT_EQ(j.texte, "Program Main Instruction=0 JUMP#L9");
      vu = true;
    }
  EXPECT_TRUE(vu);

  // With its label on the END line the same jump runs.
  L(0, 1).label("L9");
  fenetre_principale->EvCommand(CM_RUN);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  EXPECT_EQ(L(0, 0).mot_travail(), 1);
}

}  // namespace
