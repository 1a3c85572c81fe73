#pragma once
// Qt keys to Windows virtual-key codes, and the tracker that keeps the modifier
// snapshot of platform/keys.h up to date.
#include <QKeyEvent>

namespace platform {

// 0 for a key without a virtual-key code.
int virtual_key(int qt_key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int virtual_key(const QKeyEvent& event);

// An application-wide event filter; installed once by the application object.
void install_key_tracker();

}  // namespace platform
