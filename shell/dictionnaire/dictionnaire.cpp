#include "shell/dictionnaire/dictionnaire.h"

#include <algorithm>

#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"


void dictionnaire::vide() {
  nombre_langues(0);
  nombre_mots(0);
  // CODES..NOMBRE_LANGUES covers the twenty four-byte codes, bytes 256 to 335.
  std::fill(entete + CODES, entete + NOMBRE_LANGUES, uint8_t{0});
  std::fill(mots.begin(), mots.end(), uint8_t{0});
}

void raz_dictionnaire() {
  projet().dico.vide();
  programme().langue = "??";
  // The header codes are reset only when a project block exists.
  if (projet().bloc) {
    entete(projet().bloc).langue_creation("??");
    entete(projet().bloc).langue_run("??");
  }
  message_journal("RAZ Dictionary", "", AVIS);
}
