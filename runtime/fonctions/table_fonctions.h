#pragma once
// The built-in operators and functions of both program languages, reached by
// their keyword code (50 to 173) through one dispatch table.
#include <cstdint>

// Operation types: the caller sets one before a call; a built-in reads it to
// choose its branch and may overwrite it with 1 to declare a boolean result.
enum : int32_t { TYPE_BOOLEEN = 1, TYPE_ENTIER = 2, TYPE_REEL = 4 };

// a and b hold a signed integer or the bits of a 32-bit real, as *type says.
using fonction_integree = void (*)(int32_t a, int32_t b, int32_t* type);

constexpr int nombre_codes_fonctions = 174;
extern fonction_integree table_fonctions[nombre_codes_fonctions];

// The accumulator that carries every result. Callers clear it before a call
// (Bcd and Bin add into it; comparisons write only its lowest byte). One per
// thread, like the error code: the block evaluator also runs in the GUI thread.
extern constinit thread_local int32_t accu_calcul;

// Empties the table and fills the codes of the built-ins.
void table_fonctions_init();

// Clears the accumulator, calls the built-in of the code and leaves the result in
// accu_calcul; false when the code has no entry (the caller handles it).
bool appelle_fonction(int code, int32_t a, int32_t b, int32_t* type);

// Square root of a² + b² computed in double precision.
float fonction_hypot(float a, float b);
