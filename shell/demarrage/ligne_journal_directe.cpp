/*
 * Appends one tab-separated line to the journal file, opening and closing the file on each call.
 */
#include "shell/demarrage/ligne_journal_directe.h"

#include <cstdio>

#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"

bool ecrit_ligne_journal_directe(const std::string& titre, const std::string& texte) {
  std::FILE* f = std::fopen(chemin_journal().c_str(), "a");
  if (!f) return false;
  std::fprintf(f, "%s\t%s\t%s\n", projet().nom.c_str(), titre.c_str(), texte.c_str());
  // A failed close, where the line may not have been written out, also returns false.
  return std::fclose(f) == 0;
}
