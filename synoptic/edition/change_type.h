#pragma once
// Change Type: the selected objects take a type of their own family (the same
// hundreds), keeping their place, colours and variables.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "synoptic/objets/choix_type.h"

struct contexte_3d;
struct etat_page;
struct objet_graphique;

// Number of selected objects (mark 1) on the shown page.
int nombre_selectionnes(const etat_page& etat);

// What a change of type needs beyond the chosen record.
struct suite_change_type {
  // The picture's own size, when a picture or GIF is chosen and its size is known.
  std::optional<taille_image> taille;
  // An object become OBJ3D asks for its 3D slot and viewer.
  std::function<void(int page, int objet)> lance_3d;
};

// Applies the chosen record's type and label to each selected object of type 61
// or more; returns the indices refused because the family differs. The font word
// of a picture, GIF or 3D object holds its image-cache entry or its 3D slot: an
// object that takes one of those types has none yet (-1), one that leaves them
// takes the chosen record's font word, and a 3D slot this instance holds for an
// object is given back unless the object took it anew.
std::vector<int> change_type_selection(etat_page& etat, uint8_t* bloc, const objet_graphique& choisi,
                                       const contexte_3d& slots_3d, const suite_change_type& suite = {});
