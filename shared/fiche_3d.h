#pragma once
// "Tandoril 3D": ten records, one per 3D viewer, each with its snapshot image.
#include <cstddef>
#include <cstdint>

namespace fiche_3d {

constexpr int nombre = 10;

enum offset : size_t {
  proprietaire = 0,  // int32: instance slot, -1 free
  drapeaux = 4,      // int32
  page = 8,          // int16
  objet = 10,        // int16
  zoom = 12,         // int32, %
  rotation = 16,     // int32: X x 1,000,000 + Y x 1,000 + Z
  lumiere = 20,      // int32 ARGB, -1 white
  largeur = 24,      // int32
  hauteur = 28,      // int32
  pas_ligne = 32,    // int32 bytes per row
  pixels = 36,       // B, G, R, A, rows top to bottom
  taille = 36 + 3 * 1024 * 1024,
};
constexpr size_t taille_image_max = 3145727;  // height x pitch at most this
constexpr size_t taille_zone = nombre * static_cast<size_t>(taille);
static_assert(taille == 3145764);
static_assert(taille_zone == 31457640);

enum drapeau : int32_t {
  vivant = 0x1, cache = 0x2, cliche_demande = 0x4, image_prete = 0x40, vue_changee = 0x80, image_trop_grande = 0x100,
};

inline uint8_t* fiche(uint8_t* zone, int n) { return zone + static_cast<size_t>(taille) * n; }

}  // namespace fiche_3d
