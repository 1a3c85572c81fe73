#pragma once
// The mouse pointer on the whole desktop, asked of the display server: right
// wherever the pointer is, not only over this program's windows. Any thread may
// call; false when no display server answers (no X display, a Wayland session).
#include <cstdint>

namespace platform {

bool pointer_position(int32_t& x, int32_t& y);
bool move_pointer(int32_t x, int32_t y);

}  // namespace platform
