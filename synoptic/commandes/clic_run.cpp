/*
 * Sends a run-mode click to the handler chosen by the object's command mode and tells the page
 * window what to do next. Handlers post their commands through the context's sink. Only the
 * cursor, entry and faceplate modes ask the window for more than nothing.
 */
#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/modes_clic.h"
#include "synoptic/commandes/saisie_valeur.h"
#include "enregistrements/objet_ima_dyn.h"

suite_clic clic_run(contexte_clic& x, const objet_ima_dyn& copie, int32_t i, int32_t px, int32_t py, int b) {
  switch (copie.mode()) {
    case MODE_INTER_3P: clic_inter_3p(x, copie, px, b); return suite_clic::rien;
    case MODE_CURSEUR: return clic_curseur(x, copie, i, px, py, b) ? suite_clic::curseur_main : suite_clic::rien;
    case MODE_TABLE: clic_table(x, copie, px, py, b); return suite_clic::rien;
    case MODE_BARGRAPHE: clic_bargraphe(x, copie, px, py, b); return suite_clic::rien;
    case MODE_SAISIE_EDIT: case MODE_SAISIE_LISTE:
      // The acting button opens in-place entry; the other button unforces the entry variable.
      if (b == 1) return suite_clic::saisie;
      deforce_saisie(copie);
      return suite_clic::rien;
    case MODE_BOITE: return suite_clic::boite;
    // Any other mode posts the object's own command.
    default: commande_objet(x, copie, i, b); return suite_clic::rien;
  }
}
