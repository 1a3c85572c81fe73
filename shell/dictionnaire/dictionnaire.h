#pragma once
// The translation dictionary saved with the project: the 340-byte record (the
// Unicode editor's name, 20 language codes, the language and word counts) and
// up to 20 languages x 1,000 words of 30 UTF-16 units.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

struct dictionnaire {
  static constexpr int langues_max = 20;
  static constexpr int mots_max = 1000;
  static constexpr size_t unites_mot = 30;  // at most 29 units
  static constexpr size_t taille_mot = 2 * unites_mot;
  static constexpr size_t taille_langue = mots_max * taille_mot;  // 60,000
  static constexpr size_t taille_mots = langues_max * taille_langue;

  // The 340-byte record.
  static constexpr size_t taille_entete = 340;
  enum champ : size_t { EDITEUR_UNICODE = 0, CODES = 256, NOMBRE_LANGUES = 336, NOMBRE_MOTS = 338 };
  static constexpr size_t taille_editeur = 256;
  static constexpr size_t taille_code = 4;

  uint8_t entete[taille_entete] = {};
  std::vector<uint8_t> mots = std::vector<uint8_t>(taille_mots);

  std::string editeur_unicode() const { return platform::get_text(entete + EDITEUR_UNICODE, taille_editeur); }
  void editeur_unicode(std::string_view t) { platform::put_text(entete + EDITEUR_UNICODE, taille_editeur, t); }
  std::string code_langue(int i) const { return platform::get_text(entete + CODES + taille_code * i, taille_code); }
  void code_langue(int i, std::string_view t) { platform::put_text(entete + CODES + taille_code * i, taille_code, t); }
  int16_t nombre_langues() const { return platform::get_i16(entete + NOMBRE_LANGUES); }
  void nombre_langues(int16_t v) { platform::put_i16(entete + NOMBRE_LANGUES, v); }
  int16_t nombre_mots() const { return platform::get_i16(entete + NOMBRE_MOTS); }
  void nombre_mots(int16_t v) { platform::put_i16(entete + NOMBRE_MOTS, v); }

  uint8_t* adresse_mot(int langue, int rang) { return mots.data() + taille_langue * langue + taille_mot * rang; }
  const uint8_t* adresse_mot(int langue, int rang) const {
    return mots.data() + taille_langue * langue + taille_mot * rang;
  }
  std::u16string mot(int langue, int rang) const { return platform::get_text16(adresse_mot(langue, rang), unites_mot); }
  void mot(int langue, int rang, std::u16string_view t) { platform::put_text16(adresse_mot(langue, rang), unites_mot, t); }

  // No language, no word, every code and word empty; the editor's name is kept.
  void vide();
};

// The open project's dictionary.

// Empties the project's dictionary: the current, creation and run-time
// languages become "??"; journal "RAZ Dictionary". The caption is the window's.
void raz_dictionnaire();
