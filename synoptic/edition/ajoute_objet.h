#pragma once
// Storing a new object on the shown page and removing the selected ones, with
// the project's object count of the page kept up to date.
#include <cstdint>

struct etat_page;
struct contexte_3d;
struct objet_graphique;

// Stores the record in the first free slot (nb_objets) and makes it the only
// selected object; returns its index, or -1 when the page is full (the caller
// warns once on the GUI thread).
int ajoute_objet(etat_page& etat, uint8_t* bloc, const objet_graphique& objet);

// Removes every selected object, keeping the order of the others; returns how
// many went.
int supprime_selection(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d);
