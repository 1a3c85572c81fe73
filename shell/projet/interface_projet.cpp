/*
 * Keeps one shared hook table, made on first use; with no box hook, a Yes/No box answers No and
 * any other box answers OK.
 */
#include "shell/projet/interface_projet.h"

interface_projet& liaisons_projet() {
  static interface_projet liaisons;
  return liaisons;
}

int boite_projet(const std::string& texte, const std::string& titre, int style) {
  auto& f = liaisons_projet().boite_message;
  return f ? f(texte, titre, style) : (style & BOITE_OUI_NON ? REPONSE_NON : REPONSE_OK);
}
