/*
 * Builds and checks the private clipboard block of objects. bloc_cf_objets writes the entries back
 * to back and may add a terminator. objets_cf_objets reads the entries in turn and checks each
 * one. It stops at a terminator, which must be the last entry. It rejects the whole block on any
 * failure. Before the objects are returned, the font word of images, animated pictures and 3D
 * objects is reset.
 */
#include "synoptic/edition/presse_papier_objets.h"

#include <algorithm>
#include <cstring>

#include "enregistrements/types_objets.h"

namespace {

constexpr size_t entrees_max = objets_par_page;

// The kinds an object's operand holds: variables, constants, keywords, and 128
// and above for an unused one.
bool operande_valide(const operande& o) {
  const int t = o.type();
  // For operand kinds up to 6, the value is an index that must fit in 5 bits (0..31).
  if (t <= 6) return (o.valeur() & ~31) == 0;
  return (t >= K_CONST_BIN && t <= K_CONST_REEL) || t >= K_MOT_CLE_PREMIER;
}

bool entree_objet(const objet_ima_dyn& c) {
  const int16_t t = c.type_objet();
  return (t >= objet_graphique::type_cadre_groupe && t <= 1600) || t == objet_graphique::type_reserve;
}

bool objet_valide(const objet_ima_dyn& c) {
  if (c.type_objet() == objet_graphique::type_cache) return false;
  if (c.groupe() < 0 || c.groupe() > 127) return false;
  bool termine = false;
  for (size_t u = 0; u < objet_graphique::unites_libelle && !termine; ++u)
    termine = platform::get_u16(c.octets + objet_graphique::LIBELLE + 2 * u) == 0;
  if (!termine) return false;
  for (int k = 0; k < objet_graphique::nombre_variables; ++k)
    if (!operande_valide(c.variable(k))) return false;
  return true;
}

}  // namespace

std::vector<uint8_t> bloc_cf_objets(std::span<const objet_ima_dyn> entrees, int page) {
  const size_t n = std::min(entrees.size(), entrees_max);
  std::vector<uint8_t> bloc;
  bloc.reserve((n + 1) * objet_ima_dyn::taille);
  for (size_t k = 0; k < n; ++k) bloc.insert(bloc.end(), entrees[k].octets, entrees[k].octets + objet_ima_dyn::taille);
  // A block already holding entrees_max - 1 or more objects gets no terminator, so on reading
  // page_source stays -1.
  if (n < entrees_max - 1) {
    objet_ima_dyn fin{};
    fin.type_objet(type_terminateur);
    fin.groupe(static_cast<int16_t>(page));
    bloc.insert(bloc.end(), fin.octets, fin.octets + objet_ima_dyn::taille);
  }
  return bloc;
}

std::optional<objets_colles> objets_cf_objets(std::span<const uint8_t> bloc) {
  if (bloc.empty() || bloc.size() % objet_ima_dyn::taille != 0) return std::nullopt;
  const size_t nombre = bloc.size() / objet_ima_dyn::taille;
  // The block may hold a full page of objects but no more.
  if (nombre > entrees_max) return std::nullopt;
  objets_colles r;
  for (size_t k = 0; k < nombre; ++k) {
    objet_ima_dyn c;
    std::memcpy(c.octets, bloc.data() + k * objet_ima_dyn::taille, objet_ima_dyn::taille);
    if (!entree_objet(c)) {
      // Only a terminator naming a page may follow the objects, and nothing after it.
      if (c.type_objet() != type_terminateur || c.groupe() < 0 || c.groupe() >= nombre_pages_synoptique ||
          k + 1 != nombre)
        return std::nullopt;
      r.page_source = c.groupe();
      break;
    }
    if (!objet_valide(c)) return std::nullopt;
    // Cache and 3D slot numbers belong to the instance that copied them.
    if (c.type_objet() == OBJ_IMAGE || c.type_objet() == OBJ_GIF || c.type_objet() == objet_graphique::type_obj3d)
      c.police(-1);
    r.objets.push_back(c);
  }
  return r;
}
