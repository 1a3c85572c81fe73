#pragma once
// What the project's load and save ask of the windows and of the modules above
// them. The main window and the start-up install these; core code and tests run
// with any of them uninstalled.
#include <cstdint>
#include <string>

#include "shell/liaisons/liaison.h"

struct dictionnaire;
class lecteur_sim;
struct refus_lecture;

struct choix_fichier {
  bool accepte = false;
  std::string chemin;          // absolute path of the chosen file
  uint32_t code_erreur = 0;    // the dialog's extended error, 0 for a plain cancel
};

// Message box styles and answers, with the values of the platform's boxes.
enum : int { BOITE_OK = 0x0, BOITE_OUI_NON = 0x4, BOITE_ATTENTION = 0x30, BOITE_QUESTION = 0x20 };
enum : int { REPONSE_OK = 1, REPONSE_OUI = 6, REPONSE_NON = 7 };

struct liaisons_projet_t {
  static constexpr const char* table = "liaisons_projet";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GUI thread: width and height of the main window.
  liaison<void(int& largeur, int& hauteur)> taille_fenetre{table, "taille_fenetre", fil::graphique, besoin::requise};
  // GUI thread: every open view asked to close; false when one has a dialog of
  // its own open.
  liaison<bool()> ferme_vues{table, "ferme_vues", fil::graphique, besoin::requise};
  // Any thread, doing nothing but on the GUI thread: every open view puts into
  // the block what the user typed or did there and has not validated, asking
  // nothing and drawing nothing, so that an end the program does not choose
  // saves it (sauvegarde_fin.h).
  liaison<void()> garde_saisies{table, "garde_saisies", fil::appelant, besoin::requise};
  // GUI thread: the Save dialog, from the project folder and the current project path.
  liaison<choix_fichier(const std::string& dossier, const std::string& chemin)> dialogue_sauvegarde{
      table, "dialogue_sauvegarde", fil::graphique, besoin::requise};
  // GUI thread: a view shown by id (the view dispatcher).
  liaison<void(int vue)> affiche_vue{table, "affiche_vue", fil::graphique, besoin::requise};
  // GUI thread: after a save, the frame caption and geometry.
  liaison<void()> apres_sauvegarde{table, "apres_sauvegarde", fil::graphique, besoin::requise};
  // GUI thread: a message box; see boite_projet.
  liaison<int(const std::string& texte, const std::string& titre, int style)> boite_message{
      table, "boite_message", fil::graphique, besoin::requise};
  // GUI thread: Open refused a file; the user is told which file and why, in a box.
  liaison<void(const std::string& chemin, const refus_lecture& refus)> lecture_refusee{table, "lecture_refusee",
                                                                                       fil::graphique,
                                                                                       besoin::requise};
  // GUI thread: a save failed; the user is told which file and the system's reason.
  liaison<void(const std::string& cible, const std::string& raison)> sauvegarde_echouee{
      table, "sauvegarde_echouee", fil::graphique, besoin::requise};
  // GUI thread: the folder of the program's locks cannot be used, so no project can open.
  liaison<void(const std::string& dossier, const std::string& raison)> verrous_indisponibles{
      table, "verrous_indisponibles", fil::graphique, besoin::requise};
  // GUI thread, Save as: whether the chosen folder and upper-case name may be
  // written (not the project of another instance; installed by the first save).
  // Without it, any target.
  liaison<bool(const std::string& dossier, const std::string& nom)> cible_permise{table, "cible_permise",
                                                                                  fil::graphique,
                                                                                  besoin::facultative};
  // GUI thread: the object labels translated from one language to another
  // (saving the project first when not running); true when a label changed.
  liaison<bool(const std::string& de, const std::string& vers, bool en_marche)> traduit_application{
      table, "traduit_application", fil::graphique, besoin::requise};
  // Any thread: a copy of the block, about to be written while a run holds the
  // block, put back in the edit state's form, so that it is saved as Stop leaves
  // it: the function blocks' links, which hold table indexes while running...
  liaison<void(uint8_t* copie)> forme_edition_blocs{table, "forme_edition_blocs", fil::appelant, besoin::requise};
  // ...and the synoptic objects, which carry the run's marks (members hidden by
  // their group frame).
  liaison<void(uint8_t* copie)> forme_edition_pages{table, "forme_edition_pages", fil::appelant, besoin::requise};
  // GUI thread: the upgrade of an older project file, continuing the read from
  // the lecteur's position (just after the header) into the block. Without it,
  // older files are refused.
  liaison<bool(lecteur_sim& lecteur, uint8_t* bloc, dictionnaire& dico)> mise_a_niveau{table, "mise_a_niveau",
                                                                                       fil::graphique,
                                                                                       besoin::requise};
};

liaisons_projet_t& liaisons_projet();

// A message box through the window's link; without it, OK or No is the answer.
int boite_projet(const std::string& texte, const std::string& titre, int style);
