#pragma once
// Groups of objects: a number 1..127 that the members carry and one frame
// object (type 50) with the same number around them.
#include <cstdint>
#include <string>

struct etat_page;
struct contexte_3d;

// The smallest group number from 1 that no object of the shown page carries;
// 0 when every number 1..127 is taken.
int numero_groupe_libre(const etat_page& etat, const uint8_t* bloc);

// Every frame of slots premier..fin-1 fitted 5 pixels around its members' corners;
// a frame without members stays where it is.
void ajuste_cadres_groupes(etat_page& etat, uint8_t* bloc, int premier, int fin);
// Every frame of the page fitted again.
void ajuste_tous_cadres(etat_page& etat, uint8_t* bloc);

struct reglage_groupe {
  std::string mot_groupe = "Group";  // "Group 7": the word of the build
  int32_t defilement_x = 0, defilement_y = 0;
  bool magnetisme = false;
  int32_t pas_magnetisme = 5;
};

// Dissociate: the selected objects leave their groups, a selected frame is
// removed; with `annulation`, one undo snapshot first. Returns the number of
// objects still selected.
int dissocie_selection(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d, bool annulation = true);

// Group: the selection dissociated, then made one new group whose frame goes
// after the last object, around the members' drawn zones (working copies).
// Returns the frame's slot, -1 when nothing was grouped (a full page, no free
// number or nothing selected).
int groupe_selection(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d, const reglage_groupe& reglage,
                     bool annulation = true);
