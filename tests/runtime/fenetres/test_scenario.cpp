/*
 * Drives the scenario view inside the main window, using a fresh project that defines an integer
 * LEVEL and a bit PUMP and sits in a folder whose name has a blank. The fixture writes a shell
 * script and sets it as the user's editor through VISUAL, so the Edit command runs for real.
 * Meanwhile a Qt timer checks that the window stays responsive and refuses to close. Loading goes
 * through a hooked file dialog that returns a chosen file, and each test reads the scenario back
 * from scenario::chemin_scenario() with lit_scenario. The menu test reads the bar in English, then
 * builds the same menu in French once translations are installed.
 */
#include "runtime/fenetres/scenario.h"

#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/qt/file_dialog.h"
#include "platform/qt/menus.h"
#include "runtime/run/texte_scenario.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/traductions.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

namespace fs = std::filesystem;

class Scenario : public FenetreTest {
 protected:
  // The order matters: view registrations are cleared and the scenario view registered before the
  // project is filled, and the tables are copied to the project before its records get their
  // symbols. The folder and names are also set before the window shows the view and the view is
  // looked up.
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    enregistre_scenario();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    fiche_projet(ENTIER, 25).symbole("LEVEL");
    fiche_projet(BIT, 10).symbole("PUMP");
    // A folder with a blank: the editor gets the path as one argument.
    dossier_projet = dossier / "mon projet";
    fs::create_directories(dossier_projet);
    projet().dossier = dossier_projet.string();
    projet().fichier = "T.sim";
    projet().nom = "T.SIM";
    w = fenetre_principale;
    w->resize(800, 600);
    w->place_vues();
    w->construit_navigateur();
    w->affiche_vue(VUE_SCENARIO);
    // The view is taken from the main window's scenario slot; if it is not a scenario the cast
    // gives null and setup stops, instead of every test dereferencing it.
    vue = dynamic_cast<scenario*>(w->vues[vue_scenario].data());
    ASSERT_NE(vue, nullptr);
  }
  void TearDown() override {
    // Undoes every global the tests touch: the editor variable, the dialog hook, the view
    // registrations and any installed translations, so the next test starts in English with the
    // real file dialog.
    unsetenv("VISUAL");
    platform::set_file_dialog_hook({});
    efface_enregistrements_vues();
    retire_traductions();
    FenetreTest::TearDown();
  }
  // A fake editor: notes its arguments (whole under their name), waits for the
  // file `feu` when it is given one, then changes the text. It fails when `feu`
  // does not come within a minute, so that a broken run ends.
  void editeur(const std::string& changement, const fs::path& feu = {}) {
    const fs::path script = dossier / "editeur.sh";
    const std::string arguments = (dossier / "arguments").string();
    // The script prints each argument on its own line into a .tmp file and renames it, so a reader
    // never sees a half-written arguments file.
    std::ofstream s(script);
    s << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << arguments << ".tmp' && mv '" << arguments << ".tmp' '"
      << arguments << "'\n";
    // The wait loop polls every 10 ms and exits with status 1 once 60 seconds have passed since it
    // started.
    if (!feu.empty())
      s << "limite=$(($(date +%s) + 60))\nwhile [ ! -e '" << feu.string()
        << "' ]; do\n  [ \"$(date +%s)\" -ge \"$limite\" ] && exit 1\n  sleep 0.01\ndone\n";
    s << changement << "\n";
    s.close();
    fs::permissions(script, fs::perms::owner_all);
    // The last argument of 1 overwrites any VISUAL left from the user's environment.
    setenv("VISUAL", script.string().c_str(), 1);
  }
  // A missing file yields an empty string, since the stream fails and the iterator range is empty.
  static std::string lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // Creates or truncates the file; the temporary stream is flushed and closed at the end of the
  // statement.
  static void ecrit(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }

  dictionnaire dico;
  fs::path dossier_projet;
  dor32_win* w = nullptr;
  scenario* vue = nullptr;
};

