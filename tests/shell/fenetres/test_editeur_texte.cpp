#include "shell/fenetres/editeur_texte.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/ids_vues.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/shell/fenetres/programme_factice.h"

namespace fs = std::filesystem;

namespace {

// Messages and the Network preferences of the main window with fake editors the
// test writes: a terminal-only one, a graphical one, and none at all.
class EditeurTexte : public FenetreTest {
 protected:
  void SetUp() override {
    for (const char* v : {"VISUAL", "EDITOR", "TERMINAL", "DOR32_EDITOR_TERMINAL", "PATH"})
      gardees.push_back({v, qgetenv(v), qEnvironmentVariableIsSet(v)});
    for (const char* v : {"VISUAL", "EDITOR", "TERMINAL", "DOR32_EDITOR_TERMINAL"}) qunsetenv(v);
    FenetreTest::SetUp();
    fs::create_directories(dossier / "bin");
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.push_back(std::string(t) + " " + x); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    // A fake editor left waiting ends now.
    std::ofstream(dossier / "fin");
    for (const auto& g : gardees) {
      if (g.existe) qputenv(g.nom, g.valeur);
      else qunsetenv(g.nom);
    }
    FenetreTest::TearDown();
  }
  fs::path script(const std::string& nom, const std::string& corps) { return ecrit_script(dossier / "bin" / nom, corps); }
  // Vim's way: without a terminal it refuses (here at once) and says why.
  fs::path editeur_terminal() {
    return script("vim", "if [ ! -t 0 ] || [ ! -t 1 ]; then echo 'Vim: Warning: Input is not from a terminal' >&2; exit 3; fi\n" +
                             ecrit_entier("printf '%s\\n' \"$1\"", dossier / "vu"));
  }
  // A terminal emulator: runs the command after -e on a pseudo-terminal.
  fs::path terminal() {
    return script("terminal", "[ \"$1\" = -e ] && shift\nexec /usr/bin/script -qec \"$*\" /dev/null\n");
  }
  // A graphical editor that notes its file, then stays until the test says (two
  // minutes at most, should the test never say).
  fs::path editeur_graphique() {
    return script("kate", ecrit_entier("printf '%s\\n' \"$@\"", dossier / "vu") + "n=0\nwhile [ ! -e '" +
                              (dossier / "fin").string() + "' ] && [ $n -lt 2400 ]; do sleep 0.05; n=$((n+1)); done\n" +
                              "touch '" + (dossier / "fini").string() + "'\n");
  }
  // The graphical editor runs: it has noted its file.
  bool editeur_demarre() const { return fs::exists(dossier / "vu"); }
  static QWidget* fenetre_attente() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(platform::editor_wait_name) && w->isVisible()) return w;
    return nullptr;
  }
  // Runs `pendant` on a timer of the event loop while the main window waits, until
  // it has done its part. Should what it waits for (`quoi`) never come, the wait's
  // window is closed after a minute and the test fails saying so.
  void pendant_attente(const char* quoi, std::function<bool(QWidget*)> pendant) {
    auto* minuterie = new QTimer(fenetre_principale);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    QObject::connect(minuterie, &QTimer::timeout, [=, this] {
      ++battements;
      QWidget* f = fenetre_attente();
      if (f && pendant(f)) {
        minuterie->stop();
      } else if (std::chrono::steady_clock::now() > limite) {
        minuterie->stop();
        ADD_FAILURE() << quoi << " did not come during the wait";
        if (f) f->close();
      }
    });
    minuterie->start(10);
  }

  struct gardee {
    const char* nom;
    QByteArray valeur;
    bool existe;
  };
  std::vector<gardee> gardees;
  std::vector<std::string> journal;
  int battements = 0;
};

}  // namespace

// A terminal editor in $EDITOR runs inside the terminal emulator, on the journal.
TEST_F(EditeurTexte, ATerminalEditorRunsInATerminal) {
  qputenv("EDITOR", QByteArray::fromStdString(editeur_terminal().string()));
  qputenv("TERMINAL", QByteArray::fromStdString(terminal().string()));
  fenetre_principale->affiche_vue(VUE_MESSAGES);
  EXPECT_EQ(lit_fichier(dossier / "vu"), chemin_journal() + "\n") << "the editor had its terminal";
  EXPECT_TRUE(boites.empty());
  EXPECT_TRUE(fenetre_principale->isEnabled());
  EXPECT_EQ(fenetre_attente(), nullptr);
}

// While a graphical editor runs the program goes on (its timers fire) and a
// visible button stops the wait; the editor goes on by itself.
TEST_F(EditeurTexte, TheWaitForAGraphicalEditorCanBeStopped) {
  qputenv("VISUAL", QByteArray::fromStdString(editeur_graphique().string()));
  bool desactivee = false, bouton_visible = false;
  QString texte_bouton;
  // Stopped once timers have fired and the editor runs.
  pendant_attente("the editor's start", [&](QWidget* f) {
    if (battements < 5 || !editeur_demarre()) return false;
    desactivee = !fenetre_principale->isEnabled();
    auto* bouton = f->findChild<QPushButton*>(QLatin1String(platform::editor_wait_button));
    if (!bouton) return false;
    bouton_visible = bouton->isVisible();
    texte_bouton = bouton->text();
    bouton->click();
    return true;
  });
  fenetre_principale->affiche_vue(VUE_MESSAGES);
  EXPECT_TRUE(bouton_visible);
  EXPECT_EQ(texte_bouton, "Stop waiting");
  EXPECT_TRUE(desactivee) << "the main window refuses input during the wait";
  EXPECT_GE(battements, 5) << "timers fire during the wait";
  EXPECT_TRUE(fenetre_principale->isEnabled());
  EXPECT_EQ(fenetre_attente(), nullptr);
  EXPECT_FALSE(fs::exists(dossier / "fini")) << "stopping the wait does not end the editor";
  EXPECT_EQ(lit_fichier(dossier / "vu"), chemin_journal() + "\n");
  EXPECT_TRUE(boites.empty());
  std::ofstream(dossier / "fin");
  EXPECT_TRUE(attend([&] { return fs::exists(dossier / "fini"); })) << "the editor did not end when told";
}

