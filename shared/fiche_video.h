#pragma once
// "Tandoril Videos": ten records, one per video viewer.
#include <cstddef>
#include <cstdint>

namespace fiche_video {

constexpr int nombre = 10;
constexpr size_t unites_dossier = 256, unites_fichier = 64;  // UTF-16 units

enum offset : size_t {
  dossier = 0,        // UTF-16[256]
  fichier = 512,      // UTF-16[64]
  etat = 640,         // int32
  commandes = 644,    // int32
  moniteur = 648,     // int32
  mode_position = 652,
  y = 656,
  x = 660,
  largeur = 664,
  hauteur = 668,
  echelle = 672,      // %
  temps = 676,        // tenths of a second
  proprietaire = 680, // int32: instance slot, -1 free
  taille = 684,
};
constexpr size_t taille_zone = nombre * static_cast<size_t>(taille);
static_assert(taille_zone == 6840);

enum etat_video : int32_t {
  en_vie = 0x100, en_lecture = 0x200, a_la_fin = 0x400, commandes_en_attente = 0x800,
  temps_rapporte = 0x1000, place_rapportee = 0x2000, position_rapportee = 0x3000, fermee = 0x4000,
};
enum commande_video : int32_t {
  recharge = 0x01, lecture = 0x02, boucle = 0x04, rembobine = 0x08, cherche = 0x10, replace = 0x20,
  ferme = 0x40, rapporte_position = 0x80,
  // Consumed by the viewer once handled; the others hold while they are set.
  commandes_uniques = recharge | rembobine | cherche | replace | rapporte_position,
};

inline uint8_t* fiche(uint8_t* zone, int n) { return zone + static_cast<size_t>(taille) * n; }

}  // namespace fiche_video
