// Stand-in for the journal in the shell tests: records every line instead of
// writing TANDORIL.LOG, so tests check exact titles, texts and colours.
#include <string>

#include "shell/journal/message_journal.h"
#include "tests/shell/doubles/journal_capture.h"

std::vector<ligne_capturee>& lignes_journal() {
  static std::vector<ligne_capturee> lignes;
  return lignes;
}

void message_journal(const char* titre, const char* texte, int couleur) {
  lignes_journal().push_back({titre, texte, couleur});
}

void erreur_type(const char* titre, const char* texte, int masque) {
  std::string t = texte;
  if (masque >= 0) {
    static const char* const noms[] = {"Bool", "Int", "Float", "Step", "Instr."};
    std::string liste;
    for (int b = 0; b < 5; ++b)
      if (masque & (1 << b)) liste += (liste.empty() ? "" : "/") + std::string(noms[b]);
    t += " (" + liste + ")";
  }
  message_journal(titre, t.c_str(), 12);
}
