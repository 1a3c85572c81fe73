#pragma once
// Process-wide state of the main program that every subsystem reads.
// Plain fields are written by the GUI thread only; fields the run thread also
// touches are atomics.
#include <atomic>
#include <cstdint>
#include <string>

using COLORREF = uint32_t;  // red in the low byte, as stored in projects

struct zone_ecran {
  int32_t x = 0, y = 0, largeur = 1280, hauteur = 1024;
};

constexpr int max_ecrans = 5;
constexpr int taille_palette = 32;

extern std::string dossier_programme;
extern std::string nom_programme;
extern std::string dossier_projet;
// Upper case, for display, comparison and the instance registry; empty while no
// project is open.
extern std::string nom_projet;
// The same file name as it is on disk: files are always opened by this one.
extern std::string fichier_projet;
extern std::string texte_version;
extern std::string langue_courante;

extern int32_t mode_lancement;  // 0 normal, 1 "RUNFORM", 2 "RUNWIN"
extern int32_t ecran_courant;
extern int32_t nombre_ecrans;
extern zone_ecran ecrans[max_ecrans];

extern COLORREF palette[taille_palette];

// The project block (410,949 bytes), allocated at start and freed when the main
// window closes.
extern uint8_t* projet;

// Run state: 0 edit, 7 run accepted, 3 starting, 1 running, 6 stop requested,
// 2 run thread ended.
extern std::atomic<int32_t> etat_run;
extern std::atomic<uint8_t> verrou_actif;

// Report selection: 0x01 synoptic pages, 0x02 variables, 0x04 programs,
// 0x08 GRAFCET pages, 0x10 function pages, 0x20 cross-reference file;
// non-zero while a report runs.
extern int32_t masque_impression;
