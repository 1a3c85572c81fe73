#pragma once
// The journal lines the code under test wrote, as the journal's witness saw them.
#include <string>
#include <vector>

struct ligne_capturee {
  std::string titre, texte;
  int couleur;
};

std::vector<ligne_capturee>& journal_capture();
