#pragma once
// What every view window shares: its menu bar above its content, and its
// closing (WM_CLOSE, then CanClose), asked once, the window going away once the
// event loop runs again so that a handler still on the stack finds it alive.
#include <functional>

class QCloseEvent;
class QMenuBar;
class QVBoxLayout;
class QWidget;

namespace platform {

// A layout without margins on the window, holding a menu bar that a narrow
// view area does not widen; the content goes below it in `layout`.
QMenuBar* add_view_menu_bar(QWidget& window, QVBoxLayout*& layout);

// While the focus is inside the bar's parent window, Alt+letter goes to that
// bar's top-level item with the letter as its mnemonic (a command runs, a
// pop-up opens), before the main window's menu, as a child window's menu would.
void view_mnemonics_first(QMenuBar* bar);

// Accepts the event when `can_close` agrees (or the window was closed already),
// refuses it otherwise; `closed` is set on the first accepted close.
void close_view(QWidget& window, QCloseEvent* event, bool& closed, const std::function<bool()>& can_close);

}  // namespace platform
