#pragma once
// A VIDEO object and its viewer: the application's requests in the object's
// STATE variable go into the command word of the object's record of "Tandoril
// Videos", and the viewer's status, time and placement come back into the
// object's variables. A reload of a record without owner starts the viewer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct objet_ima_dyn;

// Starts a program with its argument vector in a folder, with environment
// entries ("NAME=value") over the inherited ones: its process id, -1 when it
// could not be started.
using demarrage_programme =
    std::function<int(const std::string& programme, const std::vector<std::string>& arguments,
                      const std::string& dossier, const std::vector<std::string>& environnement)>;

// What the exchange needs of the program around it.
struct liaison_video {
  uint8_t* zone = nullptr;  // "Tandoril Videos", null when not mapped
  int32_t instance = -1;    // this instance's slot, the owner of the records it starts
  std::string dossier_projet, dossier_programme;
  int32_t gauche_vues = 0, haut_vues = 0;  // the main window's view area on the screen
  demarrage_programme demarre;
};

// The VIDEO case of etat_objet; it does something only while running.
void echange_video(const liaison_video& liaison, objet_ima_dyn& copie);
// The same with the running program's link: its block, slot and folders, and
// Dor32Video beside the program.
void echange_video_programme(objet_ima_dyn& copie);

// The view area's top-left corner on the screen, kept by the GUI thread.
void origine_vues(int32_t x, int32_t y);
// The corner as last noted.
void origine_vues_notee(int32_t& x, int32_t& y);

// Beside a change of STATE, the run cycle exchanges when the viewer has taken
// the previous commands and STATE asks what only an exchange hands over, or the
// viewer's status differs from what STATE shows: otherwise a request or a
// report would wait for an unrelated change of STATE.
bool echange_attendu(uint8_t* fiche, int32_t etat);
