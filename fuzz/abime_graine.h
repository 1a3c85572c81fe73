#pragma once
// A seed the program wrote, damaged by the fuzzer's bytes: patches of
// `largeur` bytes of position (big-endian, top bit clear) and one byte of
// value; a position with its top bit set gives the seed a new length instead,
// up to `marge` bytes past its own.
#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<uint8_t> abime_graine(const std::vector<uint8_t>& graine, const uint8_t* p, size_t n,
                                         size_t largeur, size_t marge) {
  std::vector<uint8_t> f = graine;
  for (; n >= largeur + 1; p += largeur + 1, n -= largeur + 1) {
    size_t position = p[0] & 0x7F;
    for (size_t i = 1; i < largeur; ++i) position = position << 8 | p[i];
    if (p[0] & 0x80) f.resize(position % (graine.size() + marge));
    else if (!f.empty()) f[position % f.size()] = p[largeur];
  }
  return f;
}
