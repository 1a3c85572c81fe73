/*
 * Views one instruction-list line as raw bytes: a 30-byte comment, a 5-byte label, a line code,
 * ten operands at 36 and a work word at 106. ligne_bloc finds line j of program p inside the
 * project block through adresse_ligne and hands back a reference into the block, so edits write
 * through.
 */
#pragma once
// One instruction-list line, 108 bytes; 16 lines make a program slot.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/operande.h"

// Line codes.
enum code_ligne : uint8_t {
  LIGNE_LIBRE = 0, LIGNE_LITTERALE = 2, LIGNE_COMPTEUR = 10, LIGNE_TEMPO = 20, LIGNE_EQUATION = 30,
  LIGNE_CALCUL = 40, LIGNE_COMMENTAIRE = 50, LIGNE_FIN = 255
};

struct ligne_programme {
  static constexpr size_t taille = 108;
  // The ten operands run from 36 up to MOT_TRAVAIL at 106, which leaves 2 bytes for the work word.
  enum champ : size_t { COMMENTAIRE = 0, LABEL = 30, CODE = 35, OPERANDES = 36, MOT_TRAVAIL = 106 };
  static constexpr size_t taille_commentaire = 30;
  static constexpr size_t taille_label = 5;  // at most 4 characters
  static constexpr int nombre_operandes = 10;

  uint8_t octets[taille];

  std::string commentaire() const { return platform::get_text(octets + COMMENTAIRE, taille_commentaire); }
  void commentaire(std::string_view t) { platform::put_text(octets + COMMENTAIRE, taille_commentaire, t); }
  std::string label() const { return platform::get_text(octets + LABEL, taille_label); }
  void label(std::string_view t) { platform::put_text(octets + LABEL, taille_label, t); }
  uint8_t code() const { return octets[CODE]; }
  void code(uint8_t v) { octets[CODE] = v; }
  // i is not checked; it must stay in 0..nombre_operandes-1 or the result overlaps the work word
  // or the next line.
  operande& operande_ligne(int i) { return *reinterpret_cast<operande*>(octets + OPERANDES + operande::taille * i); }
  const operande& operande_ligne(int i) const {
    return *reinterpret_cast<const operande*>(octets + OPERANDES + operande::taille * i);
  }
  int16_t mot_travail() const { return platform::get_i16(octets + MOT_TRAVAIL); }
  void mot_travail(int16_t v) { platform::put_i16(octets + MOT_TRAVAIL, v); }
};
static_assert(sizeof(ligne_programme) == ligne_programme::taille);
static_assert(alignof(ligne_programme) == 1);
// These asserts tie this record to the line and program sizes defined in the project block's
// layout.
static_assert(ligne_programme::taille == taille_ligne_programme);
static_assert(ligne_programme::taille * lignes_par_programme == taille_programme);

// Line j (0..15) of program p (0..15).
inline ligne_programme& ligne_bloc(uint8_t* bloc, int programme, int ligne) {
  // adresse_ligne supplies the address; the result is a reference into bloc, and alignment 1 makes
  // the cast valid.
  return *reinterpret_cast<ligne_programme*>(adresse_ligne(bloc, programme, ligne));
}
