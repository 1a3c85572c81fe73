#pragma once
// What this running program knows of itself, set at start-up: its folder and
// name, its version text and language, how it was launched, the monitors and
// the colour palette. Written by the GUI thread; the run thread only reads it.
#include <cstdint>
#include <string>

#include "enregistrements/couleur.h"
#include "shell/preferences/preferences.h"

struct zone_ecran {
  int32_t x = 0, y = 0, largeur = 1280, hauteur = 1024;
};

constexpr int max_ecrans = 5;
constexpr int taille_palette = 32;

// How the command line asked the project to start.
enum class lancement : int32_t { normal = 0, run_formation = 1, run_fenetre = 2 };

struct programme_en_cours {
  std::string dossier;  // the executable's folder
  std::string nom;      // the executable's name
  std::string version;  // "V12.07A4"
  std::string langue = "??";
  // The program's own language, as a project's dictionary names it: its demo
  // opens in it. The windows set it from the per-build table.
  std::string langue_edition = "ENG";
  lancement mode_lancement = lancement::normal;

  int32_t ecran_courant = 0;
  int32_t nombre_ecrans = 1;
  zone_ecran ecrans[max_ecrans];
  // Vertical logical pixels per inch of the desktop, recorded for font sizes.
  int pixels_par_pouce_y = 96;

  COLORREF palette[taille_palette] = {};
  preferences_utilisateur preferences;
};

// The one program of this process.
programme_en_cours& programme();
