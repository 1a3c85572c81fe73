#pragma once
// The exchange settings of the project, 560 bytes: which cards, driver and
// target, how many words go each way and from which variables. Stored and
// edited only; no card or driver is part of the system.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "enregistrements/bloc_projet.h"

struct config_echanges {
  static constexpr size_t taille = 560;
  enum champ : size_t {
    CARTE_BINAIRE = 0,         // word: index in the binary card list
    CARTE_ANALOGIQUE = 2,      // word: index in the analog card list
    FORMAT_ANALOGIQUE = 4,     // word: index in the card's format list
    PILOTE = 6,                // word: index in the driver list
    CIBLE = 8,                 // word: index in the driver's target list
    PORT = 10,                 // word: index in the port list shown
    VITESSE = 12,              // word: index in the speed list
    FORMAT_TRAME = 14,         // word: index in the frame format list
    PERMUTE_EMIS = 16,         // byte: value 1 binary words, value 2 analog words
    PERMUTE_RECUS = 17,        // byte: likewise for the words received
    ESSAIS = 18,               // signed word: retries, or delay before retry (s)
    ENTREES_AUTOMATE = 20,     // word: 16-bit words of PLC inputs
    SORTIES_AUTOMATE = 22,     // word: 16-bit words of PLC outputs
    ADRESSE_CARTE_BINAIRE = 24,  // word: address, or polling period of the USB cards
    ADRESSE_CARTE_ANALOGIQUE = 26,
    ADRESSE_CIBLE = 28,        // word: target address as a number
    PERIODE = 30,              // word: exchange period (ms) or connection timeout (s)
    DELAI = 32,                // word: exchange timeout (ms)
    BINAIRES_EMIS = 34,        // word: binary words sent
    BINAIRES_RECUS = 36,
    MOTS_EMIS = 38,            // word: numeric words sent
    MOTS_RECUS = 40,
    BLOC_EMIS = 42,            // signed word: block, file, DB or card number
    BLOC_RECUS = 44,
    ADRESSE_EMIS = 46,         // word: first PLC address
    ADRESSE_RECUS = 48,
    TYPE_VARIABLE_EMISE = 50,  // signed word: kind (128 none)
    INDEX_VARIABLE_EMISE = 52,
    TYPE_VARIABLE_RECUE = 54,
    INDEX_VARIABLE_RECUE = 56,
    PREMIER_BINAIRE_EMIS = 58,   // byte: 0 from variable 0, 1 from variable 16
    PREMIER_BINAIRE_RECU = 59,
    IP_LOCALE = 60,            // char[25], dotted decimal
    TEXTES_LIBRES = 85,        // 15 x char[25], no setting: kept as read
    TEXTE_CIBLE = 460,         // char[50]: IP address, server or topic name
    TAG_EMIS = 510,            // char[25]
    TAG_RECUS = 535,           // char[25]
  };
  static constexpr size_t taille_texte = 25;
  static constexpr size_t taille_texte_cible = 50;
  static constexpr int nombre_mots = 30;
  static constexpr int16_t aucune_variable = 128;
  static constexpr uint8_t permute_binaires = 1, permute_analogiques = 2;

  uint8_t octets[taille];

  uint16_t mot(size_t champ) const { return platform::get_u16(octets + champ); }
  void mot(size_t champ, uint16_t v) { platform::put_u16(octets + champ, v); }
  int16_t mot_signe(size_t champ) const { return platform::get_i16(octets + champ); }
  void mot_signe(size_t champ, int16_t v) { platform::put_i16(octets + champ, v); }
  uint8_t octet(size_t champ) const { return octets[champ]; }
  void octet(size_t champ, uint8_t v) { octets[champ] = v; }
  // The text fields: IP_LOCALE, TAG_EMIS, TAG_RECUS (25 bytes) and TEXTE_CIBLE (50).
  static constexpr size_t taille_champ_texte(size_t champ) {
    return champ == TEXTE_CIBLE ? taille_texte_cible : taille_texte;
  }
  std::string texte(size_t champ) const { return platform::get_text(octets + champ, taille_champ_texte(champ)); }
  // Writes the field only when its text changes, so that the bytes after the
  // terminator stay as they were read.
  void texte(size_t champ, std::string_view t) {
    if (texte(champ) != t) platform::put_text(octets + champ, taille_champ_texte(champ), t);
  }
};
static_assert(sizeof(config_echanges) == config_echanges::taille);
static_assert(alignof(config_echanges) == 1);
static_assert(config_echanges::taille == taille_config_echanges);
static_assert(config_echanges::IP_LOCALE == 2 * config_echanges::nombre_mots);
static_assert(config_echanges::TEXTE_CIBLE == config_echanges::TEXTES_LIBRES + 15 * config_echanges::taille_texte);
static_assert(config_echanges::TAG_RECUS + config_echanges::taille_texte == config_echanges::taille);

inline config_echanges& echanges(uint8_t* bloc) {
  return *reinterpret_cast<config_echanges*>(bloc + offset_config_echanges);
}
