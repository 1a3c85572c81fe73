#pragma once
// The rules of a page's object list: count, limit and removal.
#include <cstdint>
#include <string>

struct etat_page;
struct contexte_3d;

constexpr int limite_objets = 128;

// One more than the highest occupied slot of the page; 0 for a page outside 0..15.
int compte_objets(const uint8_t* bloc, int page);
// Recounts the shown page into the window's count.
int compte_objets(etat_page& etat, const uint8_t* bloc);
// True when a command that adds objects must add nothing. The caller, on the GUI
// thread, reports it once with the page-full warning.
bool page_pleine(const etat_page& etat);

// Removes the objects marked for removal (group -1, or a negative type other
// than the placeholder -2) from the project block and the working copies,
// keeping the order of the others.
void compacte_objets(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d);

// The 3D slots this instance holds for object `objet` of `page` are given back
// (owner -1, flags 0), all but slot `garde`; their viewers then end.
void libere_slots_3d(const contexte_3d& slots_3d, int page, int objet, int garde = -1);

// Title and text of the page-full warning in a language build.
struct texte_avertissement {
  std::string titre, texte;
};
texte_avertissement avertissement_page_pleine(bool francais);