TEST_F(Scenario, EditRunsTheUsersEditorWithoutStoppingTheWindowAndTakesItsTextBack) {
  ecrit(dossier_projet / "T.TXT", "");
  ASSERT_TRUE(texte_vers_scenario((dossier_projet / "T.TXT").string(), scenario::chemin_scenario()));
  // T.TXT now holds one record, LEVEL set to 42 at one second, and is converted into the scenario
  // file that the edit starts from.
  ecrit(dossier_projet / "T.TXT", "h\n00:00:01\t000\tLEVEL\t42\n");
  ASSERT_TRUE(texte_vers_scenario((dossier_projet / "T.TXT").string(), scenario::chemin_scenario()));
  // The editor changes the text once the window has gone on for a few beats.
  const fs::path feu = dossier / "feu";
  // sed changes 42 to 43 in the file given as first argument, which must be the project's T.TXT.
  editeur("sed -i 's/LEVEL\\t42/LEVEL\\t43/' \"$1\"", feu);

  int tics = 0;
  bool occupe_pendant = false, fermeture_refusee = false;
  QTimer horloge;
  // Each tick notes whether the view reported busy and whether closing the views was refused; on
  // the fourth tick, about 80 ms in, it creates the file the editor waits for.
  QObject::connect(&horloge, &QTimer::timeout, [&] {
    ++tics;
    occupe_pendant |= vue->occupe();
    fermeture_refusee |= !liaisons_projet().ferme_vues();
    if (tics == 4) ecrit(feu, "");
  });
  horloge.start(20);
  w->vues[vue_scenario]->setFocus();
  // EvCommand returns only after the editor has finished, so ticks counted during the call show
  // that the event loop kept running.
  vue->EvCommand(CM_SCENARIO_EDITER);
  horloge.stop();

  EXPECT_GT(tics, 3) << "the event loop ran while the editor was open";
  EXPECT_TRUE(occupe_pendant);
  EXPECT_TRUE(fermeture_refusee) << "the project cannot close under a running edit";
  EXPECT_FALSE(vue->occupe());
  // The one argument is the full path with the blank in 'mon projet', so the path was not split.
  EXPECT_EQ(lit(dossier / "arguments"), (dossier_projet / "T.TXT").string() + "\n");
  // The edited text was taken back: still one record, now with value 43.
  const auto enregistrements = lit_scenario(scenario::chemin_scenario());
  ASSERT_EQ(enregistrements.size(), 1u);
  EXPECT_EQ(enregistrements[0].valeur(), 43);
  EXPECT_TRUE(vue->CanClose());
}

TEST_F(Scenario, LoadTakesAChosenTextAndReportsIt) {
  editeur("true");
  const fs::path choisi = dossier_projet / "T_essai.TXT";
  // The header line names a forcing column, and FORC marks PUMP's record as forced; both lines are
  // loaded.
  ecrit(choisi, "Time\tMilliSecond\tSymbol\tValue\tForçage\n00:00:01\t000\tPUMP\t1\tFORC\n00:00:02\t000\tLEVEL\t5\n");
  QString titre;
  // The hook returns the chosen file without showing a dialog and keeps the title it was asked
  // for.
  platform::set_file_dialog_hook([&](const QString& t, const QString&) {
    titre = t;
    return QString::fromStdString(choisi.string());
  });
  vue->EvCommand(CM_SCENARIO_CHARGER);
  EXPECT_EQ(titre, "Load TXT file");
  EXPECT_EQ(vue->ligne_chargee(), QString("Scenario %1 loaded").arg(QString::fromStdString(choisi.string())));
  EXPECT_EQ(lit_scenario(scenario::chemin_scenario()).size(), 2u);

  // A third line naming an unknown symbol: the scenario stays as it was.
  ecrit(choisi, "h\n00:00:01\t000\tPUMP\t1\n00:00:02\t000\tLEVEL\t5\n00:00:03\t000\tNOTHING\t5\n");
  // The unknown symbol makes the load fail, so the two earlier records and the forced flag on the
  // first remain.
  vue->EvCommand(CM_SCENARIO_CHARGER);
  EXPECT_EQ(lit_scenario(scenario::chemin_scenario()).size(), 2u);
  EXPECT_EQ(lit_scenario(scenario::chemin_scenario())[0].forcage(), 1);
}

TEST_F(Scenario, MenuInBothLanguages) {
  auto* barre = vue->findChild<QMenuBar*>();
  ASSERT_NE(barre, nullptr);
  QStringList textes;
  for (QAction* a : barre->actions()) textes << a->text();
  // The English bar lists the four entries with their accelerators.
  EXPECT_EQ(textes, QStringList({"&Close", "&Edit", "&Load", "&Help"}));
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  // A menu built from the same resource after translations are installed shows the French labels.
  platform::Menu francais("MENU_SCENAR", "scenario");
  QStringList fr;
  for (QAction* a : francais.top()) fr << a->text();
  EXPECT_EQ(fr, QStringList({"&Fermer", "&Editer", "&Charger", "&Aide"}));
}

}  // namespace
