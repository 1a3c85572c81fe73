#pragma once
// The state of program execution, owned by the run thread: the page and line
// being executed, the call stack shared by both interpreters, and the two
// requests that end a dispatch.
#include <atomic>
#include <cstdint>

#include "enregistrements/bloc_projet.h"

struct appel_programme {
  int32_t page, ligne;  // the page and the line to resume at
};

constexpr int profondeur_appels_max = 15;
constexpr int32_t type_page_litterale = 2;
constexpr int32_t type_page_liste = 500;

// What an interpreter returns.
enum : int32_t { PAGE_QUITTEE = 0, PAGE_TERMINEE = 255, PAGE_APPEL = 268 };

struct etat_programmes {
  int32_t page_courante = 0;
  int32_t ligne_courante = 0;
  appel_programme pile_appels[profondeur_appels_max + 1] = {};
  int32_t profondeur = -1;  // -1 to 15
  bool demande_appel = false;  // a call was pushed, or the page must end
  bool demande_arret = false;  // the run must stop
  int32_t types_pages[nombre_programmes] = {};  // 2 literal, 500 instruction list
  // The first page named exactly "Grafcet", run after each GRAFCET evolution; 0 for none.
  int32_t page_grafcet_prog = 0;
  // Lines executed in the current dispatch, against endless jump loops.
  int64_t lignes_executees = 0;
};

// What the run thread gives the interpreters.
struct entrees_cycle {
  // Set while the run thread runs; Stop clears it, and the interpreters end
  // their page at the next line.
  std::atomic<bool> tache_enregistree{false};
  uint32_t compteur_cycles = 0;
  int32_t dt_cycle = 0;  // simulated ms of this cycle
  // Arms a main-window timer (Stop is 50000); installed by the main window.
  void (*arme_minuterie)(int id, int delai_ms) = nullptr;
};

constexpr int minuterie_arret = 50000;

// Before the run thread starts: the page kinds from the program slots, the
// "Grafcet" page, both requests cleared, the working words of counters and
// timers set to 0, and the pages to be prepared for the run before they next run.
void programmes_prepare_run();
// The App Init request: counters and timers start again from 0.
void programmes_raz_compteurs();
