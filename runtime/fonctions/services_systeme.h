#pragma once
// What the system built-ins ask of the main window. It installs these at set-up;
// each posts its work to the GUI thread and returns at once, so the run thread
// never waits for a window. Unset (core tests, headless runs): nothing is done.
#include <functional>

struct services_systeme {
  // The application lock toggled, as the Lock command does.
  std::function<void()> bascule_verrou;
  // The show state of this instance's main window (the platform's show
  // command, as last seen by the GUI thread); -1 when unknown.
  std::function<int()> etat_affichage;
};

services_systeme& liaisons_systeme();
