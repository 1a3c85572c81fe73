/*
 * Describes the byte records of an HVS day file. entete_hvs gives the start time, thresholds,
 * display options and the counts. nombre_voies voie_hvs records follow it, and then 10-byte
 * enreg_hvs samples, which refer to a channel by its byte index. debut_enregistrements turns a
 * channel count into the file offset of the first sample. Each struct is a byte array with
 * alignment 1, so it can be read or written straight from the file.
 */
#pragma once
// The day file NAME_YYYY-MM-DD.HVS: a 34-byte header, the 40-byte channels, then
// 10-byte records until the end of the file. Little-endian, no padding.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"

constexpr int max_voies_hvs = 100;
constexpr int taille_anneau_hvs = 10000;
constexpr int32_t seuil_bas_defaut = -1000000000;
constexpr int32_t seuil_haut_defaut = 1000000000;

// The local date and time of the Windows SYSTEMTIME record (eight 16-bit fields).
struct date_heure {
  uint16_t annee = 0, mois = 0, jour_semaine = 0, jour = 0;
  uint16_t heure = 0, minute = 0, seconde = 0, milliemes = 0;

  static constexpr size_t taille = 16;
  void lit(const uint8_t* p);
  void ecrit(uint8_t* p) const;
  // The uint16 fields are multiplied by unsigned constants, so the arithmetic is unsigned. For
  // 13:45:30.250 the result is 46800000 + 2700000 + 30000 + 250 = 49530250. The largest value,
  // 86399999, fits in 32 bits.
  uint32_t ms_du_jour() const { return heure * 3600000u + minute * 60000u + seconde * 1000u + milliemes; }
};

struct entete_hvs {
  static constexpr size_t taille = 34;
  enum champ : size_t {
    // EXTREMAS through BARRE_HORIZONTALE are single-byte options, read and written through
    // option(). The DEBUT date takes bytes 0..15.
    DEBUT = 0, SEUIL_BAS = 16, SEUIL_HAUT = 20, EXTREMAS = 24, INFLEXIONS = 25,
    BARRE_VERTICALE = 26, BARRE_HORIZONTALE = 27, NOMBRE_ENREGISTREMENTS = 28, NOMBRE_VOIES = 32
  };

  uint8_t octets[taille] = {};

  date_heure debut() const { date_heure d; d.lit(octets + DEBUT); return d; }
  void debut(const date_heure& d) { d.ecrit(octets + DEBUT); }
  int32_t seuil_bas() const { return platform::get_i32(octets + SEUIL_BAS); }
  void seuil_bas(int32_t v) { platform::put_i32(octets + SEUIL_BAS, v); }
  int32_t seuil_haut() const { return platform::get_i32(octets + SEUIL_HAUT); }
  void seuil_haut(int32_t v) { platform::put_i32(octets + SEUIL_HAUT, v); }
  // Reads one byte at any champ value. Only the four one-byte option fields give a meaningful
  // result; the others are multibyte.
  uint8_t option(champ c) const { return octets[c]; }
  void option(champ c, uint8_t v) { octets[c] = v; }
  int32_t nombre_enregistrements() const { return platform::get_i32(octets + NOMBRE_ENREGISTREMENTS); }
  void nombre_enregistrements(int32_t v) { platform::put_i32(octets + NOMBRE_ENREGISTREMENTS, v); }
  // The file offset of the samples depends on this count, so it must match the number of voie_hvs
  // records actually written.
  uint16_t nombre_voies() const { return platform::get_u16(octets + NOMBRE_VOIES); }
  void nombre_voies(uint16_t v) { platform::put_u16(octets + NOMBRE_VOIES, v); }
};
static_assert(sizeof(entete_hvs) == entete_hvs::taille);

struct voie_hvs {
  static constexpr size_t taille = 40;
  static constexpr size_t taille_symbole = 30;  // at most 29 characters
  // COULEUR is a COLORREF-style word, and ECHELLE a 32-bit float at 36..39 that closes the 40
  // bytes.
  enum champ : size_t { SYMBOLE = 0, COULEUR = 30, VISIBLE = 34, REEL = 35, ECHELLE = 36 };

  uint8_t octets[taille] = {};

  std::string symbole() const { return platform::get_text(octets + SYMBOLE, taille_symbole); }
  void symbole(std::string_view s) { platform::put_text(octets + SYMBOLE, taille_symbole, s); }
  uint32_t couleur() const { return platform::get_u32(octets + COULEUR); }
  void couleur(uint32_t v) { platform::put_u32(octets + COULEUR, v); }
  uint8_t visible() const { return octets[VISIBLE]; }
  void visible(uint8_t v) { octets[VISIBLE] = v; }
  uint8_t reel() const { return octets[REEL]; }
  void reel(uint8_t v) { octets[REEL] = v; }
  float echelle() const { return platform::get_f32(octets + ECHELLE); }
  void echelle(float v) { platform::put_f32(octets + ECHELLE, v); }
};
static_assert(sizeof(voie_hvs) == voie_hvs::taille);

struct enreg_hvs {
  static constexpr size_t taille = 10;
  enum champ : size_t { VOIE = 0, TEMPS = 1, VALEUR = 5, FORCAGE = 9 };

  uint8_t octets[taille] = {};

  // A single byte, so a sample can only name a channel 0..255; max_voies_hvs keeps the count at
  // 100.
  uint8_t voie() const { return octets[VOIE]; }
  void voie(uint8_t v) { octets[VOIE] = v; }
  uint32_t temps() const { return platform::get_u32(octets + TEMPS); }
  void temps(uint32_t v) { platform::put_u32(octets + TEMPS, v); }
  // The variable's 32 bits: float bits for a real.
  int32_t valeur() const { return platform::get_i32(octets + VALEUR); }
  void valeur(int32_t v) { platform::put_i32(octets + VALEUR, v); }
  uint8_t forcage() const { return octets[FORCAGE]; }
  void forcage(uint8_t v) { octets[FORCAGE] = v; }
};
static_assert(sizeof(enreg_hvs) == enreg_hvs::taille);
// Alignment 1 lets these structs be laid over file buffers at any offset.
static_assert(alignof(enreg_hvs) == 1 && alignof(voie_hvs) == 1 && alignof(entete_hvs) == 1);

// Offset of the first record of a file of n channels.
constexpr int64_t debut_enregistrements(int n) { return static_cast<int64_t>(entete_hvs::taille) + 40 * static_cast<int64_t>(n); }
