// libFuzzer target of the synoptic objects clipboard block: any bytes are either
// refused whole, leaving the page as it was, or pasted onto a page of the default
// plant; the page then holds at most 128 objects, and the pasted objects copied
// again make a block the check accepts.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "abime_graine.h"
#include "enregistrements/bloc_projet.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/edition/presse_papier_objets.h"
#include "synoptic/edition/presse_papier_page.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/projet_defaut/projet_defaut.h"

namespace {

struct graines {
  std::unique_ptr<uint8_t[]> usine{alloue_bloc_projet()};
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::unique_ptr<etat_page> etat = std::make_unique<etat_page>();
  std::vector<uint8_t> bloc_copie;  // the objects of the plant's two pages, as a copy makes them
  graines() {
    table_fonctions_init();
    dictionnaire dico;
    std::memset(usine.get(), 0, taille_bloc_projet);
    if (!remplit_projet_defaut(usine.get(), dico)) std::abort();
    std::vector<objet_ima_dyn> entrees;
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < compte_objets(usine.get(), p); ++i) {
        objet_ima_dyn c{};
        std::memcpy(c.octets, objet_bloc(usine.get(), p, i).octets, objet_graphique::taille);
        entrees.push_back(c);
      }
    bloc_copie = bloc_cf_objets(entrees, 0);
  }
};

graines& depart() {
  static graines* g = new graines;
  return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  graines& g = depart();
  if (size == 0) return 0;
  // First byte: the page pasted on (bits 0-3), Paste object only (bit 4), the
  // raw block (bit 7) or the plant's objects damaged by patches.
  const uint8_t choix = data[0];
  const std::vector<uint8_t> octets =
      choix & 0x80 ? std::vector<uint8_t>(data + 1, data + size)
                   : abime_graine(g.bloc_copie, data + 1, size - 1, 2, 2 * objet_ima_dyn::taille);

  std::memcpy(g.bloc.get(), g.usine.get(), taille_bloc_projet);
  projet().bloc = g.bloc.get();
  g.etat = std::make_unique<etat_page>();
  etat_page& e = *g.etat;
  e.page = choix & 15;
  const std::optional<objets_colles> objets = objets_cf_objets(octets);
  if (!objets) return 0;
  if (objets->objets.size() > objets_par_page) std::abort();
  reglage_collage r;
  r.sans_variables = (choix & 0x10) != 0;
  const int avant = compte_objets(g.bloc.get(), e.page);
  const resultat_collage fait = colle_objets(e, g.bloc.get(), *objets, r);
  if (fait.issue == issue_collage::trop_d_objets) {
    if (std::memcmp(g.bloc.get(), g.usine.get(), taille_bloc_projet) != 0) std::abort();
    return 0;
  }
  const int apres = compte_objets(g.bloc.get(), e.page);
  if (apres > limite_objets || fait.premier != avant || fait.premier + fait.nombre != apres) std::abort();
  // The pasted objects, copied again, make a block the check accepts.
  const int n = copie_selection(e, g.bloc.get());
  if (n > 0 && !objets_cf_objets(bloc_cf_objets(selection_copiee(e, n), e.page))) std::abort();
  return 0;
}
