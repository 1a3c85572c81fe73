#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <filesystem>

#include "fenetre_test.h"
#include "programme_factice.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/rapport_xref.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/variable_gardee.h"

namespace {

// The user's editor is a script that writes down the arguments it was given,
// one a line; the project's own editor setting names another program.
class RapportXref : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    plante = dossier / "my plant; x";
    std::filesystem::create_directories(plante);
    projet().dossier = plante.string();
    projet().fichier = "Plant.SIM";
    projet().nom = "PLANT.SIM";
    fiche_projet(BIT, 6).symbole("SPARE");
    editeur = dossier / "editeur.sh";
    arguments_vus = dossier / "arguments.txt";
    ecrit_script(editeur, ecrit_entier("for a in \"$@\"; do echo \"$a\"; done", arguments_vus));
    ::setenv("VISUAL", (editeur.string() + " --new-window").c_str(), 1);
    ::unsetenv("EDITOR");
  }
  variable_gardee visual{"VISUAL"}, editor{"EDITOR"};
  dictionnaire dico;
  std::filesystem::path plante, editeur, arguments_vus;
};

}  // namespace

TEST_F(RapportXref, TheCrossRefBoxWritesTheReportAndOpensItInTheUsersEditor) {
  QTimer::singleShot(0, [] {
    auto* d = dynamic_cast<dossier_choix*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->case_a_cocher(5)->setChecked(true);
    d->accept();
  });
  fenetre_principale->affiche_vue(VUE_RAPPORT);
  const std::filesystem::path rapport = plante / "Plant.XREF";
  ASSERT_TRUE(std::filesystem::exists(rapport));
  EXPECT_EQ(lit_fichier(rapport).substr(0, 36), "XREF file of project  :  PLANT.SIM\n\n");
  EXPECT_NE(lit_fichier(rapport).find("B0006:\tSPARE\n"), std::string::npos);
  EXPECT_EQ(projet().masque_impression, 0);
  ASSERT_TRUE(attend([&] { return std::filesystem::exists(arguments_vus); })) << "the editor never noted its arguments";
  EXPECT_EQ(lit_fichier(arguments_vus), "--new-window\n" + rapport.string() + "\n")
      << "the path is one argument, whatever its characters";
}

TEST_F(RapportXref, NothingIsStartedWhenTheReportCannotBeWritten) {
  projet().dossier = (dossier / "absent").string();
  projet().masque_impression = masque_rapport_xref | 0x02;
  EXPECT_FALSE(rapport_xref(fenetre_principale));
  EXPECT_EQ(projet().masque_impression, 0x02) << "only its own bit goes";
  QApplication::processEvents();
  EXPECT_FALSE(std::filesystem::exists(arguments_vus));
  // An editor started would note its arguments later, on a loaded machine well
  // after this check; a missing editor tried would say so at once.
  ::setenv("VISUAL", (dossier / "absent").c_str(), 1);
  EXPECT_FALSE(rapport_xref(fenetre_principale));
  EXPECT_TRUE(boites.empty()) << "no editor was tried";
}

// A terminal editor (here one that refuses to start without a terminal) gets
// the report inside the terminal emulator, never an invisible process.
TEST_F(RapportXref, ATerminalEditorOpensTheReportInATerminal) {
  variable_gardee terminal_garde{"TERMINAL"}, choix{"DOR32_EDITOR_TERMINAL"};
  const std::filesystem::path vu = dossier / "vu.txt", vim = dossier / "vim", terminal = dossier / "terminal";
  ecrit_script(vim, "if [ ! -t 0 ]; then echo 'not a terminal' >&2; exit 3; fi\n" + ecrit_entier("printf '%s\\n' \"$1\"", vu));
  ecrit_script(terminal, "[ \"$1\" = -e ] && shift\nexec /usr/bin/script -qec \"$*\" /dev/null\n");
  ::unsetenv("VISUAL");
  ::unsetenv("DOR32_EDITOR_TERMINAL");
  ::setenv("EDITOR", vim.c_str(), 1);
  ::setenv("TERMINAL", terminal.c_str(), 1);
  projet().dossier = dossier.string();
  projet().masque_impression = masque_rapport_xref;
  EXPECT_TRUE(rapport_xref(fenetre_principale));
  ASSERT_TRUE(attend([&] { return std::filesystem::exists(vu); })) << "the editor never noted its file";
  EXPECT_EQ(lit_fichier(vu), (dossier / "Plant.XREF").string() + "\n");
  EXPECT_TRUE(boites.empty());
}
