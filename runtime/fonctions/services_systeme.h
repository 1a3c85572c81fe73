#pragma once
// What the system built-ins ask of the main window. It installs these at set-up;
// each posts its work to the GUI thread and returns at once, so the run thread
// never waits for a window. Unset (core tests, headless runs): nothing is done.
#include <cstdint>
#include <functional>

#include "runtime/fonctions/ecran_fonctions.h"
#include "runtime/fonctions/geometrie_fonctions.h"

struct services_systeme {
  // The application lock brought to this state, as the Lock command toggles it,
  // unless it is there already when the GUI thread gets to it (a program that
  // asks every cycle must not make it flicker).
  std::function<void(bool verrouille)> fixe_verrou;
  // The show state of this instance's main window (the platform's show
  // command, as last seen by the GUI thread); -1 when unknown.
  std::function<int()> etat_affichage;
  // The frame's placement and the synoptic page window's zoom as last seen by
  // the GUI thread.
  std::function<placement_cadre()> placement;
  std::function<int32_t()> zoom_synoptique;
  // The frame moved to `cadre` and shown, the current monitor set; the view
  // width or height follows when asked.
  std::function<void(const placement_cadre& cadre, int32_t ecran, bool largeur_vue, bool hauteur_vue)> place_cadre;
  // The cursor position last seen (false when unknown), and a move of it.
  std::function<bool(int32_t& x, int32_t& y)> position_curseur;
  std::function<void(int32_t x, int32_t y)> deplace_curseur;
  // Object k (0..127) of page p (0..15) laid out for the synoptic page window
  // into a working copy; false without that window. Called on the run thread:
  // it works on a copy of the stored record and touches no widget.
  std::function<bool(int32_t page, int32_t objet, geometrie_dessin& g)> geometrie_objet;
  // The faceplate of object k of page p opened (or closed) by the synoptic page
  // window at its next redraw; false when that window does not show page p.
  std::function<bool(int32_t page, int32_t objet, bool ouvre)> demande_boite;
};

services_systeme& liaisons_systeme();
