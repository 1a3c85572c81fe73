// Instruction lines through an object library: exported from the list editor,
// imported into another list with their variables found or created.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <cstring>

#include "editors/litteral/choix_langage.h"
#include "editors/litteral/fenetres/choix_lad_litt.h"
#include "editors/litteral/fenetres/enregistre_litteral.h"
#include "platform/files.h"
#include "platform/qt/file_dialog.h"
#include "shell/bibliotheque/fichier_bim.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/fenetres/remplace_sym.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/libelle_programme.h"
#include "shell/navigateur/slot_programme.h"
#include "tests/editors/ladder/fenetres/ladder_essai.h"
#include "tests/shell/fenetres/dialogue_modal.h"

namespace {

// Fixture whose file dialog always answers LIGNES.BIM in the test folder, so export and import use
// the same file without showing a dialog.
class BibliothequeLadder : public LadderFenetre {
 protected:
  void SetUp() override {
    LadderFenetre::SetUp();
    chemin = (dossier / "LIGNES.BIM").string();
    platform::set_file_dialog_hook([this](const QString&, const QString&) { return QString::fromStdString(chemin); });
  }
  void TearDown() override {
    platform::set_file_dialog_hook({});
    efface_pieces();
    LadderFenetre::TearDown();
  }
  // Builds an operand from a mask, a type, an index and a modifier.
  static operande variable(uint8_t masque, uint8_t type, int32_t i, uint8_t m = 0) {
    operande o{};
    o.masque(masque);
    o.type(type);
    o.valeur(i);
    o.modificateur(m);
    return o;
  }
  std::string chemin;
};

TEST_F(BibliothequeLadder, LinesGoToAnotherListWithTheirVariables) {
  // Slot 0: LAMP := /START, a commentary, then END.
  L(0, 2) = L(0, 0);
  ligne_programme& eq = L(0, 0);
  std::memset(eq.octets, 0, sizeof eq.octets);
  eq.code(LIGNE_EQUATION);
  // All ten operands start as empty booleans; operand 0 then reads input 1 negated and operand 9
  // writes output 0.
  for (int k = 0; k < 10; ++k) eq.operande_ligne(k) = variable(T_BOOL, K_VIDE, 0);
  eq.operande_ligne(0) = variable(T_BOOL, ENTREE, 1, M_NEG);
  eq.operande_ligne(9) = variable(T_BOOL, SORTIE, 0, M_INHIBE);
  ligne_programme& com = L(0, 1);
  std::memset(com.octets, 0, sizeof com.octets);
  com.code(LIGNE_COMMENTAIRE);
  com.commentaire("lamp on");
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  l->selectionne({0, 1, 2});
  fenetre_principale->EvCommand(CM_EXPORTER);
  lecture_bim lu = lit_fichier_bibliotheque(chemin);
  ASSERT_EQ(lu.erreur, erreur_bim::aucune);
  ASSERT_EQ(lu.bib.lignes.size(), 2u) << "the END line is not taken";
  // Two symbols travel with the lines: START and LAMP.
  ASSERT_EQ(lu.bib.symboles.size(), 2u);

  // Another project: START is input 6 and LAMP does not exist.
  fiche_projet(ENTREE, 1).symbole("");
  fiche_projet(ENTREE, 6).symbole("START");
  fiche_projet(SORTIE, 0).symbole("");
  sur_dialogue<remplace_sym>([](remplace_sym& d) {
    auto* programme = dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_programme));
    ASSERT_TRUE(programme->isEnabled());
    // The combo index is the slot + 1: index 1 is slot 0, the open list, and index 3 sends the
    // lines to slot 2; the checkbox allows missing variables to be created.
    EXPECT_EQ(programme->currentIndex(), 1) << "the open list is proposed";
    programme->setCurrentIndex(3);
    dynamic_cast<QCheckBox*>(d.controle(remplace_sym::id_creation))->setChecked(true);
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  // LAMP is created at output 5, after VALVE4 at output 4.
  EXPECT_EQ(fiche_projet(SORTIE, 5).symbole(), "LAMP") << "after VALVE4";
  EXPECT_EQ(L(2, 0).code(), LIGNE_EQUATION);
  // The input operand is moved to START's new index 6 and keeps its negation; the output operand
  // goes to LAMP's new 5.
  EXPECT_EQ(L(2, 0).operande_ligne(0).type(), ENTREE);
  EXPECT_EQ(L(2, 0).operande_ligne(0).valeur(), 6);
  EXPECT_EQ(L(2, 0).operande_ligne(0).modificateur(), M_NEG);
  EXPECT_EQ(L(2, 0).operande_ligne(9).valeur(), 5);
  EXPECT_EQ(L(2, 1).commentaire(), "lamp on");
  // An END line follows the two imported lines.
  EXPECT_EQ(L(2, 2).code(), LIGNE_FIN);
}

TEST_F(BibliothequeLadder, AListWithoutRoomRefusesTheImport) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  for (int i = 0; i < 3; ++i) {
    l->selectionne({0});
    l->menu()->command(CM_LAD_EQUATION);
  }
  l->selectionne({0, 1, 2});
  fenetre_principale->EvCommand(CM_EXPORTER);
  ASSERT_TRUE(platform::file_exists(chemin));
  for (int i = 0; i < 10; ++i) {
    l->selectionne({0});
    l->menu()->command(CM_LAD_EQUATION);
  }
  // Ten more equations make 14 used lines, 13 equations and END, and with that many the three
  // lines in the file are refused.
  ASSERT_EQ(l->lignes_utilisees(), 14);
  const std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
  sur_dialogue<remplace_sym>([this](remplace_sym& d) {
    boites.clear();
    // OK shows the refusal in one message box and the dialog stays open, so it is rejected by
    // hand.
    dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, "Too many instructions...");
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  fenetre_principale->EvCommand(CM_IMPORTER);
  // A refused import leaves the whole project block unchanged.
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), projet().bloc));
}


