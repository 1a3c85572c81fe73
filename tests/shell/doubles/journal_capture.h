#pragma once
// The journal lines a test provoked, caught by a stand-in for the journal.
#include <string>
#include <vector>

struct ligne_capturee {
  std::string titre, texte;
  int couleur;
  bool operator==(const ligne_capturee&) const = default;
};

std::vector<ligne_capturee>& lignes_journal();
