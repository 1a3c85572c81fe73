/*
 * Keeps Ctrl, Shift and Alt as the values 1, 2 and 4 of one atomic word. set_modifiers writes the
 * word whole, so a reader never sees half an update.
 */
#include "platform/keys.h"

#include <atomic>

namespace platform {
namespace {
// bit 0 Ctrl, bit 1 Shift, bit 2 Alt
std::atomic<uint32_t> modificateurs{0};
}  // namespace

void set_modifiers(bool ctrl, bool shift, bool alt) {
  modificateurs.store((ctrl ? 1u : 0u) | (shift ? 2u : 0u) | (alt ? 4u : 0u), std::memory_order_relaxed);
}

bool key_down(int vk) {
  uint32_t m = modificateurs.load(std::memory_order_relaxed);
  switch (vk) {
    case VK_CONTROL: return m & 1u;
    case VK_SHIFT: return m & 2u;
    case VK_MENU: return m & 4u;
    default: return false;
  }
}

}  // namespace platform
