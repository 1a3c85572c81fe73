#pragma once
// The drawing order of the shown page's objects (later ones cover earlier
// ones) and selection by kind.
#include <cstdint>
#include <functional>

struct etat_page;
struct contexte_3d;

// An OBJ3D object that changed place asks again for its 3D slot and viewer.
using relance_objet3d = std::function<void(int page, int objet)>;

// Foreground: the selected objects go after the last object, in their order,
// still selected. Background: they go to the front of the list. No undo snapshot.
void premier_plan(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d, const relance_objet3d& relance);
void arriere_plan(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d, const relance_objet3d& relance);

// The commands of selection by kind.
enum genre_selection : int { selection_tout = 569, selection_remplis = 572, selection_textes = 573,
                             selection_valeurs = 574, selection_developpeur = 592 };
// The matching objects are added to the selection; returns how many are selected.
int selectionne_objets(etat_page& etat, const uint8_t* bloc, int genre);
