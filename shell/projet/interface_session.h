#pragma once
// What opening and closing a project ask of the main window. The window installs
// these at set-up; core code, the test programs and tests run with any unset.
#include <functional>
#include <string>

#include "shell/projet/interface_projet.h"

// Menus by state, as the main window numbers them.
enum : int { MENU_SANS_PROJET = 0, MENU_ARRET = 1 };

// What one instance asks another's window to do (served by the owner's timer).
enum demande_fenetre : int { DEMANDE_PREMIER_PLAN, DEMANDE_REDUCTION, DEMANDE_MASQUAGE, DEMANDE_FERMETURE,
                             DEMANDE_AGRANDISSEMENT };

struct interface_session {
  // The Open dialog from the project folder; a cancel gives accepte = false.
  std::function<choix_fichier(const std::string& dossier)> dialogue_ouverture;
  // Called while Open waits (the script, the other instance's answer), so the
  // window keeps painting.
  std::function<void()> pompe;
  // A wait of `ms` milliseconds; unset: a real wait that keeps calling pompe.
  std::function<void(int ms)> patiente;
  // The navigator built and its first view shown, once the project is open.
  std::function<void()> construit_navigateur;
  std::function<void(int menu)> installe_menu;
  // Some open view has a dialog of its own open.
  std::function<bool()> vues_occupees;
  // Every view window and the navigator destroyed.
  std::function<void()> detruit_vues;
  // The frame's caption back to the program's name.
  std::function<void()> titre_sans_projet;
  // This instance's window raised, minimised, hidden or closed at another's request.
  std::function<void(demande_fenetre)> execute_demande;
};

interface_session& liaisons_session();

// A wait that keeps the window alive.
void patiente_ms(int ms);
