#pragma once
// The application object: builds the frame around the main window and places it
// on the chosen monitor.
#include "platform/qt/application.h"
#include "shell/fenetres/dor32_win.h"

class dor32_wp;

class dor32_appli : public platform::Application {
 public:
  dor32_appli(int& argc, char** argv, options_demarrage options = {});
  ~dor32_appli() override;

 protected:
  void init_main_window() override;
  void setup_windows() override;

 private:
  options_demarrage options_;
};

extern dor32_appli* application;
extern dor32_wp* cadre;
extern dor32_win* fenetre_principale;

// Rebuilds the monitor table from the desktop.
void table_ecrans();
