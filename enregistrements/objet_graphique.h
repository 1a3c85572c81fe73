#pragma once
// One stored synoptic object, 155 bytes; 128 slots per page in the project block.
#include <cstdint>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/champs_objet.h"
#include "enregistrements/types_objets.h"

struct objet_graphique : champs_objet<155> {
  static constexpr size_t taille = 155;

  // Type codes with a meaning of their own in the page's list.
  static constexpr int16_t type_vide = OBJ_VIDE, type_cadre_groupe = OBJ_CADRE_GROUPE, type_cache = OBJ_CACHE,
                           type_reserve = OBJ_RESERVE, type_obj3d = OBJ_OBJ3D;

  // A slot is occupied when its type lies in 50..1600 or is the placeholder -2.
  bool occupe() const {
    int16_t t = type_objet();
    return (t >= 50 && t <= 1600) || t == type_reserve;
  }
};
static_assert(sizeof(objet_graphique) == objet_graphique::taille);
static_assert(alignof(objet_graphique) == 1);
static_assert(objet_graphique::taille == taille_objet_graphique);

// Object i (0..127) of synoptic page p (0..15).
inline objet_graphique& objet_bloc(uint8_t* bloc, int page, int objet) {
  return *reinterpret_cast<objet_graphique*>(adresse_objet(bloc, page, objet));
}
