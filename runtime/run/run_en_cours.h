#pragma once
// The state of the run of the open application: the cycle's figures, the
// command ring, the GRAFCET, program and block tables, the compiled literal
// pages, the trend buffers, the recorder and the scenario. The run thread owns
// most of it; what the GUI thread also reads or writes is atomic or has its
// lock beside it. One per program, reached through run(); a test makes a fresh
// one with run_neuf().
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "enregistrements/fiche_variable.h"
#include "enregistrements/ligne_compil.h"
#include "runtime/affichage/tampons_tendance.h"
#include "runtime/blocs/travail_bloc.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "runtime/litteral/lignes_compilees.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/formes_preparees.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/tables_run.h"

class enregistreur_hvs;
class fichier_scenario;

struct run_en_cours {
  run_en_cours();
  ~run_en_cours();

  etat_cycle cycle;
  // The pulse table is started by clicks on the GUI thread and counted down by
  // the run thread: both take this lock (before the ring's, when they post).
  std::mutex verrou_impulsions;
  file_commandes_t file_commandes;

  tables_grafcet grafcet;
  etat_programmes programmes;
  entrees_cycle cycle_programmes;
  // The key (line x 256 + page) of the last error each interpreter reported;
  // -1 forgets it.
  int32_t cle_erreur_liste = -1;
  int32_t cle_erreur_litteral = -1;
  // The results of the items of the literal statement being executed.
  int32_t resultats_items[ligne_compil::items_max] = {};
  lignes_compilees_t lignes_compilees = {};
  // The programs as the run executes them, prepared when it starts.
  formes_preparees formes;

  travail_bloc travail;
  // What the block evaluator is doing (0 a run; the Bode tool's sweep otherwise).
  uint32_t mode_blocs = 0;
  // The Bode tool's sweep holds the block evaluator (GUI thread, application stopped): Run waits for its end.
  std::atomic<bool> analyse_frequence{false};
  // The box of a file the run cannot write was shown (once a run).
  std::atomic<bool> ecriture_signalee{false};
  // Index of the Curve block whose curve the function-page window shows; -1 for none.
  std::atomic<int> courbe_montree{-1};
  // The block links hold block indexes (from Run's resolution to Stop's restoration), not cells.
  std::atomic<bool> liens_indices{false};

  std::unique_ptr<tampons_tendance_t> tampons_tendance;

  // F1..F12 by none, Ctrl, Shift, Alt: kind x 32 + index, -1 unbound.
  int32_t touches_fonction[nombre_touches_fonction][4] = {};
  // Per kind: one past the highest named variable at or above the system count.
  int32_t nombre_variables[nombre_types_var] = {};
  // What each view kind shows (-1 nothing), and the redraw requests of the windows.
  std::atomic<int32_t> pages_affichees[nombre_genres_vues] = {};
  std::atomic<int32_t> demandes_redessin[nombre_genres_vues] = {};
  // The program page named "Grafcet" (0 when none).
  int32_t page_grafcet_prog = 0;
  // The recorder of the run (null when time stamping is off) and the scenario file.
  std::unique_ptr<enregistreur_hvs> enregistreur;
  std::unique_ptr<fichier_scenario> scenario;
  // The scenario setting of the run: 5 replay, 6 record, 4 or less none.
  int32_t mode_scenario = 0;
  // The supervisor flag of a running application.
  std::atomic<bool> mode_superviseur{false};

  // The time base's reading that simulated time counts from.
  std::atomic<uint32_t> origine_temps{0};
  // Between a first Enter or Esc and the end of its 800 ms window.
  std::atomic<bool> double_touche{false};
  // Training display (no navigator); Enter twice toggles it.
  std::atomic<bool> affichage_formation{false};
  // The data-sharing role of the run: 0 none, 1 master, 2 or 3 slave.
  std::atomic<int32_t> role_partage{0};
  // The box slot the box built-ins work on; -1 none.
  std::atomic<int32_t> boite_choisie{-1};
  // Processor load of the last second, in percent (GUI thread).
  float charge_uc = 0.0f;
  // The wait after the final program pass (500 ms), settable for tests.
  uint32_t attente_fin_ms = 500;
};

namespace detail {
extern run_en_cours* run_courant;
}

inline run_en_cours& run() { return *detail::run_courant; }

// Replaces the run state by a fresh one (nothing recorded, nothing queued).
run_en_cours& run_neuf();
