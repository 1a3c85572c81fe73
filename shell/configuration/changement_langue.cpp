/*
 * Translates the objects into a new, non-empty creation language, then records it. The translation
 * needs the old language as its source, so it runs first.
 */
#include "shell/configuration/changement_langue.h"

#include "shell/demarrage/programme_en_cours.h"
#include "shell/projet/liaisons_projet.h"

bool change_langue_creation(const std::string& code) {
  if (code.empty() || code == programme().langue) return false;
  liaisons_projet().traduit_application(programme().langue, code, false);
  programme().langue = code;
  return true;
}
