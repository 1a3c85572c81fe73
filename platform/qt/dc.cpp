#include "platform/qt/dc.h"

#include <QFontMetrics>

namespace platform {

QColor to_qcolor(ColorRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
ColorRef to_colorref(const QColor& c) {
  return static_cast<ColorRef>(c.red()) | static_cast<ColorRef>(c.green()) << 8 |
         static_cast<ColorRef>(c.blue()) << 16;
}

Dc::Dc(QPainter& painter) : p_(painter) { p_.setRenderHint(QPainter::Antialiasing, false); }

void Dc::select_font(const QFont& f) { p_.setFont(f); }

int Dc::font_height() const { return QFontMetrics(p_.font()).height(); }

void Dc::fill_rect(const QRect& r, ColorRef c) { p_.fillRect(r, to_qcolor(c)); }

QRect Dc::draw_recessed_border(const QRect& r) {
  // Two-pixel sunken edge: shadow on top and left, highlight on bottom and right.
  const QColor ombre(128, 128, 128), sombre(64, 64, 64), clair(255, 255, 255), lumiere(227, 227, 227);
  int l = r.left(), t = r.top(), rr = r.left() + r.width() - 1, b = r.top() + r.height() - 1;
  p_.setPen(ombre);
  p_.drawLine(l, t, rr - 1, t);
  p_.drawLine(l, t, l, b - 1);
  p_.setPen(clair);
  p_.drawLine(l, b, rr, b);
  p_.drawLine(rr, t, rr, b);
  p_.setPen(sombre);
  p_.drawLine(l + 1, t + 1, rr - 2, t + 1);
  p_.drawLine(l + 1, t + 1, l + 1, b - 2);
  p_.setPen(lumiere);
  p_.drawLine(l + 1, b - 1, rr - 1, b - 1);
  p_.drawLine(rr - 1, t + 1, rr - 1, b - 1);
  return r.adjusted(2, 2, -2, -2);
}

void Dc::text_out_opaque_centered(const QRect& clip, int x, int y, const QString& text) {
  p_.save();
  p_.setClipRect(clip);
  p_.fillRect(clip, to_qcolor(bk_));
  QFontMetrics fm(p_.font());
  int w = fm.horizontalAdvance(text);
  p_.setPen(to_qcolor(text_));
  p_.drawText(x - w / 2, y + fm.ascent(), text);
  p_.restore();
}

}  // namespace platform
