#pragma once
// What the function-page window shares with the run thread: its back buffer,
// its geometry and its levels. While the application runs the run thread
// redraws the page on request, shows the values of one block per cycle, draws
// the curve of the Curve block shown and moves through the levels of a
// replayed scenario, all into the back buffer and never through the window.
#include <memory>
#include <mutex>

#include "editors/fonctions/geometrie_fonctions.h"
#include "editors/fonctions/niveaux_fonctions.h"
#include "enregistrements/bloc_fonction.h"
#include "platform/qt/back_buffer.h"

struct rendu_fonctions {
  explicit rendu_fonctions(std::recursive_timed_mutex* verrou)
      : tampon(std::make_shared<platform::BackBuffer>(verrou)), niveaux(std::make_shared<niveaux_fonctions>()) {}

  std::shared_ptr<platform::BackBuffer> tampon;
  std::shared_ptr<niveaux_fonctions> niveaux;
  // Set by the GUI thread while editing, read by the run thread while running.
  geometrie_fonctions geometrie;
  int largeur = 1, hauteur = 1;  // the client area, the buffer's size
  rectangle_entier diagramme;    // the 640 x 350 rectangle centred in the view
};

// The page of the current level into the buffer (under its pass) and its
// caption; while editing the connectors' labels are put right. False when the
// buffer could not be had.
bool redessine_page(rendu_fonctions& r, bloc_fonction* table, int nombre, bool edition, chemin_fonctions* chemin = nullptr);

// The window shown to the run thread (nullptr when it closes).
void page_fonctions_montree(std::shared_ptr<rendu_fonctions> rendu);
std::shared_ptr<rendu_fonctions> page_fonctions_courante();

// The run thread's services of the function page and the curve drawing.
void installe_service_fonctions();
