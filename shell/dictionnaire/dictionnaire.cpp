#include "shell/dictionnaire/dictionnaire.h"

#include <algorithm>

#include "shell/globaux.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"

dictionnaire dictionnaire_projet;

void dictionnaire::vide() {
  nombre_langues(0);
  nombre_mots(0);
  std::fill(entete + CODES, entete + NOMBRE_LANGUES, uint8_t{0});
  std::fill(mots.begin(), mots.end(), uint8_t{0});
}

void raz_dictionnaire() {
  dictionnaire_projet.vide();
  langue_courante = "??";
  if (projet) {
    entete(projet).langue_creation("??");
    entete(projet).langue_run("??");
  }
  message_journal("RAZ Dictionary", "", AVIS);
}
