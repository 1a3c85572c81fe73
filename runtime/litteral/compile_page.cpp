#include "runtime/litteral/compile_page.h"

#include "enregistrements/page_litterale.h"
#include "runtime/litteral/tampon_memoire.h"
#include "runtime/litteral/compile_litteral.h"
#include "shell/projet/projet_ouvert.h"

int compile_page_litterale(int page) {
  if (projet().bloc == nullptr || page < 0 || page >= nombre_programmes) return 0;
  page_litterale& slot = page_litterale_bloc(projet().bloc, page);
  if (slot.code() != LIGNE_LITTERALE) return 0;  // an instruction list is no text
  tampon_memoire tampon(slot.texte(), page, page_litterale::longueur_texte_max);
  const int resultat = compile_litteral(tampon, VALIDATION);
  slot.texte(tampon.texte());
  slot.longueur_texte(static_cast<int16_t>(tampon.texte().size()));
  slot.nombre_lignes(static_cast<int16_t>(tampon.nombre_lignes()));
  return resultat;
}
