#pragma once
// Change Type: the selected objects take a type of their own family (the same
// hundreds), keeping their place, colours and variables.
#include <cstdint>
#include <vector>

struct etat_page;
struct objet_graphique;

// Number of selected objects (mark 1) on the shown page.
int nombre_selectionnes(const etat_page& etat);

// Applies the chosen record's type and label to each selected object of type 61
// or more; returns the indices refused because the family differs.
std::vector<int> change_type_selection(etat_page& etat, uint8_t* bloc, const objet_graphique& choisi);
