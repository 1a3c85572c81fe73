/*
 * Keeps one translator in a function-local static; tr_fct returns the English text itself until
 * installe_traducteur_fonctions replaces the empty default.
 */
#include "editors/fonctions/textes_fonctions.h"

#include "shell/journal/message_journal.h"

namespace {
traducteur_fonctions& traducteur() {
  static traducteur_fonctions t;
  return t;
}
}  // namespace

void installe_traducteur_fonctions(traducteur_fonctions t) { traducteur() = std::move(t); }

std::string tr_fct(const char* anglais) {
  const traducteur_fonctions& t = traducteur();
  return t ? t(anglais) : std::string(anglais);
}

void refus_fonctions(const char* anglais) { message_journal(tr_fct(anglais).c_str(), "", ERREUR); }
