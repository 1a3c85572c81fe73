#pragma once
// CF_FONCTIONS, the clipboard block of function blocks: n whole `bloc_fonction`
// records one after another (1..16), no header, each keeping the page, cell and
// links it had on its page. Carried under the MIME type of that name.
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "enregistrements/bloc_fonction.h"

inline constexpr const char* nom_format_fonctions = "fonctions";

inline std::vector<uint8_t> octets_blocs(std::span<const bloc_fonction> blocs) {
  std::vector<uint8_t> o(blocs.size() * bloc_fonction::taille);
  for (size_t i = 0; i < blocs.size(); ++i)
    std::memcpy(o.data() + i * bloc_fonction::taille, blocs[i].octets, bloc_fonction::taille);
  return o;
}
