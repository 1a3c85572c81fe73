#pragma once
// The real journal in a temporary project folder, read back by the tests: the
// lines of TANDORIL.LOG and the status-bar messages.
#include <string>
#include <vector>

struct ligne_journal_lue {
  std::string titre, texte;
};

class journal_essai {
 public:
  journal_essai();
  ~journal_essai();
  // message_journal lines as (title, text); journal_valeur lines in `valeurs`.
  std::vector<ligne_journal_lue> lignes();
  std::vector<std::string> valeurs();
  // Status-bar texts "title text" shown since the last call.
  std::vector<std::string> barre();
  void vide();

 private:
  std::string dossier_;
  std::vector<std::string> barre_;
  std::vector<std::string> brut();
};
