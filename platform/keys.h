#pragma once
// Windows virtual-key codes the program works with, and a snapshot of the
// modifier keys that any thread may read (GetKeyState / GetAsyncKeyState).
#include <cstdint>

namespace platform {

enum VirtualKey : int {
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
  VK_MENU = 0x12, VK_PAUSE = 0x13, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
  VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
  VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
  VK_F1 = 0x70, VK_F12 = 0x7B, VK_F24 = 0x87,
  VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D,
  VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F,
};

// F1..F12: VK_F1 + n - 1.
constexpr int vk_function(int n) { return VK_F1 + n - 1; }

// Updated by the GUI thread when a key event arrives; read from anywhere.
void set_modifiers(bool ctrl, bool shift, bool alt);
// True while VK_CONTROL, VK_SHIFT or VK_MENU is held (false for any other code).
bool key_down(int vk);

}  // namespace platform
