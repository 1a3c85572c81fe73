// Which character a key types at its first level (without Shift), read from the
// X server's keyboard map. Kept apart: the X headers define names (KeyPress,
// None, Status...) that Qt's own use.
#include <QGuiApplication>
#include <QString>
#include <qguiapplication_platform.h>

#include "platform/qt/keyboard.h"

#include <X11/XKBlib.h>

namespace platform {
namespace {

// The Unicode character of a keysym: Latin-1 keysyms are their code points,
// the others carry it above 0x01000000; 0 for a keysym without one.
char32_t keysym_character(KeySym s) {
  if ((s >= 0x20 && s <= 0x7E) || (s >= 0xA0 && s <= 0xFF)) return static_cast<char32_t>(s);
  if (s >= 0x01000100 && s <= 0x0110FFFF) return static_cast<char32_t>(s - 0x01000000);
  return 0;
}

char32_t from_x_server(quint32 keycode) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display || keycode < 8 || keycode > 255) return 0;
  XkbStateRec etat{};
  if (XkbGetState(display, XkbUseCoreKbd, &etat) != Success) etat.group = 0;
  return keysym_character(XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), etat.group, 0));
}

}  // namespace

char32_t unshifted_character(quint32 native_scan_code, const QString& text) {
  if (const char32_t c = from_x_server(native_scan_code)) return c;
  // No keyboard map to read (Wayland, no display): the key right of the full stop
  // (evdev's KEY_SLASH) carries "/" under the "?" that Shift types on the US and
  // UK layouts.
  constexpr quint32 touche_barre = 53 + 8;
  if (native_scan_code == touche_barre && text == QLatin1String("?")) return U'/';
  return 0;
}

}  // namespace platform
