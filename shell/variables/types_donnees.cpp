/*
 * Maps operand kinds to data-type bits through one table, and maps token codes to masks for the
 * literal compiler.
 */
#include "shell/variables/types_donnees.h"

namespace {

constexpr uint8_t codes[23] = {
    1, 1, 1, 2, 4, 9, 1,                // variable kinds
    0, 0, 15,                           // 7, 8, 9
    1, 2, 2, 4,                         // binary, decimal, hexadecimal, real constants
    255, 255, 255, 255, 255, 255, 255, 255,
    1};

}  // namespace

uint8_t code_type_donnees(int type) {
  // Only kinds 0..22 have entries; kinds 14 to 21 hold 255, which has every bit set.
  if (type < 0 || type >= static_cast<int>(sizeof codes)) return 0;
  return codes[type];
}

int masque_type(int code) {
  // Token codes 0..13 reuse the kind table, codes 50..173 give 20, codes 269..283 give 268, and
  // any other code gives 0.
  if (code >= 0 && code <= 13) return codes[code];
  if (code >= 50 && code <= 173) return 20;
  if (code >= 269 && code <= 283) return 268;
  return 0;
}
