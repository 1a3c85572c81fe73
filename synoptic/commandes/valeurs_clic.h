#pragma once
// Readings shared by the click operations.
#include <cstdint>

#include "platform/bytes.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/commandes/puits_commandes.h"

namespace clic {

inline int32_t val(const operande& o) { return valeur_operande(o); }
inline float reel(const operande& o) { return platform::bits_float(valeur_operande(o)); }
inline bool est_reel(const operande& o) { return o.type() == REEL; }
// The value as a number: a real, a real constant and anything read under the mask
// 15 (a MINIMUM typed as "20.0" or "90" too) come as float bits.
inline double nombre(const operande& o) {
  const bool livre_reel = (o.masque() & 15) == 15 || (code_type_donnees(o.type()) & T_FLOAT) != 0;
  return livre_reel ? static_cast<double>(reel(o)) : static_cast<double>(val(o));
}

// A value for a write of this variable: float bits for a real, else truncated
// (NaN and out-of-range values to the nearest int32 end, NaN to 0).
inline int32_t valeur_pour(const operande& o, double v) {
  if (est_reel(o)) return platform::float_bits(static_cast<float>(v));
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// The click edit of the acting button (499) or of the other one (497).
inline commande_clic edite(const operande& o, int b) { return {b ? CLIC_EDITE : CLIC_LIBRE, o, 0}; }

}  // namespace clic