// Closing the wait's window by its title bar ends the wait as its button does.
TEST_F(EditeurTexte, ClosingTheWaitWindowEndsTheWait) {
  qputenv("VISUAL", QByteArray::fromStdString(editeur_graphique().string()));
  pendant_attente("the editor's start", [this](QWidget* f) { return editeur_demarre() && f->close(); });
  fenetre_principale->affiche_vue(VUE_MESSAGES);
  EXPECT_FALSE(fs::exists(dossier / "fini")) << "the wait ended before the editor";
  EXPECT_EQ(platform::editor_waits(), 0);
  EXPECT_TRUE(fenetre_principale->isEnabled());
  EXPECT_EQ(fenetre_attente(), nullptr);
  std::ofstream(dossier / "fin");
  EXPECT_TRUE(attend([&] { return fs::exists(dossier / "fini"); })) << "the editor did not end when told";
}

// Every editor start that fails says which editor was tried and why: a box and
// the journal.
TEST_F(EditeurTexte, AFailedStartSaysWhichEditorAndWhy) {
  struct cas {
    const char* nom;
    std::function<void()> prepare;
    std::vector<std::string> dit;  // what the box and the journal line say
  };
  const cas table[] = {
      {"no editor at all",
       [this] { qputenv("PATH", QByteArray::fromStdString((dossier / "bin").string())); },
       {"xdg-open", "not found"}},
      {"a terminal editor and no terminal emulator",
       [this] {
         qputenv("EDITOR", QByteArray::fromStdString(editeur_terminal().string()));
         qputenv("PATH", QByteArray::fromStdString((dossier / "bin").string()));
       },
       {"/bin/vim", "EDITOR", "no terminal emulator"}},
      {"an editor that fails",
       [this] {
         qputenv("VISUAL", QByteArray::fromStdString(script("gedit", "echo 'cannot open display: :0' >&2\nexit 2\n").string()));
       },
       {"/bin/gedit", "ended with status 2", "cannot open display: :0"}},
      {"an editor that is missing",
       [this] { qputenv("VISUAL", QByteArray::fromStdString((dossier / "absent").string())); },
       {"/absent", "VISUAL", "not found"}},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    for (const char* v : {"VISUAL", "EDITOR"}) qunsetenv(v);
    for (const auto& g : gardees)
      if (std::string(g.nom) == "PATH") qputenv("PATH", g.valeur);
    c.prepare();
    boites.clear();
    journal.clear();
    fenetre_principale->vue_courante = 0;
    fenetre_principale->affiche_vue(VUE_MESSAGES);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "Text editor");
    EXPECT_TRUE(boites[0].texte.startsWith("No text editor could be started for\n" +
                                           QString::fromStdString(chemin_journal()) + "\n"));
    ASSERT_FALSE(journal.empty());
    for (const std::string& mot : c.dit) {
      EXPECT_TRUE(boites[0].texte.contains(QString::fromStdString(mot))) << boites[0].texte.toStdString() << "\n" << mot;
      EXPECT_NE(journal.back().find(mot), std::string::npos) << journal.back() << "\n" << mot;
    }
    EXPECT_EQ(journal.back().rfind("Text editor ", 0), 0u) << journal.back();
    EXPECT_TRUE(fenetre_principale->isEnabled());
  }
}

// The Network items are read back from the file once the editing is done: the
// desktop's opener returns at once, so the user says when with Done.
TEST_F(EditeurTexte, TheNetworkItemsAreReadBackWhenTheUserIsDone) {
  // The preference keys come from the navigator's tree.
  fenetre_principale->construit_navigateur();
  script("xdg-open", ": > '" + (dossier / "vu").string() + "'\n");
  qputenv("PATH", QByteArray::fromStdString((dossier / "bin").string()));
  const std::string ini = (dossier / "TANDORIL.INI").string();
  QString texte_bouton;
  pendant_attente("the Done button", [&](QWidget* f) {
    auto* bouton = f->findChild<QPushButton*>(QLatin1String(platform::editor_wait_button));
    if (!bouton || bouton->text() != "Done") return false;
    texte_bouton = bouton->text();
    // The user saves the file in the editor the opener chose, then says so.
    const std::string t = std::regex_replace(lit_fichier(ini), std::regex("Network\\.SendMail\\.Profil\\.1=[^\n]*\n"), "");
    std::ofstream(ini) << "Network.SendMail.Profil.1=office\n" << t;
    bouton->click();
    return true;
  });
  fenetre_principale->affiche_vue(2302);
  EXPECT_TRUE(fs::exists(dossier / "vu")) << "the opener was started";
  EXPECT_EQ(texte_bouton, "Done");
  EXPECT_STREQ(programme().preferences.profils_mail[0], "office");
  EXPECT_TRUE(boites.empty());
}
