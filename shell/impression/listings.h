#pragma once
// The three listings the printing service lays out page by page: the named
// variables of one kind, an instruction list with its ladder drawing, and the
// text of a literal program. Each gives what goes on each page in device units
// (one logical unit is one device unit for these kinds), so the pages and their
// breaks are known before anything is drawn.
#include <cstdint>
#include <string>
#include <vector>

// One thing written or drawn on a listing page. The header's text (it carries
// the page number) is the printing service's: `entete` only says where it goes.
struct trace_listing {
  enum class genre_trace : uint8_t { entete, texte, ligne, rectangle };
  genre_trace genre = genre_trace::texte;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string texte;  // Windows-1252, for `texte`
};
using page_listing = std::vector<trace_listing>;

// The printable page (device units) and the height h of the listing font's text:
// text line n lies at y = n(h + 10).
struct cadre_listing {
  int largeur = 0, hauteur = 0, h = 0;
  int pas() const { return h + 10; }
};

// Kind 0..6 of the block's variables; `w8`, the width of "ABCDEFGH" in the
// listing font, is where the symbols start. A kind without a named variable
// gives one page with the header only.
std::vector<page_listing> listing_variables(const uint8_t* bloc, int genre, const cadre_listing& c, int w8);

// Lines 0 .. lignes - 1 of program slot `slot`.
std::vector<page_listing> listing_liste(const uint8_t* bloc, int slot, int lignes, const cadre_listing& c);

// The lines of a literal program as its editor holds them.
std::vector<page_listing> listing_litteral(const std::vector<std::string>& lignes, const cadre_listing& c);

// The address of variable `indice` of a kind as the listing prints it: a letter
// of "OIBWRXT" and the index, inputs and outputs as letter_index/16.index%16 in
// hexadecimal I/O display.
std::string adresse_listing(int genre, int indice, bool hexa_es);
