#pragma once
// The font face table of synoptic objects: the low byte of an object's font
// word indexes it, and the font dialog offers the same list.
constexpr int nombre_polices_objets = 8;
extern const char* const polices_objets[nombre_polices_objets + 1];

// The face of a font word; an index outside the table gives the first face.
const char* face_police_objet(int mot_police);