// Lines into a program never used: it becomes a list without asking for its
// language (a "Literal" answer used to lose the lines and keep the variables
// made for them); a literal program refuses them before anything is created.
TEST_F(BibliothequeLadder, LinesIntoAnUnusedProgramMakeItAList) {
  enregistre_litteral();  // the language chooser, as the program registers it
  L(0, 1) = L(0, 0);
  ligne_programme& eq = L(0, 0);
  std::memset(eq.octets, 0, sizeof eq.octets);
  eq.code(LIGNE_EQUATION);
  for (int k = 0; k < 10; ++k) eq.operande_ligne(k) = variable(T_BOOL, K_VIDE, 0);
  eq.operande_ligne(0) = variable(T_BOOL, ENTREE, 1);
  eq.operande_ligne(9) = variable(T_BOOL, SORTIE, 0);
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  l->selectionne({0});
  fenetre_principale->EvCommand(CM_EXPORTER);
  ASSERT_TRUE(platform::file_exists(chemin));

  fiche_projet(SORTIE, 0).symbole("");  // LAMP is to be created
  // Slot 5 is unused, so the import could ask for its language.
  ASSERT_TRUE(programme_vide(projet().bloc, 5));
  bool question = false;
  // Polls every 5 ms for the language chooser; if it shows, it is answered Literal and recorded,
  // which the test then rules out.
  QTimer guet;
  QObject::connect(&guet, &QTimer::timeout, [&question] {
    if (auto* c = dynamic_cast<choix_lad_litt*>(QApplication::activeModalWidget())) {
      question = true;
      c->bouton_litteral()->setChecked(true);
      c->accept();
    }
  });
  guet.start(5);
  // The combo index programme + 1 picks the slot; a dialog still open after OK means a refusal,
  // and it is closed with reject.
  auto importe_vers = [this](int programme) {
    sur_dialogue<remplace_sym>([programme](remplace_sym& d) {
      dynamic_cast<QComboBox*>(d.controle(remplace_sym::id_programme))->setCurrentIndex(programme + 1);
      dynamic_cast<QCheckBox*>(d.controle(remplace_sym::id_creation))->setChecked(true);
      dynamic_cast<QPushButton*>(d.controle(remplace_sym::id_ok))->click();
      if (d.isVisible()) d.reject();
    });
    fenetre_principale->EvCommand(CM_IMPORTER);
    QApplication::processEvents();
  };
  importe_vers(5);
  EXPECT_FALSE(question) << "the lines say the language";
  EXPECT_FALSE(programme_litteral(projet().bloc, 5));
  EXPECT_EQ(L(5, 0).code(), LIGNE_EQUATION);
  EXPECT_EQ(L(5, 0).operande_ligne(9).valeur(), 5);
  EXPECT_EQ(L(5, 1).code(), LIGNE_FIN);
  EXPECT_EQ(fiche_projet(SORTIE, 5).symbole(), "LAMP");
  ASSERT_NE(liste_ladder_ouverte(), nullptr);
  // The open list editor is the one for slot 5.
  EXPECT_EQ(liste_ladder_ouverte()->slot(), 5) << "the list shows where the lines went";

  // A literal program: refused with its reason, nothing created.
  prepare_programme(projet().bloc, 6, langage_programme::litteral);
  fiche_projet(SORTIE, 5).symbole("");
  const std::vector<uint8_t> avant(projet().bloc, projet().bloc + taille_bloc_projet);
  boites.clear();
  importe_vers(6);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Select a Ladder page");
  // The refusal comes before any variable is made, so the block, LAMP's record included, is
  // unchanged.
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), projet().bloc));
  EXPECT_FALSE(question);
}

}  // namespace
