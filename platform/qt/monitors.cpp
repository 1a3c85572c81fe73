/*
 * Lists each screen's available geometry (the desktop less its panels), the primary first and then
 * the others in Qt's order, and reads the primary screen's vertical logical DPI.
 */
#include "platform/qt/monitors.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

std::vector<Monitor> monitor_table() {
  std::vector<Monitor> table;
  QScreen* primary = QGuiApplication::primaryScreen();
  auto entry = [](QScreen* s, bool is_primary) {
    QRect r = s->availableGeometry();
    return Monitor{r.x(), r.y(), r.width(), r.height(), is_primary};
  };
  if (primary) table.push_back(entry(primary, true));
  for (QScreen* s : QGuiApplication::screens()) {
    if (s != primary) table.push_back(entry(s, false));
  }
  return table;
}

int logical_dpi_y() {
  QScreen* s = QGuiApplication::primaryScreen();
  // Rounded to the nearest whole value, so 95.6 gives 96; with no primary screen the result is 96.
  return s ? static_cast<int>(s->logicalDotsPerInchY() + 0.5) : 96;
}

}  // namespace platform
