#pragma once
// The editing state of the function-page window and the operations of its
// commands on the block table: creating and editing a block, copying, cutting,
// pasting and moving groups of blocks, linking ports, going into and out of
// sub-pages, setting the period or the saturation of many blocks. The dialogs
// they run are the window's (passed in), so that the table work is tested alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editors/fonctions/geometrie_fonctions.h"
#include "editors/fonctions/niveaux_fonctions.h"
#include "enregistrements/bloc_fonction.h"

constexpr int enregistrements_travail = 24;

// The mode of the window: the block page, the Bode sweep running, its diagram shown.
enum mode_page_fonction : int32_t { MODE_BLOCS = 0, MODE_BODE_BALAYAGE = 1, MODE_BODE_DIAGRAMME = 2 };

// A port press and its release: 0 none, 1 on a free port, -1 on a linked one;
// at the release 2 makes the link and -2 removes it.
enum etat_lien_souris : int32_t { SOURIS_SANS_LIEN = 0, SOURIS_PORT_LIBRE = 1, SOURIS_PORT_LIE = -1, SOURIS_LIE = 2, SOURIS_DELIE = -2 };

struct edition_fonctions {
  // Shared with the run thread (its redraws and the scenario replay).
  std::shared_ptr<niveaux_fonctions> niveaux = std::make_shared<niveaux_fonctions>();

  geometrie_fonctions geometrie;
  int32_t mode = MODE_BLOCS;
  int32_t nombre_blocs = 0;
  bool glisse = false;            // a press is tracked (while running: a curve is shown)
  bool reselection = false;       // the cell under the remembered point is selected at the next paint
  bool selection_active = false;  // the selection frame exists; a press inside it starts a move
  bool deplacement = false;       // the press inside the frame cut its blocks: a move is dragged
  int32_t etat_lien = SOURIS_SANS_LIEN;
  int32_t lien_cellule = 0, lien_port = 0, lien_index = -1;
  int32_t bande[4] = {};          // x1, y1, x2, y2
  int32_t dernier_point[2] = {};  // the previous move step, or the point to reselect
  int32_t point_clic[2] = {};     // the last press (the arrow keys move it)
  selection_cellules selection;   // the cells selected now
  selection_cellules cadre;       // the last completed selection
  bloc_fonction travail[enregistrements_travail] = {};
  // The table before and after the last cut: a move whose landing is refused
  // puts the table back as it was, when nothing else changed it since.
  std::vector<bloc_fonction> avant_coupe, apres_coupe;
  std::string nom_sous_page = "Main";
  std::string chemin;
};

// What the table operations ask of the window's dialogs.
struct dialogues_fonctions {
  // The block chooser on a zeroed record: true when a type was chosen.
  std::function<bool(bloc_fonction&)> choix;
  // The properties dialog on the work record: true on OK.
  std::function<bool(bloc_fonction&)> proprietes;
  // The entry dialog (caption, text in and out, length limit): true on OK.
  std::function<bool(const std::string& titre, std::string& texte, int longueur)> saisie;
  // The Bode tool on a block, links resolved; the project saved before it (false: not saved).
  std::function<bool()> sauve_projet;
  std::function<void(int bloc)> bode;
};

// The block of the cell `cellule` on the page shown, or -1.
int bloc_de_cellule(const edition_fonctions& e, const bloc_fonction* table, int cellule);

// Create/Inform on the selected cell: a new block through the chooser and the
// properties dialog, or the properties of the block there. True when the table changed.
bool cree_renseigne_bloc(edition_fonctions& e, bloc_fonction* table, const dialogues_fonctions& d);

// Copy: the blocks of the page shown inside the selection frame, into the
// working records and as the bytes of a CF_FONCTIONS block (empty without a frame).
std::vector<uint8_t> copie_blocs(edition_fonctions& e, bloc_fonction* table);

// Cut: the copy, then the blocks deleted; `octets` receives the copy. True when
// blocks were removed (the page is to be redrawn).
bool coupe_blocs(edition_fonctions& e, bloc_fonction* table, std::vector<uint8_t>& octets);

// Paste of a clipboard block on the selected cell (`deplacement` false), or the
// end of a move of the working records (true). True when blocks were added.
bool colle_blocs(edition_fonctions& e, bloc_fonction* table, std::span<const uint8_t> octets);
bool termine_deplacement(edition_fonctions& e, bloc_fonction* table);
// A gesture left without its release (the page closes, the project is saved): a
// move's blocks go back where they were and a port press is forgotten, since its
// block index would not survive the table's new order. True when the table changed.
bool abandonne_geste(edition_fonctions& e, bloc_fonction* table);

// Zoom In on the last block of the selection: into a Sub Page block's page, the
// Bode tool on a Bode block, the properties of any other block. True when the
// page is to be redrawn.
bool zoom_avant(edition_fonctions& e, bloc_fonction* table, const dialogues_fonctions& d);
// Zoom Out to the parent page. True when the page is to be redrawn.
bool zoom_arriere(edition_fonctions& e);

// Time Period of the page shown and the pages below it; Saturation of the page shown.
bool commande_periode(edition_fonctions& e, bloc_fonction* table, const dialogues_fonctions& d);
bool commande_saturation(edition_fonctions& e, bloc_fonction* table, const dialogues_fonctions& d);

// Port colours under the pointer, as the palette's nearest entry names them.
bool couleur_port(int indice_palette);
// A press on a port colour at (x, y): the link state starts. False when no block
// stands there (nothing starts).
bool presse_port(edition_fonctions& e, const bloc_fonction* table, int indice_palette, int x, int y);
// The release of a port press at (x, y): links or unlinks. True when the table changed.
bool relache_port(edition_fonctions& e, bloc_fonction* table, int indice_palette, int x, int y);
