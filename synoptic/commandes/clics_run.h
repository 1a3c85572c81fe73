#pragma once
// What a click on an object does while the application runs: the commands it
// posts, by the object's command mode. b is 1 for the acting button, 0 for the
// other one (and for a switch clicked with Shift).
#include <cstdint>

#include "synoptic/commandes/objet_tenu.h"
#include "synoptic/commandes/puits_commandes.h"

struct objet_ima_dyn;

struct contexte_clic {
  puits_commandes& puits;
  maintien_objet& maintien;
};

// What the page window does after a click.
// liste_variables: the other button found no object (the dynamic variable list opens).
enum class suite_clic { rien, curseur_main, saisie, boite, liste_variables };

// Dispatch by `mode`; the point is in back-buffer coordinates.
suite_clic clic_run(contexte_clic& x, const objet_ima_dyn& copie, int32_t i, int32_t px, int32_t py, int b);

void commande_objet(contexte_clic& x, const objet_ima_dyn& copie, int32_t i, int b);
void clic_inter_3p(contexte_clic& x, const objet_ima_dyn& copie, int32_t px, int b);
// True when the cursor was taken hold of (the page shows the hand cursor).
bool clic_curseur(contexte_clic& x, const objet_ima_dyn& copie, int32_t i, int32_t px, int32_t py, int b);
void clic_table(contexte_clic& x, const objet_ima_dyn& copie, int32_t px, int32_t py, int b);
void clic_bargraphe(contexte_clic& x, const objet_ima_dyn& copie, int32_t px, int32_t py, int b);

// Acting release: a held boolean or step is clicked back.
void relache_objet(contexte_clic& x);
// Mouse move over a held cursor without a step: the value under the mouse waits
// for the run thread.
void glisse_curseur(maintien_objet& maintien, const objet_ima_dyn& copie, int32_t px);

// Run thread, once per display period: a held cursor with a step moves its value.
void avance_curseur(contexte_clic& x, const objet_ima_dyn& copie);
// Run thread, each cycle: the latest dragged value is posted.
void poste_glisse(contexte_clic& x);
