// Version 7 to 8: labels became UTF-16 and the dictionary appeared; whatever
// an older file left in its place is not a dictionary.
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/etapes_mise_a_niveau.h"

bool etape_version_7(mise_a_niveau_en_cours& m) {
  if (!m.commence("V8.XX", 7)) return false;
  dictionnaire& d = m.dico();
  d.vide();
  d.editeur_unicode("WordPad.exe");
  m.entete().langue_creation("??");
  m.entete().langue_run("??");
  message_journal("RAZ Dictionary", "", AVIS);
  m.termine(8, 0, "V8.XX");
  return true;
}
