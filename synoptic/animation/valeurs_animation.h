#pragma once
// Readings of an object's variables and colours shared by the animation families.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/bytes.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/variables/lecture_operande.h"
#include "enregistrements/objet_ima_dyn.h"

namespace animation {

// Variable n (1..5) as delivered, its float view and its low byte.
inline int32_t v(const objet_ima_dyn& c, int n) { return valeur_operande(c.variable(n - 1)); }
inline float r(const objet_ima_dyn& c, int n) { return platform::bits_float(v(c, n)); }
inline bool octet(const objet_ima_dyn& c, int n) { return (v(c, n) & 0xFF) != 0; }
inline bool vide(const objet_ima_dyn& c, int n) { return c.variable(n - 1).type() & 128; }

// Integer arithmetic that wraps as the 32-bit registers did, without overflow.
inline int32_t somme(int64_t a) { return static_cast<int32_t>(static_cast<uint32_t>(a)); }

// A real to an integer by truncation; NaN gives 0, out of range the nearest end.
inline int32_t tronque(double x) {
  if (!(x == x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}

// Animation colour k (1..5); any other number names none and leaves `actuelle`.
inline uint32_t couleur_k(const objet_ima_dyn& c, int64_t k, uint32_t actuelle) {
  return k >= 1 && k <= 5 ? c.couleur(static_cast<int>(k - 1)) : actuelle;
}
inline void fond_k(objet_ima_dyn& c, int64_t k) { c.couleur_fond(couleur_k(c, k, c.couleur_fond())); }
inline void trait_k(objet_ima_dyn& c, int64_t k) { c.couleur_trait(couleur_k(c, k, c.couleur_trait())); }

// Threshold colour: the first of V2..V5 strictly above the value names colour
// 1..4, none of them colour 5. The thresholds are taken unsorted.
inline int couleur_seuil(const objet_ima_dyn& c, float valeur) {
  for (int n = 1; n <= 4; ++n)
    if (r(c, n + 1) > valeur) return n;
  return 5;
}

// Palette entry p modulo 32; a negative index leaves the colour.
inline uint32_t palette_modulo(int32_t p, uint32_t actuelle) {
  return p >= 0 ? programme().palette[p % taille_palette] : actuelle;
}

inline void deplace(objet_ima_dyn& c, int32_t a, int32_t b) {
  c.xa(somme(int64_t{c.xa()} + a));
  c.xb(somme(int64_t{c.xb()} + a));
  c.ya(somme(int64_t{c.ya()} + b));
  c.yb(somme(int64_t{c.yb()} + b));
}
inline void deplace_a(objet_ima_dyn& c, int32_t a, int32_t b) {
  c.xa(somme(int64_t{c.xa()} + a));
  c.ya(somme(int64_t{c.ya()} + b));
}
inline void deplace_b(objet_ima_dyn& c, int32_t a, int32_t b) {
  c.xb(somme(int64_t{c.xb()} + a));
  c.yb(somme(int64_t{c.yb()} + b));
}
// Horizontal and vertical variables: page y grows downwards.
inline void deplace_hv(objet_ima_dyn& c, int nh, int nv) { deplace(c, v(c, nh), somme(-int64_t{v(c, nv)})); }
inline int32_t neg(int32_t x) { return somme(-int64_t{x}); }

// The "Cmd Mode" variable replaces the stored mode.
inline void mode_v5(objet_ima_dyn& c) { c.mode(static_cast<int16_t>(v(c, 5))); }

// min(a x 100 / max(m, 1), 100) on integers.
inline int32_t pourcentage(int32_t a, int32_t m) {
  const int64_t q = int64_t{a} * 100 / std::max<int64_t>(m, 1);
  return static_cast<int32_t>(std::min<int64_t>(q, 100));
}

// Shrinks the box about its centre to px % of its width and py % of its height.
inline void reduit(objet_ima_dyn& c, int32_t px, int32_t py) {
  const int64_t w = int64_t{c.xb()} - c.xa(), h = int64_t{c.yb()} - c.ya();
  const int32_t mx = somme(w * (100 - int64_t{px}) / 200), my = somme(h * (100 - int64_t{py}) / 200);
  deplace_a(c, mx, my);
  deplace_b(c, neg(mx), neg(my));
}

// The rotation centre of a tilted shape: (dx + 1000) x 10,000 + (dy + 1000).
inline void centre_code(objet_ima_dyn& c, int32_t code) {
  const int32_t dx = code / 10000 - 1000, dy = code % 10000 - 1000;
  c.centre_x(somme((int64_t{c.xa()} + c.xb()) / 2 + dx));
  c.centre_y(somme((int64_t{c.ya()} + c.yb()) / 2 + dy));
}

}  // namespace animation
