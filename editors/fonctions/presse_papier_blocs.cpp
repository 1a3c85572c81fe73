/*
 * Turns clipboard bytes into function-block records and checks them whole. The length comes first,
 * then each record's type, cell and port links in order. It stops at the first fault and gives a
 * translated reason.
 */
#include "editors/fonctions/presse_papier_blocs.h"

#include <cstdio>
#include <cstring>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/textes_fonctions.h"

std::optional<std::vector<bloc_fonction>> lit_blocs(std::span<const uint8_t> octets, std::string& raison) {
  char t[160];
  const size_t n = octets.size() / bloc_fonction::taille;
  // The length must be an exact multiple of the record size and give 1 to blocs_max records, so an
  // empty buffer (n of 0) is refused.
  if (octets.size() % bloc_fonction::taille != 0 || n < 1 || n > static_cast<size_t>(blocs_max)) {
    std::snprintf(t, sizeof t, tr_fct("%zu bytes are not 1 to 16 blocks of 238 bytes").c_str(), octets.size());
    raison = t;
    return std::nullopt;
  }
  std::vector<bloc_fonction> blocs(n);
  for (size_t i = 0; i < n; ++i) {
    bloc_fonction& b = blocs[i];
    // Records are taken byte for byte; nothing is converted.
    std::memcpy(b.octets, octets.data() + i * bloc_fonction::taille, bloc_fonction::taille);
    const int numero = static_cast<int>(i) + 1;
    // A page's PAGE OUT goes with a copy whose frame reaches its column; a
    // connector stands only in its own cell.
    const bool connecteur = (b.type() == bloc_fonction::type_page_out && b.cellule() == bloc_fonction::cellule_page_out) ||
                            (b.type() == bloc_fonction::type_page_in && b.cellule() == bloc_fonction::cellule_page_in);
    // Connectors pass even though type_catalogue does not list them, as long as each sits in its
    // own reserved cell.
    if (!type_catalogue(b.type()) && !connecteur) {
      std::snprintf(t, sizeof t, tr_fct("block %d: unknown type %d").c_str(), numero, b.type());
      raison = t;
      return std::nullopt;
    }
    if (b.cellule() > bloc_fonction::cellule_page_out) {
      std::snprintf(t, sizeof t, tr_fct("block %d: cell %d").c_str(), numero, b.cellule());
      raison = t;
      return std::nullopt;
    }
    for (int p = 0; p < bloc_fonction::nombre_ports; ++p) {
      const int lien = b.lien(p);
      if (lien == bloc_fonction::port_libre) continue;
      // A linked port must point at a cell no higher than the PAGE OUT cell and a far port below
      // nombre_ports. The reason is formatted into 160 bytes, so a longer translation is cut.
      if (lien < 0 || lien > bloc_fonction::cellule_page_out || b.port_lie(p) >= bloc_fonction::nombre_ports) {
        std::snprintf(t, sizeof t, tr_fct("block %d: link %d to cell %d port %d").c_str(), numero, p, lien,
                      b.port_lie(p));
        raison = t;
        return std::nullopt;
      }
    }
  }
  // On success raison is left as it was.
  return blocs;
}
