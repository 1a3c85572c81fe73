// DialogOpen(page; object) and DialogClose(page; object): the faceplate of an
// object of the shown synoptic page, opened or closed by the page window at its
// next redraw (windows are made by the GUI thread only).
#include "enregistrements/bloc_projet.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "shell/variables/erreur_execution.h"

namespace {

void demande(int32_t a, int32_t b, int32_t* type, bool ouvre) {
  if (*type != TYPE_ENTIER) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    resultat_entier(-1);
    return;
  }
  // An index past the page would reach the request's open flag.
  const auto& f = liaisons_systeme().demande_boite;
  const bool faite = b >= 0 && b < objets_par_page && f && f(a, b, ouvre);
  resultat_entier(faite ? b : -1);
}

void dialog_open(int32_t a, int32_t b, int32_t* type) { demande(a, b, type, true); }
void dialog_close(int32_t a, int32_t b, int32_t* type) { demande(a, b, type, false); }

}  // namespace

void enregistre_fonctions_dialogues(fonction_integree* table) {
  table[151] = dialog_open;
  table[152] = dialog_close;
}
