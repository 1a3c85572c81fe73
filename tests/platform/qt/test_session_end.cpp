#include "platform/qt/session_end.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <functional>
#include <vector>

#include "platform/qt/application.h"

namespace {

// A program with an empty main window, its loop run by Application::run.
class programme_essai : public platform::Application {
 public:
  using platform::Application::Application;
  std::function<void()> au_demarrage;

 protected:
  void init_main_window() override { set_main_window(new QWidget); }
  void setup_windows() override { QTimer::singleShot(0, [this] { au_demarrage(); }); }
};

// What nested_event_loops says from where the program is: its own loop, a dialog
// opened from it, events a waiting handler pumps, and back.
std::vector<int> niveaux_vus() {
  std::vector<int> vus;
  vus.push_back(platform::nested_event_loops());
  QDialog d;
  QTimer::singleShot(0, &d, [&] {
    vus.push_back(platform::nested_event_loops());
    QTimer::singleShot(0, [&] { vus.push_back(platform::nested_event_loops()); });
    platform::pump_events();
    d.reject();
  });
  d.exec();
  vus.push_back(platform::nested_event_loops());
  return vus;
}

}  // namespace

// The program's own loop does not count, a dialog's loop does, and so do the
// events a handler pumps while it waits; tests that drive the events themselves
// run no loop of the program's.
TEST(SessionEnd, NestedEventLoopsCountWhatRunsAboveTheProgramsOwnLoop) {
  EXPECT_FALSE(platform::main_loop_running());
  EXPECT_EQ(niveaux_vus(), (std::vector<int>{0, 1, 2, 0}));

  int argc = 1;
  char nom[] = "essai";
  char* argv[] = {nom, nullptr};
  programme_essai p(argc, argv);
  std::vector<int> dans_la_boucle;
  bool boucle = false;
  p.au_demarrage = [&] {
    boucle = platform::main_loop_running();
    dans_la_boucle = niveaux_vus();
    QCoreApplication::exit(0);
  };
  EXPECT_EQ(p.run(), 0);
  EXPECT_TRUE(boucle);
  EXPECT_FALSE(platform::main_loop_running());
  EXPECT_EQ(dans_la_boucle, (std::vector<int>{0, 1, 2, 0}));
}

namespace {

void (*disposition(int s))(int) {
  struct sigaction sa {};
  ::sigaction(s, nullptr, &sa);
  return sa.sa_handler;
}

}  // namespace

// Ctrl+C in the program's terminal ends the session as a logout does; a signal
// the program was started with ignored (nohup's SIGHUP) is never taken over.
TEST(SessionEnd, CtrlCEndsTheSessionAndASignalStartedIgnoredStaysIgnored) {
  ::signal(SIGHUP, SIG_IGN);
  platform::catch_session_end_signals();
  int fins = 0;
  platform::on_session_end([&fins] { ++fins; });
  EXPECT_EQ(disposition(SIGHUP), SIG_IGN);
  EXPECT_NE(disposition(SIGTERM), SIG_DFL);
  EXPECT_FALSE(platform::session_end_requested_at());
  // The end counts from the signal, not from when the GUI thread hears it.
  const auto avant = std::chrono::steady_clock::now();
  std::raise(SIGINT);
  const auto apres = std::chrono::steady_clock::now();
  for (int i = 0; i < 200 && fins == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(fins, 1);
  EXPECT_TRUE(platform::session_end_requested());
  const auto demandee = platform::session_end_requested_at();
  ASSERT_TRUE(demandee);
  EXPECT_GE(*demandee, avant);
  EXPECT_LE(*demandee, apres);
  // A second signal ends nothing more and keeps the first one's time.
  std::raise(SIGTERM);
  for (int i = 0; i < 200 && fins == 1; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(platform::session_end_requested_at(), demandee);
  platform::on_session_end({});
  EXPECT_FALSE(platform::session_end_requested_at());
  EXPECT_EQ(disposition(SIGINT), SIG_DFL);
  EXPECT_EQ(disposition(SIGHUP), SIG_IGN) << "given back as it came";
  ::signal(SIGHUP, SIG_DFL);
}
