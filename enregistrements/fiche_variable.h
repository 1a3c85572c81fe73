/*
 * Maps one 44-byte variable record onto raw bytes: a format byte, three int32 values (initial,
 * current, previous), a 30-byte symbol and a forcing byte. The project block keeps one table of 32
 * such records for each of the seven variable kinds.
 */
#pragma once
// One variable of the project, 44 bytes, 32 per kind in the project block.
#include <cstdint>
#include <string>

#include "platform/bytes.h"

// The values 0..6 index the per-kind tables, so nombre_types_var must keep matching the number of
// enumerators.
enum type_var : int { ENTREE, SORTIE, BIT, ENTIER, REEL, ETAPE, TRANSITION };
constexpr int nombre_types_var = 7;
constexpr int variables_par_type = 32;

struct fiche_variable {
  static constexpr size_t taille = 44;
  enum champ : size_t { FORMAT = 0, INITIALE = 1, COURANTE = 5, PRECEDENTE = 9, SYMBOLE = 13, FORCAGE = 43 };
  // The symbol fills bytes 13..42, which ends right before FORCAGE at 43; one byte of the 30 is
  // kept for the terminator.
  static constexpr size_t taille_symbole = 30;  // at most 29 characters

  uint8_t octets[taille];

  uint8_t format() const { return octets[FORMAT]; }
  void format(uint8_t v) { octets[FORMAT] = v; }
  int32_t initiale() const { return platform::get_i32(octets + INITIALE); }
  void initiale(int32_t v) { platform::put_i32(octets + INITIALE, v); }
  int32_t courante() const { return platform::get_i32(octets + COURANTE); }
  void courante(int32_t v) { platform::put_i32(octets + COURANTE, v); }
  int32_t precedente() const { return platform::get_i32(octets + PRECEDENTE); }
  void precedente(int32_t v) { platform::put_i32(octets + PRECEDENTE, v); }
  std::string symbole() const { return platform::get_text(octets + SYMBOLE, taille_symbole); }
  void symbole(std::string_view s) { platform::put_text(octets + SYMBOLE, taille_symbole, s); }
  uint8_t forcage() const { return octets[FORCAGE]; }
  void forcage(uint8_t v) { octets[FORCAGE] = v; }
};
static_assert(sizeof(fiche_variable) == 44);
static_assert(alignof(fiche_variable) == 1);

// Size of one kind's table: 32 records.
constexpr size_t taille_table_variables = variables_par_type * fiche_variable::taille;
// 32 records × 44 bytes = 1408.
static_assert(taille_table_variables == 1408);
