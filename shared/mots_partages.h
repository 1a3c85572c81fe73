#pragma once
// The words of a shared record that two programs change at once (the video
// record's status and command words): read, or-ed, cleared and swapped
// atomically, so that neither side loses a bit the other has just set. Record
// words lie on 4-byte boundaries of the mapped block; the registry's instance
// words, read by their owner's run thread while another program sets a bit in
// them, on 2-byte boundaries.
#include <atomic>
#include <cassert>
#include <cstdint>

inline std::atomic_ref<uint32_t> mot_partage(uint8_t* p) {
  assert(reinterpret_cast<uintptr_t>(p) % std::atomic_ref<uint32_t>::required_alignment == 0);
  return std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(p));
}

inline std::atomic_ref<int16_t> mot_partage_16(uint8_t* p) {
  assert(reinterpret_cast<uintptr_t>(p) % std::atomic_ref<int16_t>::required_alignment == 0);
  return std::atomic_ref<int16_t>(*reinterpret_cast<int16_t*>(p));
}
