/*
 * Wraps the QApplication lifecycle: the constructor reuses or creates it and installs the queued
 * GUI poster and key tracker. start() builds, sets up and shows the main window, and run() adds
 * the event loop, flagged for main_loop_running().
 */
#include "platform/qt/application.h"

#include <QApplication>

#include "platform/gui_post.h"
#include "platform/qt/keyboard.h"

namespace platform {

void install_qt_gui_poster() {
  set_gui_poster([](std::function<void()> work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // A queued call runs the work later on the application's thread; with no application the work
    // is dropped.
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
  });
}

Application::Application(int& argc, char** argv) {
  if (!QApplication::instance()) own_app_ = new QApplication(argc, argv);
  install_qt_gui_poster();
  install_key_tracker();
}

Application::~Application() {
  delete main_window_;
  delete own_app_;
}

void Application::start() {
  init_main_window();
  setup_windows();
  if (main_window_) main_window_->show();
}

namespace {
bool main_loop = false;
}

bool main_loop_running() { return main_loop; }

int Application::run() {
  start();
  main_loop = true;
  const int r = QApplication::exec();
  main_loop = false;
  return r;
}

}  // namespace platform
