/*
 * Maps Qt key codes to Windows virtual-key codes and keeps the shared Ctrl/Shift/Alt snapshot
 * current. virtual_key tries keypad keys first, then digits, letters and F-keys by offset, then a
 * fixed table. install_key_tracker hangs one filter on the application object that records the
 * modifiers at every key press and release.
 */
#include "platform/qt/keyboard.h"

#include <QApplication>

#include "platform/keys.h"

namespace platform {

int virtual_key(int k, Qt::KeyboardModifiers modifiers) {
  // Keypad keys are checked first because Qt gives them the same key codes as the main keys plus
  // this modifier. Without this branch, keypad 5 would map to '5' rather than VK_NUMPAD5.
  if (modifiers & Qt::KeypadModifier) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return VK_NUMPAD0 + (k - Qt::Key_0);
    switch (k) {
      case Qt::Key_Asterisk: return VK_MULTIPLY;
      case Qt::Key_Plus: return VK_ADD;
      case Qt::Key_Minus: return VK_SUBTRACT;
      case Qt::Key_Period: case Qt::Key_Comma: return VK_DECIMAL;
      case Qt::Key_Slash: return VK_DIVIDE;
      default: break;
    }
  }
  // Digits and letters map by offset onto their ASCII codes, e.g. Qt::Key_C gives 'A' + 2 = 'C'.
  // F-keys count on from VK_F1 the same way.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

int virtual_key(const QKeyEvent& event) { return virtual_key(event.key(), event.modifiers()); }

namespace {

class KeyTracker : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      auto* e = static_cast<QKeyEvent*>(event);
      Qt::KeyboardModifiers m = e->modifiers();
      // Every press or release rewrites all three flags from the event's own modifier state. The
      // event is always passed on, never consumed.
      set_modifiers(m & Qt::ControlModifier, m & Qt::ShiftModifier, m & Qt::AltModifier);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void install_key_tracker() {
  static KeyTracker* tracker = nullptr;
  // The static pointer makes a second call a no-op. The filter is parented to the application
  // object, which deletes it.
  if (tracker || !QCoreApplication::instance()) return;
  tracker = new KeyTracker(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(tracker);
}

}  // namespace platform
