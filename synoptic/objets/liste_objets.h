#pragma once
// The rules of a page's object list: count, limit and removal.
#include <cstdint>
#include <string>
#include <vector>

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

// After the records of `page` were written back over it (undo), this instance's
// 3D slots follow them. A slot stays with its object only when the object at its
// index is still the OBJ3D object it served (`avant`: the page's 128 records
// before): same slot number and same model. Every other slot of this instance for
// the page is given back. Returns the OBJ3D objects with a slot number that is not
// this instance's for them, each of which must ask for a slot and viewer again; an
// object without a slot (-1) had no viewer and asks for none.
std::vector<int> accorde_slots_3d(const contexte_3d& slots_3d, const uint8_t* bloc, int page, const uint8_t* avant);

// Title and text of the page-full warning in a language build.
struct texte_avertissement {
  std::string titre, texte;
};
texte_avertissement avertissement_page_pleine(bool francais);
