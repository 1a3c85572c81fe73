/*
 * Lays out the project header as 136 raw bytes and gives each field a getter and a setter at a
 * fixed offset. Integers go through the platform get_/put_ helpers, and the text fields go through
 * get_text/put_text with their fixed widths. entete() views those bytes in place inside the
 * project block. The size and alignment asserts let the struct be laid over any byte address. No
 * setter checks the ranges noted beside the fields; that is left to the caller.
 */
#pragma once
// The 136-byte project header at the start of the block and of the .SIM file.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "enregistrements/bloc_projet.h"

struct entete_projet {
  static constexpr size_t taille = 136;
  enum champ : size_t {
    TEXTE_VERSION = 0,        // char[15]
    VERSION_MAJEURE = 15,     // int16
    VERSION_MINEURE = 17,     // int16
    // The accessor returns the whole byte: to tell developer (7) from training (8), a caller masks
    // with 0x1F, and tests 0x20 on its own for supervisor.
    MODE_MARCHE = 19,         // low five bits 7 developer, 8 training; 0x20 supervisor
    OCTET_VERROU = 20,
    PRIORITE = 21,            // int16 1..6
    LANGUE_CREATION = 25,     // char[4]
    LANGUE_RUN = 29,          // char[4]
    CODE_VERROU = 33,         // byte[6]
    POLICE_OBJETS = 39,       // int16 font word of new objects
    LIMITES_ECRAN = 41,
    PERIODE_SAUVEGARDE = 42,  // minutes 0..5
    ADRESSE_IP = 43,
    HEXA_ES = 44,
    INVERSE_CLIC = 45,
    PERIODE = 46,             // int16 ms 1..999
    ANIMATIONS = 48,
    PARTAGE = 49,
    LARGEUR_CREATION = 50,    // int16
    HAUTEUR_CREATION = 52,    // int16
    // For example, 0x0103 means initialisation yes (low byte 3) with the Dat2Prj bit (0x100,
    // bit_dat2prj) set.
    INITIALISATION = 54,      // int16: low byte 3 yes, 2 no; 0x100 Dat2Prj
    HORODATAGE = 56,          // int16 0..2
    SCENARIO = 58,            // int16 4..6
    ZONE_ANCIENNE = 60,       // 10 bytes, zero in version 12
    // Only when this word equals couleurs_perso_valides (16) are the sixteen COULEURS_PERSO words
    // meant to be read as colours.
    COULEURS_VALIDES = 70,    // int16, 16 when the custom colours are valid
    COULEURS_PERSO = 72,      // int32[16]
  };
  // Fixed widths passed to get_text/put_text; the text fields lie back to back, for example
  // LANGUE_CREATION 25..28 and LANGUE_RUN 29..32.
  static constexpr size_t taille_texte_version = 15;
  static constexpr size_t taille_langue = 4;
  static constexpr size_t taille_code_verrou = 6;
  static constexpr int16_t couleurs_perso_valides = 16;
  static constexpr int16_t bit_dat2prj = 0x100;
  // The cycle period's range in ms.
  static constexpr int16_t periode_min = 1, periode_max = 999;

  // No initializer: an entete_projet obtained through entete() shows whatever bytes the block
  // already holds.
  uint8_t octets[taille];

