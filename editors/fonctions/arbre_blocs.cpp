/*
 * Works on a fixed table of blocs_max function blocks, where an entry counts as a block when its
 * type is above 99. Page ids are read as 5-bit cell groups, and ancestry is tested by comparing
 * those paths as prefixes. The same table is counted, searched per page and cell, and compacted.
 * Sub-page creation adds two entries after the count and advances it.
 */
#include "editors/fonctions/arbre_blocs.h"

#include <cstring>

#include "shell/variables/operandes_defaut.h"

// Reads the four 5-bit groups from bit 15 down to bit 0 and skips zeros. For example id 103 (3*32
// + 7) gives {3, 7}.
std::vector<int> chemin_page(int32_t id) {
  std::vector<int> cellules;
  for (int decalage = 15; decalage >= 0; decalage -= 5) {
    const int c = (id >> decalage) & 31;
    if (c != 0) cellules.push_back(c);
  }
  return cellules;
}

// `ancetre`'s path must be a prefix of `id`'s path: {3} is above {3, 7}, and every page lies under
// the main page, whose path is empty.
bool page_sous(int32_t id, int32_t ancetre) {
  const std::vector<int> a = chemin_page(ancetre), p = chemin_page(id);
  if (p.size() < a.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != p[i]) return false;
  return true;
}

// Returns one past the last entry holding a block, so empty entries before it are still counted.
int compte_blocs(const bloc_fonction* table) {
  for (int i = blocs_max - 1; i >= 0; --i)
    if (table[i].type() > 99) return i + 1;
  return 0;
}

int cherche_bloc_niveau(const bloc_fonction* table, int nombre, int32_t page, int cle) {
  // The loop is bounded by both `nombre` and blocs_max, so a count that is too large cannot read
  // past the table.
  for (int i = 0; i < nombre && i < blocs_max; ++i) {
    const bloc_fonction& b = table[i];
    if (b.type() < 100 || b.page() != page) continue;
    if (cle < cle_bloc_interieur ? b.cellule() == cle
                                 : (b.cellule() != bloc_fonction::cellule_page_in && b.cellule() != bloc_fonction::cellule_page_out))
      return i;
  }
  return -1;
}

bool niveau_libre(int32_t page) {
  return page >= 0 && chemin_page(page).size() < static_cast<size_t>(niveaux_max);
}

bool cree_sous_page(bloc_fonction* table, int& nombre, int32_t page) {
  // Two free entries after index `nombre` are needed, so `nombre` must be at most 13 with 16
  // entries.
  if (nombre < 0 || nombre + 2 >= blocs_max || !niveau_libre(page)) return false;
  const bloc_fonction& sous_page = table[nombre];
  // The sub-page id comes from the page and the cell of the Sub Page block at index `nombre`.
  const auto id = static_cast<int16_t>(id_sous_page(page, sous_page.cellule()));
  const int16_t types[2] = {bloc_fonction::type_page_in, bloc_fonction::type_page_out};
  const uint8_t cellules[2] = {bloc_fonction::cellule_page_in, bloc_fonction::cellule_page_out};
  const char* libelles[2] = {"PAGE IN", "PAGE OUT"};
  for (int k = 0; k < 2; ++k) {
    bloc_fonction& b = table[nombre + 1 + k];
    std::memset(b.octets, 0, sizeof b.octets);
    b.type(types[k]);
    init_bloc_fonction(b, id, cellules[k]);
    b.libelle(libelles[k]);
    b.operande_bloc(0) = sous_page.operande_bloc(0);
  }
  nombre += 2;
  return true;
}

// Keeps the order of the blocks that remain. Because compte_blocs runs after the trailing entries
// are zeroed, the result equals the number of blocks kept.
int compacte_blocs(bloc_fonction* table) {
  int garde = 0;
  for (int i = 0; i < blocs_max; ++i) {
    if (table[i].type() < 100) continue;
    if (garde != i) table[garde] = table[i];
    ++garde;
  }
  for (int i = garde; i < blocs_max; ++i) std::memset(table[i].octets, 0, sizeof table[i].octets);
  return compte_blocs(table);
}
