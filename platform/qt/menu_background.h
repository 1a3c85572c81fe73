#pragma once
// The background colour of a window's menu bar and of all its pop-ups.
#include <cstdint>

class QWidget;

namespace platform {

// `menu`: a QMenuBar or a QMenu; its submenus take the colour too. False for a
// null menu.
bool menu_background(QWidget* menu, uint32_t colorref);

constexpr uint32_t page_menu_colour = 0x00FFFFC0;

}  // namespace platform
