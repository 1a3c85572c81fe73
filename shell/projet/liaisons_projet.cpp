#include "shell/projet/liaisons_projet.h"

liaisons_projet_t& liaisons_projet() {
  static liaisons_projet_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_projet_t& amorce = liaisons_projet();
}  // namespace

int boite_projet(const std::string& texte, const std::string& titre, int style) {
  auto& f = liaisons_projet().boite_message;
  return f ? f(texte, titre, style) : (style & BOITE_OUI_NON ? REPONSE_NON : REPONSE_OK);
}
