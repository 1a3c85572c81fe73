#pragma once
// Qt keys to Windows virtual-key codes, and the tracker that keeps the modifier
// snapshot of platform/keys.h up to date.
#include <QKeyEvent>

namespace platform {

// 0 for a key without a virtual-key code.
int virtual_key(int qt_key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int virtual_key(const QKeyEvent& event);

// The character the event's key types without Shift in the keyboard's current
// layout (Shift+/ types "?" on a US keyboard: its key's character is "/"); 0 when
// it cannot be known. The native scan code is the X key code (evdev's + 8).
char32_t unshifted_character(quint32 native_scan_code, const QString& text);
char32_t unshifted_character(const QKeyEvent& event);

// An application-wide event filter; installed once by the application object.
void install_key_tracker();

}  // namespace platform
