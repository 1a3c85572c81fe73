// The end of the user's session (SIGHUP, SIGTERM) while the program waits for an
// external editor that a press in the navigator started: the wait ends first,
// then the program saves, closes and ends, never under the handler of the press.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <csignal>
#include <fstream>
#include <iterator>

#include "enregistrements/bloc_projet.h"
#include "platform/qt/text_editor.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/navigateur.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "tests/programmes/programme_lance.h"
#include "tests/shell/variable_gardee.h"

namespace fs = std::filesystem;

namespace {

class FinSession : public ProgrammeLance {
 protected:
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("fin_session_" + langue());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // The start-up project when none is given.
    std::unique_ptr<uint8_t[]> bloc(alloue_bloc_projet());
    dictionnaire dico;
    remplit_nouveau_projet(bloc.get(), dico, 1);
    const std::vector<uint8_t> image = image_sim(bloc.get(), dico);
    std::ofstream(dossier / "EV0_APPELS.SIM", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // A graphical editor that notes its file, then stays open until the test ends
    // (ten seconds at most).
    const fs::path editeur = dossier / "kate";
    std::ofstream(editeur) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (dossier / "vu").string() << "'\nn=0\nwhile [ ! -e '"
                           << (dossier / "fin").string() << "' ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n";
    fs::permissions(editeur, fs::perms::owner_all);
    ::setenv("VISUAL", editeur.c_str(), 1);
    ::unsetenv("EDITOR");
    ::unsetenv("DOR32_EDITOR_TERMINAL");
    demarre(dossier);
    // Opened 250 ms after the start; Run, 250 ms later, is not let come.
    fenetre_principale->timers().advance(250);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    std::ofstream(dossier / "fin");
    ProgrammeLance::TearDown();
    fs::remove_all(dossier);
  }
  // A press of the left button on a navigator item; returns once its handler has.
  void appuie(int32_t id) {
    QPointer<navigateur> nav = fenetre_principale->navigateur;
    ASSERT_TRUE(nav);
    QTreeWidgetItem* item = nav->item_de(id);
    ASSERT_TRUE(item) << id;
    nav->scrollToItem(item);
    const QPoint p = nav->visualItemRect(item).center();
    QMouseEvent appui(QEvent::MouseButtonPress, p, nav->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(nav->viewport(), &appui);
  }
  static bool attente_visible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(platform::editor_wait_name) && w->isVisible()) return true;
    return false;
  }
  std::string journal() const {
    std::ifstream j(dossier / "TANDORIL.LOG");
    return {std::istreambuf_iterator<char>(j), {}};
  }

  fs::path dossier;
  variable_gardee visual{"VISUAL"}, editor{"EDITOR"}, terminal{"DOR32_EDITOR_TERMINAL"};
};

}  // namespace

// Messages (the journal) and a Network preference (read back once edited) are
// both waited for; a logout or a shutdown then ends the program as it does at
// any other moment.
TEST_F(FinSession, TheEndOfTheSessionWhileAnEditorIsWaitedForEndsTheWaitThenCloses) {
  const struct {
    int signal;
    int32_t item;
  } cas[] = {{SIGHUP, VUE_MESSAGES}, {SIGTERM, 2302}};
  bool premier = true;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.item);
    if (!premier) {
      // The program of the first round has ended: a new one on the same project.
      TearDown();
      SetUp();
    }
    premier = false;
    ASSERT_EQ(projet().nom, "EV0_APPELS.SIM");
    bool attendu = false;
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      if (!attente_visible() || !fs::exists(dossier / "vu")) return;
      attendu = true;
      minuterie.stop();
      std::raise(c.signal);
    });
    minuterie.start(10);
    appuie(c.item);
    EXPECT_TRUE(attendu) << "the editor was waited for";
    EXPECT_EQ(platform::editor_waits(), 0);
    ASSERT_TRUE(attend([] { return projet().nom.empty() && fenetre_principale == nullptr; }))
        << "the program closed its project and its window";
    const std::string j = journal();
    EXPECT_NE(j.find("Session end"), std::string::npos) << j;
    EXPECT_NE(j.find("Closing Project"), std::string::npos) << j;
  }
}
