#pragma once
// Captures what the run-time code sends to the journal and the status bar.
#include <string>
#include <vector>

struct ligne_capturee {
  std::string titre, texte;
  int couleur;
};

struct journal_factice {
  std::vector<ligne_capturee> journal;   // message_journal
  std::vector<ligne_capturee> barre;     // message_barre
  std::vector<std::string> valeurs;      // journal_valeur, "texte valeur"
  void vide() { journal.clear(); barre.clear(); valeurs.clear(); }
};

journal_factice& journal_capture();
