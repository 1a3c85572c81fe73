/*
 * Copies an edited text and its header fields into a program slot, and builds the editor's
 * position line. stocke_texte reads the slot's old text before writing anything, so it can hand
 * that text back, then writes the cut text and each header field. texte_position fills a pattern's
 * %1, %2 and %3.
 */
#include "editors/litteral/stockage_litteral.h"

#include <cstdio>

#include "enregistrements/page_litterale.h"

std::string stocke_texte(page_litterale& page, const texte_edite& t, bool modifie) {
  // An unmodified store leaves the compile count as it was.
  if (modifie) page.nombre_compile(-1);
  // This must be read before page.texte(texte) overwrites the slot.
  std::string ancien = page.texte();
  const std::string texte = t.texte.substr(0, page_litterale::longueur_texte_max);
  page.texte(texte);
  page.nombre_lignes(static_cast<int16_t>(t.nombre_lignes));
  // The stored length is that of the cut text, not of t.texte.
  page.longueur_texte(static_cast<int16_t>(texte.size()));
  page.debut_selection(static_cast<int16_t>(t.debut_selection));
  page.fin_selection(static_cast<int16_t>(t.fin_selection));
  page.premiere_ligne(static_cast<int16_t>(t.premiere_ligne));
  // One empty line is an empty program; any character or a second line is text.
  page.code(texte.empty() ? LIGNE_FIN : LIGNE_LITTERALE);
  return ancien;
}

std::string texte_position(int ligne_caret, int nombre_lignes, int longueur, std::string_view modele) {
  const std::string valeurs[3] = {std::to_string(ligne_caret + 1), std::to_string(nombre_lignes),
                                  std::to_string(longueur)};
  std::string texte;
  for (size_t i = 0; i < modele.size(); ++i) {
    // Only %1 to %3 are replaced; "%4", "%%" or a final "%" are copied as written.
    if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '3') {
      texte += valeurs[modele[i + 1] - '1'];
      ++i;
    } else {
      texte += modele[i];
    }
  }
  return texte;
}
