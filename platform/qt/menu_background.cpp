/*
 * Paints a menu bar or menu, and every QMenu beneath it, in one GDI colour unpacked from
 * 0x00BBGGRR. It sets both the Window and Button roles and turns on background filling so the
 * colour is painted.
 */
#include "platform/qt/menu_background.h"

#include <QMenu>
#include <QPalette>
#include <QWidget>

namespace platform {

bool menu_background(QWidget* menu, uint32_t c) {
  if (!menu) return false;
  const QColor fond(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  auto colore = [&fond](QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, fond);
    pal.setColor(QPalette::Button, fond);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  };
  colore(menu);
  for (QMenu* sous_menu : menu->findChildren<QMenu*>()) colore(sous_menu);
  return true;
}

}  // namespace platform
