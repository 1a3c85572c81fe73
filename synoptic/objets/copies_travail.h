#pragma once
// The working copies of the shown page, made from the stored records.
#include <cstdint>

#include "shell/projet/etat_run.h"

struct etat_page;
struct objet_ima_dyn;
struct objet_graphique;

// In the edit state (run state 0) copies the page's 128 records into the working
// copies and clears the selection; with `avec_annulation` takes an undo snapshot
// first, without it empties the staging area. In any other run state it only
// raises the run thread's redraw request.
void charge_page_ima(etat_page& etat, const uint8_t* bloc, bool avec_annulation, etat_run run);

// Refreshes one working copy before a whole-page redraw. An object marked
// developer only while those are hidden, or hidden by the run thread, becomes
// the hidden type 60 and is not drawn; returns whether the copy is to be drawn.
bool rafraichit_copie(objet_ima_dyn& copie, const objet_graphique& stocke, bool developpeur_masque);
