#include "platform/qt/dialog_units.h"

#include <QFontMetrics>
#include <algorithm>

namespace platform {

QRect DialogUnits::rect(int ux, int uy, int uw, int uh) const {
  return QRect(x(ux), y(uy), std::max(1, x(uw)), std::max(1, y(uh)));
}

DialogUnits dialog_units(const QFont& font) {
  const QFontMetrics m(font);
  // The average of the 52 letters, rounded as the system rounds it.
  const int largeur = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  DialogUnits u;
  u.base_x = std::max(1, (largeur / 26 + 1) / 2);
  u.base_y = std::max(1, m.height());
  return u;
}

}  // namespace platform
