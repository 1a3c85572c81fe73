#pragma once
// The journal lines the code under test wrote (message_journal is replaced by a
// capturing double in test_enregistreur_hvs.cpp).
#include <string>
#include <vector>

struct ligne_capturee {
  std::string titre, texte;
  int couleur;
};

std::vector<ligne_capturee>& journal_capture();
