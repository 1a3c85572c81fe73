#pragma once
// What the synoptic page window and the run thread draw with: the page's state,
// its coordinate model, its back buffer and its graphics layer. The window owns
// it through a shared_ptr and so may the run thread: after the window closed,
// the buffer is dead and every redraw returns without drawing.
//
// Every redraw runs inside one pass of the back buffer, that is under the
// instance's drawing lock, so the GUI thread and the run thread never draw at
// the same time, and the GUI thread changes the geometry (zoom, scroll, size)
// only under the same lock.
#include <QImage>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/qt/back_buffer.h"
#include "platform/qt/graphics.h"
#include "synoptic/fenetres/table_boites.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/rendu/contexte_rendu.h"
#include "synoptic/rendu/geometrie_page.h"
#include "synoptic/rendu/zone_objet.h"

namespace platform {
class Dc;
}

// What a redraw asks of the window; each is posted to the GUI thread and
// checks there that the window still exists. Empty functions do nothing.
struct liens_fenetre_page {
  // Faceplate request: object index, 1 open or 0 close (message 99999).
  std::function<void(int objet, int ouvre)> boite;
  // The page changed: faceplates and in-place widgets close.
  std::function<void()> ferme_widgets;
  // Status texts, navigator item and focus of a redraw of the page in front.
  std::function<void()> montre_page;
};

struct rendu_page {
  explicit rendu_page(std::recursive_timed_mutex* verrou_instance);

  etat_page etat;
  geometrie_page geometrie;
  int32_t page_vue = 0;
  int32_t page_tracee = -1;
  int32_t objet_courant = 0;
  std::atomic<int32_t> demande_boite{-1};
  int32_t defilement[2] = {};
  int32_t debordement[2] = {};
  int32_t etendue[2] = {};
  rect_zone rect_trace;
  uint32_t couleur_grille = 0;
  int16_t pas_grille = 5, pas_magnetisme = 5;
  bool grille_visible = false, magnetisme = false;
  std::atomic<bool> gdip_pret{false};
  bool copie_ecran_due = false;
  bool copie_page_due = false;
  const contexte_3d* slots_3d = nullptr;

  std::shared_ptr<platform::BackBuffer> tampon;
  platform::Graphics graphique;
  QImage ecran;       // the graphics layer's blit target; the window paints from the buffer
  QImage auxiliaire;  // 1000 x 1000, for the drawing of some types
  liens_fenetre_page liens;
  // The open faceplates; each faceplate holds the table too, so it may outlive the window.
  std::shared_ptr<table_boites> boites = std::make_shared<table_boites>();

  contexte_rendu contexte() const;
};

// Module-level flags of the page rendering.
extern std::atomic<bool> retrace_complet_page;  // full redraw asked by a caller or the main window
extern std::atomic<int32_t> saisie_active;      // an in-place widget is opening or open
extern std::atomic<bool> developpeur_masque;    // developer-only objects hidden (training)
extern std::atomic<int32_t> mode_animation;     // the run's refresh strategy: 0 edit, 1 fitted page...
extern std::atomic<int32_t> format_ecran_page;  // -1: read the project's screen-format byte

// The "Supervisor" option the pages obey: the run's copy while an application
// runs (the settings dialog switches that one), the project header's otherwise.
bool superviseur_page();

// Builds (or rebuilds at the geometry's size) the back buffer and the graphics
// layer; `gdip_pret` tells whether drawing may happen.
void prepare_surfaces(rendu_page& r);

void retrace_page(rendu_page& r, bool complet);
void retrace_objet(rendu_page& r, int indice, bool voisins);
void trace_xor(rendu_page& r, int gauche, int haut, int droite, int bas, int forme);
// The scaled copy to the screen that a redraw at another zoom left pending.
void copie_ecran_en_attente(rendu_page& r);
void marque_selection(rendu_page& r, platform::Dc& dc, int indice);
// GUI thread: zoom changed by delta; reloads the copies and redraws the page.
void applique_zoom(rendu_page& r, int32_t delta);
// GUI thread: the client area changed size (the buffer follows at the same scale).
void redimensionne_client(rendu_page& r, int largeur, int hauteur);
// GUI thread: the scroll offset becomes (x, y), never negative.
void defile_page(rendu_page& r, int32_t x, int32_t y);
