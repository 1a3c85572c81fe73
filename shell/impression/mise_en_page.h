#pragma once
// What a printed page needs before anything is drawn: the page kinds, how the
// drawing is mapped onto the printable page, and the texts of its header and of
// its announcement. Sizes are in the printer's device units.
#include <cstdint>
#include <string>
#include <string_view>

// The kinds of page the printing service prints.
enum genre_page_imprimee : int32_t {
  PAGE_IMAGE = 10,        // a copy of a window's image, no header
  PAGE_VARIABLES = 200,   // the named variables of one kind
  PAGE_SYNOPTIQUE = 300,  // a synoptic page's image under its header
  PAGE_LISTE = 400,       // an instruction list with its ladder drawing
  PAGE_LITTERALE = 450,   // the text of a literal program
  PAGE_GRAFCET = 500,     // the cells of a GRAFCET page
  PAGE_BLOCS = 600,       // the function blocks of one page level
};

bool genre_page_connu(int32_t genre);
// The kinds whose listing breaks into pages of its own.
bool genre_listing(int32_t genre);

// The map modes of a drawing context (one scale on both axes, or one per axis).
enum mode_correspondance : int { CORRESPONDANCE_ISOTROPE = 7, CORRESPONDANCE_ANISOTROPE = 8 };

// Logical units to device units: device = logical x vue / fenetre + origine.
struct correspondance_page {
  int mode = CORRESPONDANCE_ANISOTROPE;
  int origine_x = 0, origine_y = 0;
  int vue_x = 1, vue_y = 1;
  int fenetre_x = 1, fenetre_y = 1;
};

// The page of W x H device units keeps a margin of W/40 and H/40 all round.
// The kinds that print a window (synoptic page, GRAFCET page, function blocks)
// stretch its client area over the page, the synoptic page keeping its
// proportions; the others draw one logical unit to one device unit.
correspondance_page correspondance(int32_t genre, int largeur, int hauteur, int client_largeur, int client_hauteur);

// "%s(%d) %s[%s]": project file name, page number, title, subtitle.
std::string texte_entete(std::string_view projet, int32_t numero_page, std::string_view titre,
                         std::string_view sous_titre);
// "Printing %s[%s]": the journal line of a page.
std::string texte_annonce(std::string_view titre, std::string_view sous_titre);
