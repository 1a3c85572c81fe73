#pragma once
// What the single keys of the page editor change in the shown page: the text
// orientation, the animation colours, the black and white exchange, the screen
// format, and the arrows' moves and Bezier control points.
#include <cstdint>
#include <functional>

#include "synoptic/edition/deplace_selection.h"

struct etat_page;

// Space: the orientation bits (8..11) of the default font word turn 0, 1, 2 and
// go to the project's default and to every selected object but images,
// animated pictures and 3D objects; a selected Bezier line toggles its variable 5.
void oriente_textes(etat_page& etat, uint8_t* bloc);

// Keys 0..5: after one undo snapshot, animation colour k (1..5), or all five
// for 0, of every selected object.
void couleurs_animation(etat_page& etat, uint8_t* bloc, int k, uint32_t couleur);

// F5: every colour of the page nearest black becomes white and the other way
// round: the page colour, and the line, fill and animation colours of its objects.
void echange_noir_blanc(etat_page& etat, uint8_t* bloc);

// L: the project's screen format goes round 0..3; returns the new one.
int format_ecran_suivant(uint8_t* bloc);

enum fleche : int { fleche_gauche, fleche_haut, fleche_droite, fleche_bas };
// The modifier state of an arrow: Alt over Shift over Ctrl.
enum modificateur_fleche : int { sans_modificateur = 1, avec_ctrl = 2, avec_shift = 3, avec_alt = 4 };

// An arrow with the selection: a Bezier line alone edits its control points
// (Shift: variables 1 and 2, Ctrl: 3 and 4), otherwise the selected objects move
// (Ctrl: point B, Shift: point A, Alt: nothing) by the arrows' running offset
// from the reference snapshot. False when nothing is selected (the page scrolls).
// `deplace`, when set, is told each object moved (the window keeps it inside the page).
bool fleche_edition(etat_page& etat, uint8_t* bloc, const reglage_deplacement& reglage, int fleche,
                    int modificateur, const std::function<void(int indice)>& deplace = {});
