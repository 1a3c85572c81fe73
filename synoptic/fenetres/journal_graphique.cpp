/*
 * Hands each graphics-layer journal line, with its title, text and colour, to message_journal
 * unchanged.
 */
#include "synoptic/fenetres/journal_graphique.h"

#include "shell/journal/message_journal.h"

platform::GraphicsJournal journal_graphique() {
  return [](const std::string& titre, const std::string& texte, int couleur) {
    message_journal(titre.c_str(), texte.c_str(), couleur);
  };
}
