#pragma once
// What the project's load and save ask of the windows. The main window installs
// these at set-up; core code and tests run with any of them unset.
#include <cstdint>
#include <functional>
#include <string>

struct refus_lecture;

struct choix_fichier {
  bool accepte = false;
  std::string chemin;          // absolute path of the chosen file
  uint32_t code_erreur = 0;    // the dialog's extended error, 0 for a plain cancel
};

// Message box styles and answers, with the values of the platform's boxes.
enum : int { BOITE_OK = 0x0, BOITE_OUI_NON = 0x4, BOITE_ATTENTION = 0x30, BOITE_QUESTION = 0x20 };
enum : int { REPONSE_OK = 1, REPONSE_OUI = 6, REPONSE_NON = 7 };

struct interface_projet {
  // Width and height of the main window.
  std::function<void(int& largeur, int& hauteur)> taille_fenetre;
  // Every open view is asked to close; false when one has a dialog of its own open.
  std::function<bool()> ferme_vues;
  // The Save dialog, from the project folder and the current project path.
  std::function<choix_fichier(const std::string& dossier, const std::string& chemin)> dialogue_sauvegarde;
  std::function<void(int vue)> affiche_vue;
  // After a save: the frame caption and geometry.
  std::function<void()> apres_sauvegarde;
  std::function<int(const std::string& texte, const std::string& titre, int style)> boite_message;
  // Save as: whether the chosen folder and upper-case name may be written (not
  // the project of another instance). Unset: any target.
  std::function<bool(const std::string& dossier, const std::string& nom)> cible_permise;
  // Open refused a file: the window tells the user which file and why, in a box.
  std::function<void(const std::string& chemin, const refus_lecture& refus)> lecture_refusee;
  // A save failed: the window tells the user which file and the system's reason.
  std::function<void(const std::string& cible, const std::string& raison)> sauvegarde_echouee;
  // The folder of the program's locks cannot be used: no project can open.
  std::function<void(const std::string& dossier, const std::string& raison)> verrous_indisponibles;
};

interface_projet& liaisons_projet();

// A message box through the window's hook; unset, OK or No is the answer.
int boite_projet(const std::string& texte, const std::string& titre, int style);
