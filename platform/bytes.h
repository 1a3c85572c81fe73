#pragma once
// Typed access to packed little-endian records. Stored records have no padding and
// many unaligned int32 fields, so fields are always copied, never referenced.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

inline uint8_t get_u8(const uint8_t* p) { return *p; }
inline int16_t get_i16(const uint8_t* p) { int16_t v; std::memcpy(&v, p, 2); return v; }
inline uint16_t get_u16(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }
inline int32_t get_i32(const uint8_t* p) { int32_t v; std::memcpy(&v, p, 4); return v; }
inline uint32_t get_u32(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }
inline float get_f32(const uint8_t* p) { float v; std::memcpy(&v, p, 4); return v; }
inline double get_f64(const uint8_t* p) { double v; std::memcpy(&v, p, 8); return v; }

inline void put_u8(uint8_t* p, uint8_t v) { *p = v; }
inline void put_i16(uint8_t* p, int16_t v) { std::memcpy(p, &v, 2); }
inline void put_u16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
inline void put_i32(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }
inline void put_u32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
inline void put_f32(uint8_t* p, float v) { std::memcpy(p, &v, 4); }
inline void put_f64(uint8_t* p, double v) { std::memcpy(p, &v, 8); }

inline int32_t float_bits(float f) { return std::bit_cast<int32_t>(f); }
inline float bits_float(int32_t i) { return std::bit_cast<float>(i); }

// A NUL-terminated 8-bit text field of `size` bytes: reading stops at the first
// NUL or at the end of the field, whichever comes first (a damaged file may have none).
inline std::string get_text(const uint8_t* p, size_t size) {
  size_t n = 0;
  while (n < size && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

// Writes at most size - 1 bytes and always terminates; the rest of the field is zeroed
// so that saved files do not carry stale bytes.
inline void put_text(uint8_t* p, size_t size, std::string_view text) {
  if (size == 0) return;
  size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(p, text.data(), n);
  std::memset(p + n, 0, size - n);
}

// UTF-16 fields hold `count` char16_t units, NUL-terminated when shorter.
inline std::u16string get_text16(const uint8_t* p, size_t count) {
  std::u16string s;
  for (size_t i = 0; i < count; ++i) {
    char16_t c = static_cast<char16_t>(get_u16(p + 2 * i));
    if (c == 0) break;
    s.push_back(c);
  }
  return s;
}

inline void put_text16(uint8_t* p, size_t count, std::u16string_view text) {
  if (count == 0) return;
  size_t n = text.size() < count - 1 ? text.size() : count - 1;
  for (size_t i = 0; i < count; ++i) put_u16(p + 2 * i, i < n ? static_cast<uint16_t>(text[i]) : 0);
}

}  // namespace platform
