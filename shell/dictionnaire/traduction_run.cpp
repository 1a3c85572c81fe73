#include "shell/dictionnaire/traduction_run.h"

#include "shell/dictionnaire/traduction.h"
#include "shell/globaux.h"
#include "enregistrements/entete_projet.h"

namespace {
bool traduit_au_run = false;
}  // namespace

void traduit_pour_run() {
  traduit_au_run = false;
  if (!projet) return;
  const entete_projet& e = entete(projet);
  const std::string avant = langue_courante;
  // A switch that changed no label still changed the current language.
  traduit_au_run = traduit_application(e.langue_creation(), e.langue_run(), true) || langue_courante != avant;
}

void retraduit_apres_run() {
  if (!traduit_au_run || !projet) return;
  traduit_au_run = false;
  const entete_projet& e = entete(projet);
  traduit_application(e.langue_run(), e.langue_creation(), true);
}
