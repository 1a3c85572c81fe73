/*
 * Validates a literal page without its editor by wrapping text in a tampon_memoire, capped at the
 * slot's text length limit, and calling compile_litteral in Validate mode. Both entry points first
 * go through slot_litteral, which returns 0 without compiling when there is no project, the page
 * is out of range, or the slot does not hold literal code.
 */
#include "runtime/litteral/compile_page.h"

#include "enregistrements/page_litterale.h"
#include "runtime/litteral/tampon_memoire.h"
#include "runtime/litteral/compile_litteral.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// The slot of page p when it holds a literal program (an instruction list is no text).
page_litterale* slot_litteral(int page) {
  if (projet().bloc == nullptr || page < 0 || page >= nombre_programmes) return nullptr;
  page_litterale& slot = page_litterale_bloc(projet().bloc, page);
  return slot.code() == LIGNE_LITTERALE ? &slot : nullptr;
}

}  // namespace

int compile_page_litterale(int page) {
  page_litterale* slot = slot_litteral(page);
  if (!slot) return 0;
  tampon_memoire tampon(slot->texte(), page, page_litterale::longueur_texte_max);
  const int resultat = compile_litteral(tampon, VALIDATION);
  // The tidied text, its length and its line count are written back even when the compilation
  // returns 0.
  slot->texte(tampon.texte());
  slot->longueur_texte(static_cast<int16_t>(tampon.texte().size()));
  slot->nombre_lignes(static_cast<int16_t>(tampon.nombre_lignes()));
  return resultat;
}

int compile_texte_litteral(int page, std::string_view texte) {
  if (!slot_litteral(page)) return 0;
  tampon_memoire tampon(texte, page, page_litterale::longueur_texte_max);
  // The text only feeds the compilation: the slot's stored text is left as it was.
  return compile_litteral(tampon, VALIDATION);
}
