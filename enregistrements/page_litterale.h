#pragma once
// A program slot holding a literal program: line 0 is a header, the text
// follows from byte 108 of the 1,728-byte slot.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "enregistrements/ligne_programme.h"

struct page_litterale {
  static constexpr size_t taille = taille_programme;  // 1,728
  enum champ : size_t {
    COMMENTAIRE = 0,       // "LITTERAL" marks the slot
    LABEL = 30,            // "END"
    CODE = 35,             // 2 with text, 255 empty
    NOMBRE_LIGNES = 36,
    LONGUEUR_TEXTE = 38,
    DEBUT_SELECTION = 40,
    FIN_SELECTION = 42,
    NOMBRE_COMPILE = 44,   // -1: must be compiled again
    PREMIERE_LIGNE = 46,
    TEXTE = 108,
  };
  static constexpr size_t taille_texte = 1616;       // the text field
  static constexpr size_t longueur_texte_max = 1615; // characters, then a NUL
  static constexpr const char* marque = "LITTERAL";

  uint8_t octets[taille];

  ligne_programme& entete() { return *reinterpret_cast<ligne_programme*>(octets); }
  const ligne_programme& entete() const { return *reinterpret_cast<const ligne_programme*>(octets); }
  uint8_t code() const { return octets[CODE]; }
  void code(uint8_t v) { octets[CODE] = v; }
  int16_t nombre_lignes() const { return platform::get_i16(octets + NOMBRE_LIGNES); }
  void nombre_lignes(int16_t v) { platform::put_i16(octets + NOMBRE_LIGNES, v); }
  int16_t longueur_texte() const { return platform::get_i16(octets + LONGUEUR_TEXTE); }
  void longueur_texte(int16_t v) { platform::put_i16(octets + LONGUEUR_TEXTE, v); }
  int16_t debut_selection() const { return platform::get_i16(octets + DEBUT_SELECTION); }
  void debut_selection(int16_t v) { platform::put_i16(octets + DEBUT_SELECTION, v); }
  int16_t fin_selection() const { return platform::get_i16(octets + FIN_SELECTION); }
  void fin_selection(int16_t v) { platform::put_i16(octets + FIN_SELECTION, v); }
  int16_t nombre_compile() const { return platform::get_i16(octets + NOMBRE_COMPILE); }
  void nombre_compile(int16_t v) { platform::put_i16(octets + NOMBRE_COMPILE, v); }
  int16_t premiere_ligne() const { return platform::get_i16(octets + PREMIERE_LIGNE); }
  void premiere_ligne(int16_t v) { platform::put_i16(octets + PREMIERE_LIGNE, v); }
  // The text stops at its NUL or at the end of the slot, whichever comes first.
  std::string texte() const { return platform::get_text(octets + TEXTE, taille - TEXTE); }
  void texte(std::string_view t) { platform::put_text(octets + TEXTE, taille_texte, t); }
  // The commentary of line 0 contains "LITTERAL", in any case.
  bool est_litteral() const {
    std::string c = entete().commentaire();
    for (char& ch : c) ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
    return c.find(marque) != std::string::npos;
  }
  size_t longueur() const {
    const void* fin = std::memchr(octets + TEXTE, 0, taille - TEXTE);
    return fin ? static_cast<size_t>(static_cast<const uint8_t*>(fin) - (octets + TEXTE)) : taille - TEXTE;
  }
};
static_assert(sizeof(page_litterale) == page_litterale::taille);
static_assert(alignof(page_litterale) == 1);
static_assert(page_litterale::TEXTE + page_litterale::taille_texte <= page_litterale::taille);

inline page_litterale& page_litterale_bloc(uint8_t* bloc, int programme) {
  return *reinterpret_cast<page_litterale*>(adresse_programme(bloc, programme));
}

// Literal slots 1..15 must be compiled again (after a read, or when the
// variables change under them).
inline void litteraux_invalide(uint8_t* bloc) {
  for (int p = 1; p < nombre_programmes; ++p) {
    page_litterale& l = page_litterale_bloc(bloc, p);
    if (l.est_litteral()) l.nombre_compile(-1);
  }
}
