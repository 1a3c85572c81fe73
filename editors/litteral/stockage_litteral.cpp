#include "editors/litteral/stockage_litteral.h"

#include <cstdio>

#include "enregistrements/page_litterale.h"

std::string stocke_texte(page_litterale& page, const texte_edite& t, bool modifie) {
  if (modifie) page.nombre_compile(-1);
  std::string ancien = page.texte();
  const std::string texte = t.texte.substr(0, page_litterale::longueur_texte_max);
  page.texte(texte);
  page.nombre_lignes(static_cast<int16_t>(t.nombre_lignes));
  page.longueur_texte(static_cast<int16_t>(texte.size()));
  page.debut_selection(static_cast<int16_t>(t.debut_selection));
  page.fin_selection(static_cast<int16_t>(t.fin_selection));
  page.premiere_ligne(static_cast<int16_t>(t.premiere_ligne));
  // One empty line is an empty program; any character or a second line is text.
  page.code(texte.empty() ? LIGNE_FIN : LIGNE_LITTERALE);
  return ancien;
}

std::string texte_position(int ligne_caret, int nombre_lignes, int longueur) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "Line=%d/%d (%d car)", ligne_caret + 1, nombre_lignes, longueur);
  return texte;
}
