#pragma once
// What the system built-ins ask of the main window and the synoptic page window.
// All are called on the run thread: a window's function answers from what the
// GUI thread last saw, or posts its work there and returns at once, so the run
// thread never waits for a window. Not installed (core tests), nothing is done.
#include <cstdint>

#include "runtime/fonctions/ecran_fonctions.h"
#include "runtime/fonctions/geometrie_fonctions.h"
#include "shell/liaisons/liaison.h"

struct liaisons_systeme_t {
  static constexpr const char* table = "liaisons_systeme";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // Run thread: the application lock brought to this state, as the Lock command
  // toggles it, unless it is there already when the GUI thread gets to it (a
  // program that asks every cycle must not make it flicker).
  liaison<void(bool verrouille)> fixe_verrou{table, "fixe_verrou", fil::run, besoin::requise};
  // Run thread: the show state of this instance's main window (the platform's
  // show command, as last seen by the GUI thread).
  liaison<int()> etat_affichage{table, "etat_affichage", fil::run, besoin::requise};
  // Run thread: the frame's placement and the synoptic page window's zoom as
  // last seen by the GUI thread.
  liaison<placement_cadre()> placement{table, "placement", fil::run, besoin::requise};
  liaison<int32_t()> zoom_synoptique{table, "zoom_synoptique", fil::run, besoin::requise};
  // Run thread: the frame moved to `cadre` and shown, the current monitor set;
  // the view width or height follows when asked.
  liaison<void(const placement_cadre& cadre, int32_t ecran, bool largeur_vue, bool hauteur_vue)> place_cadre{
      table, "place_cadre", fil::run, besoin::requise};
  // Run thread: the screen position of the synoptic page window's client origin
  // as the GUI thread last saw it; false while that window is not shown.
  liaison<bool(int32_t& x, int32_t& y)> origine_synoptique{table, "origine_synoptique", fil::run,
                                                           besoin::requise};
  // Run thread: the pointer's position on the desktop (false when unknown), and a move of it.
  liaison<bool(int32_t& x, int32_t& y)> position_curseur{table, "position_curseur", fil::run, besoin::requise};
  liaison<void(int32_t x, int32_t y)> deplace_curseur{table, "deplace_curseur", fil::run, besoin::requise};
  // Run thread: object k (0..127) of page p (0..15) laid out for the synoptic page
  // window into a working copy; false without that window. It works on a copy of
  // the stored record and touches no widget.
  liaison<bool(int32_t page, int32_t objet, geometrie_dessin& g)> geometrie_objet{table, "geometrie_objet", fil::run,
                                                                                  besoin::requise};
  // Run thread: the faceplate of object k of page p opened (or closed) by the
  // synoptic page window at its next redraw; false when that window does not
  // show page p.
  liaison<bool(int32_t page, int32_t objet, bool ouvre)> demande_boite{table, "demande_boite", fil::run,
                                                                       besoin::requise};
};

liaisons_systeme_t& liaisons_systeme();
