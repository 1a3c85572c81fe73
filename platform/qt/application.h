#pragma once
// The application object and its message loop (TApplication): a subclass builds
// its main window in init_main_window(); run() shows it and runs the loop.
#include <QWidget>

class QApplication;

namespace platform {

// post_to_gui() hands work to the Qt event loop from now on.
void install_qt_gui_poster();

// True while Application::run runs the program's message loop (tests drive the
// events themselves and run none).
bool main_loop_running();

class Application {
 public:
  // Uses the QApplication that exists already (tests), or creates one.
  Application(int& argc, char** argv);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Builds the main window without entering the loop (tests do this).
  void start();
  // start(), then the message loop; its result is the process exit code.
  int run();

  QWidget* main_window() const { return main_window_; }

 protected:
  virtual void init_main_window() = 0;
  // Runs once the main window is built, before it is shown (SetupWindow).
  virtual void setup_windows() {}
  void set_main_window(QWidget* w) { main_window_ = w; }

 private:
  QApplication* own_app_ = nullptr;
  QWidget* main_window_ = nullptr;
};

}  // namespace platform
