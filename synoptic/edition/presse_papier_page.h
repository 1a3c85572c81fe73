#pragma once
// Copy, cut and paste of the shown page's objects through the staging area of
// the window (its second array of working copies).
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "synoptic/edition/presse_papier_objets.h"

struct etat_page;
struct contexte_3d;

// Copy: the selected objects (mark 1, placeholders left out) staged in list
// order; their number (0: nothing selected, the caller reports it).
int copie_selection(etat_page& etat, const uint8_t* bloc);
// The first n staged entries.
std::span<const objet_ima_dyn> selection_copiee(const etat_page& etat, int n);

// Cut: copy, then every marked object (placeholders too) removed after one undo
// snapshot. Returns the number staged; nothing is removed when none was.
int coupe_selection(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d);

struct reglage_collage {
  bool sans_variables = false;         // Paste object only: the variables of the type
  std::string mot_groupe = "Group";    // the word of a renumbered frame's label
  // An OBJ3D object pasted asks for its 3D slot and viewer.
  std::function<void(int page, int objet)> lance_objet3d;
};

enum class issue_collage { colle, trop_d_objets };
struct resultat_collage {
  issue_collage issue = issue_collage::colle;
  int premier = 0, nombre = 0;  // the slots the pasted objects took
};

// Paste: the objects after the page's last one, 5 pixels right and down when
// they come from this page, the groups the page already carries renumbered,
// each pasted object selected, one undo snapshot before. Refused whole when the
// page would hold more than 128 objects.
resultat_collage colle_objets(etat_page& etat, uint8_t* bloc, const objets_colles& objets,
                              const reglage_collage& reglage);
