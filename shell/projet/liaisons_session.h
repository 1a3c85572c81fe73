#pragma once
// What opening and closing a project ask of the main window. The window installs
// these at set-up; core code, the test programs and tests run with any uninstalled.
#include <string>

#include "shell/liaisons/liaison.h"
#include "shell/projet/liaisons_projet.h"

// Menus by state, as the main window numbers them.
enum : int { MENU_SANS_PROJET = 0, MENU_ARRET = 1 };

// What one instance asks another's window to do (served by the owner's timer).
enum demande_fenetre : int { DEMANDE_PREMIER_PLAN, DEMANDE_REDUCTION, DEMANDE_MASQUAGE, DEMANDE_FERMETURE,
                             DEMANDE_AGRANDISSEMENT };

struct liaisons_session_t {
  static constexpr const char* table = "liaisons_session";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GUI thread: the Open dialog from the project folder; a cancel gives accepte = false.
  liaison<choix_fichier(const std::string& dossier)> dialogue_ouverture{table, "dialogue_ouverture", fil::graphique,
                                                                        besoin::requise};
  // GUI thread: called while Open waits (the script, the other instance's
  // answer), so the window keeps painting.
  liaison<void()> pompe{table, "pompe", fil::graphique, besoin::requise};
  // GUI thread: a wait of `ms` milliseconds; without it a real wait that keeps
  // calling pompe.
  liaison<void(int ms)> patiente{table, "patiente", fil::graphique, besoin::facultative};
  // GUI thread: the navigator built and its first view shown, once the project is open.
  liaison<void()> construit_navigateur{table, "construit_navigateur", fil::graphique, besoin::requise};
  // GUI thread: the menu of a state (MENU_SANS_PROJET, MENU_ARRET) installed.
  liaison<void(int menu)> installe_menu{table, "installe_menu", fil::graphique, besoin::requise};
  // GUI thread: some open view has a dialog of its own open.
  liaison<bool()> vues_occupees{table, "vues_occupees", fil::graphique, besoin::requise};
  // GUI thread: every view window and the navigator destroyed.
  liaison<void()> detruit_vues{table, "detruit_vues", fil::graphique, besoin::requise};
  // GUI thread: the frame's caption back to the program's name.
  liaison<void()> titre_sans_projet{table, "titre_sans_projet", fil::graphique, besoin::requise};
  // GUI thread, Open: this opening created the boxes block, so the box functions'
  // current box (the run's) starts again at none. Installed by the run's set-up.
  liaison<void()> boites_creees{table, "boites_creees", fil::graphique, besoin::requise};
  // GUI thread: this instance's window raised, minimised, hidden or closed at
  // another's request.
  liaison<void(demande_fenetre demande)> execute_demande{table, "execute_demande", fil::graphique, besoin::requise};
};

liaisons_session_t& liaisons_session();

// A wait that keeps the window alive.
void patiente_ms(int ms);
