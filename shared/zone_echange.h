#pragma once
// "Tandoril Exchange": the instance registry of the (at most three) running main
// programs and the variable tables they share.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bytes.h"
#include "shared/mots_partages.h"

namespace zone_echange {

constexpr int nombre_slots = 3;
constexpr size_t taille_fichier = 256, taille_dossier = 512;
constexpr size_t taille_tables = 7 * 1408;

enum offset : size_t {
  nombre_instances = 0,  // int16
  nombre_run = 2,        // int16
  mots_instance = 4,     // int16[3]
  fichiers = 10,         // char[3][256], empty = free slot
  fenetres = 778,        // int32[3]: the owner's process id
  tables = 790,          // 7 kinds x 32 fiche_variable
  dernier_slot = 10646,  // int16
  synchro = 10648,       // int16[3]
  dossiers = 10654,      // char[3][512]
  taille = 12190,
};
static_assert(fichiers + nombre_slots * taille_fichier == fenetres);
static_assert(fenetres + nombre_slots * 4 == tables);
static_assert(tables + taille_tables == dernier_slot);
static_assert(synchro + nombre_slots * 2 == dossiers);
static_assert(dossiers + nombre_slots * taille_dossier == taille);

// Bits of mot_instance. The request bits (0x100 and up) stand in for the window
// messages one instance sends another; the owner's one-second timer serves them.
enum bit_instance : int16_t {
  role_maitre = 1, role_esclave = 3, masque_role = 3,
  arret_externe = 0x08, test_plantage = 0x10, en_run = 0x40,
  demande_premier_plan = 0x100, demande_reduction = 0x200, demande_masquage = 0x400, demande_fermeture = 0x800,
  demande_agrandissement = 0x1000, masque_demandes = 0x1F00,
};

inline bool slot_valide(int s) { return s >= 0 && s < nombre_slots; }

// Accessors over a mapped block; the slot is checked by the caller.
inline int16_t instances(const uint8_t* z) { return platform::get_i16(z + nombre_instances); }
inline void instances(uint8_t* z, int16_t n) { platform::put_i16(z + nombre_instances, n); }
// An instance word is read and written whole: its owner's run thread reads it
// each cycle while another program sets a request or the external-stop bit.
inline int16_t mot(const uint8_t* z, int s) {
  return mot_partage_16(const_cast<uint8_t*>(z) + mots_instance + 2 * s).load();
}
inline void mot(uint8_t* z, int s, int16_t v) { mot_partage_16(z + mots_instance + 2 * s).store(v); }
inline std::string fichier(const uint8_t* z, int s) { return platform::get_text(z + fichiers + taille_fichier * s, taille_fichier); }
inline void fichier(uint8_t* z, int s, const std::string& t) { platform::put_text(z + fichiers + taille_fichier * s, taille_fichier, t); }
inline std::string dossier(const uint8_t* z, int s) { return platform::get_text(z + dossiers + taille_dossier * s, taille_dossier); }
inline void dossier(uint8_t* z, int s, const std::string& t) { platform::put_text(z + dossiers + taille_dossier * s, taille_dossier, t); }
inline int32_t processus(const uint8_t* z, int s) { return platform::get_i32(z + fenetres + 4 * s); }
inline void processus(uint8_t* z, int s, int32_t pid) { platform::put_i32(z + fenetres + 4 * s, pid); }
inline int16_t synchro_slot(const uint8_t* z, int s) { return platform::get_i16(z + synchro + 2 * s); }
inline void synchro_slot(uint8_t* z, int s, int16_t v) { platform::put_i16(z + synchro + 2 * s, v); }
inline uint8_t* table_partagee(uint8_t* z, int type) { return z + tables + 1408 * static_cast<size_t>(type); }

}  // namespace zone_echange