  std::string texte_version() const { return platform::get_text(octets + TEXTE_VERSION, taille_texte_version); }
  void texte_version(std::string_view t) { platform::put_text(octets + TEXTE_VERSION, taille_texte_version, t); }
  int16_t version_majeure() const { return platform::get_i16(octets + VERSION_MAJEURE); }
  void version_majeure(int16_t v) { platform::put_i16(octets + VERSION_MAJEURE, v); }
  int16_t version_mineure() const { return platform::get_i16(octets + VERSION_MINEURE); }
  void version_mineure(int16_t v) { platform::put_i16(octets + VERSION_MINEURE, v); }
  uint8_t mode_marche() const { return octets[MODE_MARCHE]; }
  void mode_marche(uint8_t v) { octets[MODE_MARCHE] = v; }
  uint8_t octet_verrou() const { return octets[OCTET_VERROU]; }
  void octet_verrou(uint8_t v) { octets[OCTET_VERROU] = v; }
  int16_t priorite() const { return platform::get_i16(octets + PRIORITE); }
  void priorite(int16_t v) { platform::put_i16(octets + PRIORITE, v); }
  std::string langue_creation() const { return platform::get_text(octets + LANGUE_CREATION, taille_langue); }
  void langue_creation(std::string_view t) { platform::put_text(octets + LANGUE_CREATION, taille_langue, t); }
  std::string langue_run() const { return platform::get_text(octets + LANGUE_RUN, taille_langue); }
  void langue_run(std::string_view t) { platform::put_text(octets + LANGUE_RUN, taille_langue, t); }
  // Returns a bare pointer with no length; callers must stay within taille_code_verrou (6) bytes,
  // that is offsets 33..38.
  uint8_t* code_verrou() { return octets + CODE_VERROU; }
  const uint8_t* code_verrou() const { return octets + CODE_VERROU; }
  int16_t police_objets() const { return platform::get_i16(octets + POLICE_OBJETS); }
  void police_objets(int16_t v) { platform::put_i16(octets + POLICE_OBJETS, v); }
  uint8_t limites_ecran() const { return octets[LIMITES_ECRAN]; }
  void limites_ecran(uint8_t v) { octets[LIMITES_ECRAN] = v; }
  uint8_t periode_sauvegarde() const { return octets[PERIODE_SAUVEGARDE]; }
  void periode_sauvegarde(uint8_t v) { octets[PERIODE_SAUVEGARDE] = v; }
  uint8_t adresse_ip() const { return octets[ADRESSE_IP]; }
  void adresse_ip(uint8_t v) { octets[ADRESSE_IP] = v; }
  uint8_t hexa_es() const { return octets[HEXA_ES]; }
  void hexa_es(uint8_t v) { octets[HEXA_ES] = v; }
  uint8_t inverse_clic() const { return octets[INVERSE_CLIC]; }
  void inverse_clic(uint8_t v) { octets[INVERSE_CLIC] = v; }
  int16_t periode() const { return platform::get_i16(octets + PERIODE); }
  void periode(int16_t v) { platform::put_i16(octets + PERIODE, v); }
  uint8_t animations() const { return octets[ANIMATIONS]; }
  void animations(uint8_t v) { octets[ANIMATIONS] = v; }
  uint8_t partage() const { return octets[PARTAGE]; }
  void partage(uint8_t v) { octets[PARTAGE] = v; }
  int16_t largeur_creation() const { return platform::get_i16(octets + LARGEUR_CREATION); }
  void largeur_creation(int16_t v) { platform::put_i16(octets + LARGEUR_CREATION, v); }
  int16_t hauteur_creation() const { return platform::get_i16(octets + HAUTEUR_CREATION); }
  void hauteur_creation(int16_t v) { platform::put_i16(octets + HAUTEUR_CREATION, v); }
  int16_t initialisation() const { return platform::get_i16(octets + INITIALISATION); }
  void initialisation(int16_t v) { platform::put_i16(octets + INITIALISATION, v); }
  int16_t horodatage() const { return platform::get_i16(octets + HORODATAGE); }
  void horodatage(int16_t v) { platform::put_i16(octets + HORODATAGE, v); }
  int16_t scenario() const { return platform::get_i16(octets + SCENARIO); }
  void scenario(int16_t v) { platform::put_i16(octets + SCENARIO, v); }
  int16_t couleurs_valides() const { return platform::get_i16(octets + COULEURS_VALIDES); }
  void couleurs_valides(int16_t v) { platform::put_i16(octets + COULEURS_VALIDES, v); }
  // The index is not checked. i must lie in 0..15: i = 15 gives offset 72 + 60 = 132, whose four
  // bytes end at 135, the header's last byte.
  uint32_t couleur_perso(int i) const { return platform::get_u32(octets + COULEURS_PERSO + 4 * i); }
  void couleur_perso(int i, uint32_t v) { platform::put_u32(octets + COULEURS_PERSO + 4 * i, v); }
};
static_assert(sizeof(entete_projet) == entete_projet::taille);
static_assert(alignof(entete_projet) == 1);
// Keeps this struct the same size as the header slot defined in the project block's layout.
static_assert(entete_projet::taille == taille_entete);

// Reinterprets the block bytes at offset_entete in place, so every setter writes straight into the
// block. This is valid because alignment is 1.
inline entete_projet& entete(uint8_t* bloc) { return *reinterpret_cast<entete_projet*>(bloc + offset_entete); }
