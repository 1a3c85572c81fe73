#pragma once
// The open project: its block (the one image of the application), its names,
// its run state, its variable tables and dictionary, and what its session holds.
// One per program; the run thread reaches it through projet() as cheaply as a
// global, and a test makes a fresh one with projet_neuf().
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/etat_run.h"

struct projet_ouvert {
  // 410,949 bytes, allocated once at start (alloue_bloc) and kept until the
  // main window closes; null before that.
  uint8_t* bloc = nullptr;
  std::unique_ptr<uint8_t[]> memoire;

  std::string dossier;  // absolute, without a trailing separator
  // Upper case, for display, comparison and the instance registry; empty while no
  // project is open.
  std::string nom;
  // The same file name as it is on disk: files are always opened by this one.
  std::string fichier;
  // Set once the project has been read whole and opened, cleared as it closes and
  // as another opening begins: the names are known before the file is read, and
  // an end the program does not choose saves only a project that was read.
  std::atomic<bool> lu_et_ouvert{false};

  std::atomic<etat_run> etat{etat_run::edition};
  std::atomic<uint8_t> verrou_actif{0};  // the application lock

  // Report selection: 0x01 synoptic pages, 0x02 variables, 0x04 programs,
  // 0x08 GRAFCET pages, 0x10 function pages, 0x20 cross-reference file;
  // non-zero while a report runs.
  int32_t masque_impression = 0;

  // Object count of each synoptic page, saved as the object-count section; the
  // synoptic editing commands set a page's entry after every change.
  int16_t nb_objets_page[nombre_pages_synoptique] = {};

  // One pointer per kind to the first of its 32 records: the block's tables, or
  // the shared tables of a master instance while data sharing runs. A null
  // pointer stands for the block's table.
  fiche_variable* tables_variables[nombre_types_var] = {};
  // The number of forced non-system variables, shown as "[F%d]" in the status bar.
  std::atomic<int32_t> nombre_forcages{0};

  dictionnaire dico;
  // Set by the language commands: the last switch changed a label.
  bool libelles_traduits = false;

  // The instance's drawing lock ("Dor32gdiUse%d"): set when the project takes
  // its instance slot, cleared when it closes.
  std::recursive_timed_mutex* verrou_dessin = nullptr;

  // The user's session ends: nobody is left to answer a box, a save that fails
  // goes to the rescue folder instead (sauvegarde_secours.h), and neither a 3D
  // viewer nor a box program starts for the project about to close. Set by the
  // GUI thread before its Stop; read by the run's last pass too.
  std::atomic<bool> session_finissante{false};
  // The file that session's rescue wrote: a later rescue replaces it.
  std::string fichier_secours;
  // The session end's one deadline, set as the end begins (steady clock ticks; 0
  // before): every wait of the end, in whichever thread, takes no more than what
  // is left of it (attente_bornee), so that the end keeps its bound.
  std::atomic<std::chrono::steady_clock::rep> echeance_fin{0};

  // A zeroed block of its own (null when memory is short).
  uint8_t* alloue_bloc();
  bool ouvert() const { return !nom.empty(); }
};

namespace detail {
extern projet_ouvert* projet_courant;
}

inline projet_ouvert& projet() { return *detail::projet_courant; }

// Replaces the open project by an empty one (no block, no name, edit state).
projet_ouvert& projet_neuf();

// The session's end begins: its waits are bounded by `echeance` from now on.
void fixe_echeance_fin(std::chrono::steady_clock::time_point echeance);
// A wait of `voulue` as the session's end allows it: whole before the end; during
// it, no more than what is left until the deadline, and nothing once that has
// passed (a lock is then only tried).
std::chrono::milliseconds attente_bornee(std::chrono::milliseconds voulue);
std::chrono::milliseconds attente_bornee(std::chrono::milliseconds voulue, std::chrono::steady_clock::time_point echeance,
                                         std::chrono::steady_clock::time_point maintenant);
// The session's end has begun and its deadline has passed.
bool echeance_fin_passee();
