#pragma once
// Dialog units as Windows maps them from a dialog's font: x units are a quarter
// of the font's average character width, y units an eighth of its height.
#include <QFont>
#include <QRect>

namespace platform {

struct DialogUnits {
  int base_x = 8, base_y = 16;  // average character width and height, in pixels

  int x(int u) const { return (u * base_x + 2) / 4; }
  int y(int u) const { return (u * base_y + 4) / 8; }
  // A rectangle in dialog units; a line of 1 unit stays at least 1 pixel thick.
  QRect rect(int ux, int uy, int uw, int uh) const;
};

DialogUnits dialog_units(const QFont& font);

}  // namespace platform
