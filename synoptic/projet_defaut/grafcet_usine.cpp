// The chart "Batch": one column of steps, from IDLE through FILLING, HEATING and
// DRAINING, back to IDLE through a jump (the destination link under the last
// transition, and the origin link above IDLE that names where it comes from).
#include "enregistrements/bloc_projet.h"
#include "synoptic/projet_defaut/parties_usine.h"
#include "synoptic/projet_defaut/redaction_projet.h"

void grafcet_usine(redaction_projet& r) {
  constexpr int page = 0, c = 3;
  r.nomme_page(adresse_nom_page_grafcet(r.bloc(), page), "Batch");
  r.renvoi_origine(page, c, 1, "DRAINING");
  r.etape(page, c, 2, "IDLE", true);
  r.transition(page, c, 3, "RUNNING");
  r.etape(page, c, 4, "FILLING");
  r.transition(page, c, 5, "LEVEL_HIGH");
  r.etape(page, c, 6, "HEATING");
  r.transition(page, c, 7, "HEAT_DONE");
  r.etape(page, c, 8, "DRAINING");
  r.transition(page, c, 9, "LEVEL_LOW");
  r.renvoi_destination(page, c, 10, "IDLE");
}
