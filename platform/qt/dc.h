#pragma once
// A device context with GDI's semantics over QPainter: colours are COLORREF
// (red in the low byte), text is written opaque over the background colour and
// clipped to its rectangle as ExtTextOut does, rectangles exclude their right and
// bottom edges. It grows with what the windows draw.
#include <QFont>
#include <QPainter>
#include <QRect>
#include <cstdint>

namespace platform {

using ColorRef = uint32_t;
QColor to_qcolor(ColorRef c);
ColorRef to_colorref(const QColor& c);

class Dc {
 public:
  explicit Dc(QPainter& painter);

  void set_bk_color(ColorRef c) { bk_ = c; }
  void set_text_color(ColorRef c) { text_ = c; }
  ColorRef bk_color() const { return bk_; }
  void select_font(const QFont& f);

  // FillRect with a solid brush.
  void fill_rect(const QRect& r, ColorRef c);
  // DrawEdge with a sunken (recessed) border; returns the inner rectangle.
  QRect draw_recessed_border(const QRect& r);
  // ExtTextOut(ETO_OPAQUE | ETO_CLIPPED) with TA_CENTER | TA_TOP at (x, y).
  void text_out_opaque_centered(const QRect& clip, int x, int y, const QString& text);
  int font_height() const;

 private:
  QPainter& p_;
  ColorRef bk_ = 0xFFFFFF;
  ColorRef text_ = 0;
};

}  // namespace platform
