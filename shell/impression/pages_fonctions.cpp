/*
 * Builds the list of function-block pages from a raw block table. The main page always comes
 * first, at level 0, and each distinct level of a Sub Page block follows in the order it is met in
 * the table. Each entry's path is built by climbing from a level to the Sub Page block that owns
 * it, then on to the block owning that block's page, joining the labels with "->".
 */
#include "shell/impression/pages_fonctions.h"

#include <algorithm>

#include "enregistrements/bloc_fonction.h"

namespace {

const bloc_fonction& bloc_lu(const uint8_t* bloc, int i) {
  return *reinterpret_cast<const bloc_fonction*>(bloc + offset_blocs_fonction + taille_bloc_fonction * i);
}

// A block's level packs its page and cell: page 2, cell 5 gives 2*32+5 = 69.
int32_t niveau_de(const bloc_fonction& b) { return int32_t{b.page()} * 32 + b.cellule(); }

// The path of a level from the Sub Page blocks above it. Levels nest at most
// three deep; a damaged table that loops stops there.
std::string chemin_de(const uint8_t* bloc, int nombre, int32_t niveau, int profondeur = 0) {
  if (niveau == 0 || profondeur > 3) return "Main";
  for (int i = 0; i < nombre; ++i) {
    const bloc_fonction& b = bloc_lu(bloc, i);
    // The owning block is the Sub Page block whose own level equals the one sought; the next call
    // climbs from that block's page.
    if (b.type() == bloc_fonction::type_sous_page && niveau_de(b) == niveau)
      return chemin_de(bloc, nombre, b.page(), profondeur + 1) + "->" + b.libelle();
  }
  // A level that no Sub Page block owns ends the path at "Main".
  return "Main";
}

}  // namespace

std::vector<page_fonctions> pages_fonctions(const uint8_t* bloc, int nombre) {
  std::vector<page_fonctions> pages{{"Main", 0}};
  // A null table still yields the main page alone.
  if (!bloc) return pages;
  // A negative count gives an empty scan, and a count beyond the table is capped at
  // nombre_blocs_fonction; chemin_de then scans only this clamped range.
  nombre = std::clamp(nombre, 0, nombre_blocs_fonction);
  for (int i = 0; i < nombre; ++i) {
    const bloc_fonction& b = bloc_lu(bloc, i);
    if (b.type() != bloc_fonction::type_sous_page) continue;
    const int32_t niveau = niveau_de(b);
    // Levels already listed are skipped, so several Sub Page blocks with one level give a single
    // entry, the first one met.
    if (std::any_of(pages.begin(), pages.end(), [&](const page_fonctions& p) { return p.niveau == niveau; })) continue;
    pages.push_back({chemin_de(bloc, nombre, niveau), niveau});
  }
  return pages;
}
