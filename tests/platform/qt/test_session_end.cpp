#include "platform/qt/session_end.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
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
