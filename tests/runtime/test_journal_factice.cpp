// Test double of the journal: the run-time tests read what was reported.
#include <string>

#include "shell/journal/message_journal.h"
#include "tests/runtime/journal_factice.h"

// A function-local static creates a single capture on first use, and it is shared by every test in
// the process.
journal_factice& journal_capture() {
  static journal_factice j;
  return j;
}

// Stands in for the real journal functions, and stores each call as title, text and colour.
void message_journal(const char* titre, const char* texte, int couleur) {
  journal_capture().journal.push_back({titre, texte, couleur});
}

void message_barre(const char* titre, const char* texte, int couleur) {
  journal_capture().barre.push_back({titre, texte, couleur});
}

void journal_valeur(const char* texte, int32_t valeur) {
  // Stores the text and the value joined by one space.
  journal_capture().valeurs.push_back(std::string(texte) + " " + std::to_string(valeur));
}
