#pragma once
// Moving an object, its point A or its point B, or a whole group through its
// frame, always from the reference undo snapshot, so a drag keeps no rounding.
#include <cstdint>

struct etat_page;

struct reglage_deplacement {
  bool mode_groupe = false;
  bool magnetisme = false;
  int32_t pas_magnetisme = 5;
};

enum genre_deplacement : int { deplace_objet = 1, deplace_point_b = 2, deplace_point_a = 3 };

// Snaps a point to the magnetism grid of step `pas` (halves upward).
void aimante_point(int32_t& x, int32_t& y, int32_t pas);

// True when the object is moved by its own call rather than with its frame.
bool traite_seul(const etat_page& etat, const uint8_t* bloc, int indice, bool mode_groupe);

// (dx, dy): the total offset since the operation began. Without a reference
// snapshot of the shown page nothing moves. The frame of a moved group, or of
// the group of a member moved alone, is fitted again around its members. True
// when a curve was cut to its size limit.
bool deplace_selection(etat_page& etat, uint8_t* bloc, const reglage_deplacement& reglage, int indice, int genre,
                       int32_t dx, int32_t dy);
