#pragma once
// Search and Search next: an object found by its label, the text of one of its
// variables or its number, on the shown page and the pages after it.
#include <cstdint>
#include <string_view>

struct objet_graphique;

// The object number a search text names (0-based): the text read as a decimal
// number, minus one; -1 when it does not begin with a number.
int32_t numero_cherche_de(std::string_view texte);

// The label (in the 8-bit code page) or, for a drawn object, the text of one of
// its five variables contains the text ("?" any character, any case), or its
// index is `numero`.
bool objet_correspond(const objet_graphique& o, int indice, std::string_view texte, int32_t numero);

struct objet_trouve {
  int page = -1, indice = -1;
  bool page_pleine_comptee = false;  // a page counted on the way holds 128 objects
  explicit operator bool() const { return indice >= 0; }
};

// The first match from object `depart` of `page`, then on each later page up
// to 15 from its first object; never before, never wrapping round.
objet_trouve cherche_objet(const uint8_t* bloc, int page, int depart, std::string_view texte, int32_t numero);
