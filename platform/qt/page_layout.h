#pragma once
// The layout of a page window: its own menu bar above a client area that fills
// the rest. The bar is not the desktop's and never widens a narrow view.
class QMenuBar;
class QWidget;

namespace platform {

// Lays `client` (a child of `window`) out under a new menu bar; returns the bar.
QMenuBar* stack_menu_bar(QWidget* window, QWidget* client);

}  // namespace platform
