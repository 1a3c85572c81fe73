#pragma once
// One slot of the shared block "Tandoril 3D": a 36-byte header and the snapshot
// that the 3D viewer hands back. The main program and the viewer both map it.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/bytes.h"

struct fiche_3d {
  static constexpr size_t taille = 3145764;
  static constexpr size_t taille_entete = 36;
  static constexpr size_t taille_image = 3145728;
  static constexpr int nombre = 10;
  static constexpr size_t taille_bloc = taille * nombre;  // 31,457,640
  enum champ : size_t {
    PROPRIETAIRE = 0, INDICATEURS = 4, PAGE = 8, OBJET = 10, ZOOM = 12, ROTATION = 16,
    COULEUR_LUMIERE = 20, LARGEUR = 24, HAUTEUR = 28, PAS = 32, IMAGE = 36,
  };
  // Flags.
  static constexpr uint32_t vivant = 0x01, masque = 0x02, demande_image = 0x04, image_prete = 0x40,
                            change_par_utilisateur = 0x80, image_trop_grande = 0x100;

  uint8_t* octets;  // start of the slot inside the mapped block

  static fiche_3d dans(uint8_t* bloc, int n) { return {bloc + taille * static_cast<size_t>(n)}; }

  int32_t proprietaire() const { return platform::get_i32(octets + PROPRIETAIRE); }
  void proprietaire(int32_t v) { platform::put_i32(octets + PROPRIETAIRE, v); }
  // Both programs change the flags word at once: a bit is set or cleared by an
  // atomic read-modify-write, never by writing back a word read earlier, which
  // would lose the other side's bit. Setting 0x40 releases the pixels written
  // before it; reading the flags acquires them. (The word lies 4 bytes into a
  // slot whose size is a multiple of 4, in a page-aligned block.)
  uint32_t indicateurs() const { return mot().load(std::memory_order_acquire); }
  void indicateurs(uint32_t v) { mot().store(v, std::memory_order_release); }
  void pose(uint32_t bits) { mot().fetch_or(bits, std::memory_order_acq_rel); }
  void retire(uint32_t bits) { mot().fetch_and(~bits, std::memory_order_acq_rel); }
  // Every other bit cleared.
  void garde(uint32_t bits) { mot().fetch_and(bits, std::memory_order_acq_rel); }
  int16_t page() const { return platform::get_i16(octets + PAGE); }
  void page(int16_t v) { platform::put_i16(octets + PAGE, v); }
  int16_t objet() const { return platform::get_i16(octets + OBJET); }
  void objet(int16_t v) { platform::put_i16(octets + OBJET, v); }
  int32_t zoom() const { return platform::get_i32(octets + ZOOM); }
  void zoom(int32_t v) { platform::put_i32(octets + ZOOM, v); }
  // X x 1,000,000 + Y x 1,000 + Z
  int32_t rotation() const { return platform::get_i32(octets + ROTATION); }
  void rotation(int32_t v) { platform::put_i32(octets + ROTATION, v); }
  // ARGB, -1 white
  int32_t couleur_lumiere() const { return platform::get_i32(octets + COULEUR_LUMIERE); }
  void couleur_lumiere(int32_t v) { platform::put_i32(octets + COULEUR_LUMIERE, v); }
  int32_t largeur() const { return platform::get_i32(octets + LARGEUR); }
  void largeur(int32_t v) { platform::put_i32(octets + LARGEUR, v); }
  int32_t hauteur() const { return platform::get_i32(octets + HAUTEUR); }
  void hauteur(int32_t v) { platform::put_i32(octets + HAUTEUR, v); }
  int32_t pas() const { return platform::get_i32(octets + PAS); }
  void pas(int32_t v) { platform::put_i32(octets + PAS, v); }
  const uint8_t* image() const { return octets + IMAGE; }
  uint8_t* image() { return octets + IMAGE; }

 private:
  std::atomic_ref<uint32_t> mot() const {
    return std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(octets + INDICATEURS));
  }
};
