#include "runtime/programmes/appels_programmes.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/liste_execute.h"
#include "runtime/run/run_en_cours.h"

void liste_branchement(const operande& destination, int32_t valeur, int16_t mot_travail) {
  if ((valeur & 0xFF) == 0) return;
  const int type = destination.type();
  if (type >= 21 && type <= 28) appelle_programme(type - 20);
  else if (type >= 39 && type <= 45) appelle_programme(type - 30);
  // The line advances after this one, so execution goes on at the target line.
  else if (type == K_SAUT) run().programmes.ligne_courante = mot_travail - 1;
}
