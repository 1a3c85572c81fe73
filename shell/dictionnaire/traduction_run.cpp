/*
 * Run switches the labels from the header's creation language to its run language and records
 * whether anything changed, so that Stop reverses the switch only in that case, with the two
 * languages swapped.
 */
#include "shell/dictionnaire/traduction_run.h"

#include "shell/dictionnaire/traduction.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "enregistrements/entete_projet.h"

namespace {
bool traduit_au_run = false;
}  // namespace

void traduit_pour_run() {
  // Cleared first so that a Run without a project leaves no switch for Stop to undo.
  traduit_au_run = false;
  if (!projet().bloc) return;
  const entete_projet& e = entete(projet().bloc);
  const std::string avant = programme().langue;
  // A switch that changed no label still changed the current language.
  traduit_au_run = traduit_application(e.langue_creation(), e.langue_run(), true) || programme().langue != avant;
}

void retraduit_apres_run() {
  if (!traduit_au_run || !projet().bloc) return;
  traduit_au_run = false;
  const entete_projet& e = entete(projet().bloc);
  traduit_application(e.langue_run(), e.langue_creation(), true);
}
