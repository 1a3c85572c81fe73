// libFuzzer target of the paste of function blocks: any clipboard bytes are
// either refused whole or pasted onto a page, and the block table stays whole:
// at most 16 blocks, dense, each on a cell of its page with links to cells.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/edition_fonctions.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_defaut.h"

namespace {

std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};

bloc_fonction* table() { return &bloc_fonction_bloc(bloc.get(), 0); }

void ajoute(int16_t type, uint8_t cellule) {
  const int n = compte_blocs(table());
  table()[n].type(type);
  init_bloc_fonction(table()[n], 0, cellule);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  projet().bloc = bloc.get();
  for (int i = 0; i < blocs_max; ++i) table()[i] = {};
  // A page with a few blocks and a sub-page; the first byte picks the target cell.
  ajoute(100, 4);
  ajoute(300, 9);
  int n = 2;
  ajoute(bloc_fonction::type_sous_page, 14);
  cree_sous_page(table(), n, 0);
  edition_fonctions e;
  e.geometrie = geometrie_de_vue(700, 510);
  const uint8_t cible = size > 0 ? data[0] : 0;
  e.selection = {cible % 6, cible % 6, (cible / 6) % 4, (cible / 6) % 4};
  const std::span<const uint8_t> octets = size > 0 ? std::span<const uint8_t>(data + 1, size - 1) : std::span<const uint8_t>();
  colle_blocs(e, table(), octets);

  const int total = compte_blocs(table());
  if (total > blocs_max || total < 5) std::abort();
  for (int i = 0; i < total; ++i) {
    const bloc_fonction& b = table()[i];
    if (b.type() < 100) std::abort();
    if (b.cellule() > bloc_fonction::cellule_page_out) std::abort();
    for (int p = 0; p < bloc_fonction::nombre_ports; ++p)
      if (b.lien(p) != bloc_fonction::port_libre && (b.lien(p) < 0 || b.lien(p) > bloc_fonction::cellule_page_out))
        std::abort();
  }
  return 0;
}
