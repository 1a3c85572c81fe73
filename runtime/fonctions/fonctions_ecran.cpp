// ScreenParam and MouseCtrl: the main frame on the monitors, and the cursor.
#include "runtime/fonctions/ecran_fonctions.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/operandes_entiers.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/variables/erreur_execution.h"

namespace {

// A non-integer type sets the error and leaves the result unwritten.
void parametre_ecran_integre(int32_t a, int32_t b, int32_t* type) {
  if (*type != TYPE_ENTIER) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    return;
  }
  liaisons_systeme_t& s = liaisons_systeme();
  etat_ecrans e;
  e.cadre = s.placement();
  e.ecran_courant = programme().ecran_courant;
  e.nombre_ecrans = programme().nombre_ecrans;
  e.ecrans = programme().ecrans;
  e.zoom = s.zoom_synoptique();
  // The frame placement, screens and zoom are gathered into e for parametre_ecran, which decides
  // whether to move the frame and whether a result is written; with neither, the accumulator stays
  // as the caller left it.
  const issue_ecran r = parametre_ecran(a, b, e);
  if (r.place) s.place_cadre(e.cadre, e.ecran_courant, r.largeur_vue, r.hauteur_vue);
  if (r.ecrit) resultat_entier(r.resultat);
}

void souris(int32_t a, int32_t b, int32_t* type) {
  const operandes_entiers o = lit_entiers(a, b, type);
  liaisons_systeme_t& s = liaisons_systeme();
  int32_t x = 0, y = 0;
  // When the cursor position cannot be read, -1 is stored and the cursor is not moved.
  if (!s.position_curseur(x, y)) {
    range_entier(-1, type);
    return;
  }
  const issue_souris r = commande_souris(o.a, o.b, x, y, programme().ecrans, programme().nombre_ecrans);
  if (r.deplace) s.deplace_curseur(r.x, r.y);
  range_entier(r.resultat, type);
}

}  // namespace

void enregistre_fonctions_ecran(fonction_integree* table) {
  table[127] = parametre_ecran_integre;
  table[129] = souris;
}
