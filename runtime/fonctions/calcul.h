#pragma once
// Conversions between the 32-bit words of the built-ins and their values, and the
// results left in the accumulator.
#include <bit>
#include <cstdint>

#include "runtime/fonctions/table_fonctions.h"
#include "shell/variables/conversion_reel.h"

inline float reel(int32_t bits) { return std::bit_cast<float>(bits); }
inline int32_t bits_reel(float f) { return std::bit_cast<int32_t>(f); }

// The built-ins' name for the one real-to-integer conversion.
inline int32_t tronque(double x) { return reel_vers_entier(x); }

// 32-bit two's complement arithmetic without undefined behaviour.
inline int32_t somme_32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t difference_32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int32_t produit_32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
inline int32_t oppose_32(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }

inline void resultat_entier(int32_t v) { accu_calcul = v; }
inline void resultat_reel(float v) { accu_calcul = bits_reel(v); }
inline void resultat_reel(double v) { accu_calcul = bits_reel(static_cast<float>(v)); }
// Boolean results write only the lowest byte and declare the boolean type.
inline void resultat_booleen(bool v, int32_t* type) {
  accu_calcul = static_cast<int32_t>((static_cast<uint32_t>(accu_calcul) & 0xFFFFFF00u) | (v ? 1u : 0u));
  *type = TYPE_BOOLEEN;
}

inline bool branche_reelle(const int32_t* type) { return *type == TYPE_REEL; }
