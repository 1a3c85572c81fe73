// Text output of Dc: TextOut with its alignment and DrawText with its flags.
#include <QFontMetrics>
#include <cmath>

#include "platform/qt/dc.h"
#include "platform/qt/dc_painter.h"
#include "platform/text_codec.h"

namespace platform {

// Turns 8-bit text into Unicode by the current font's map: Symbol and dingbat faces convert each
// byte through their own function, and any other font decodes it as code page 1252.
QString Dc::decode(std::string_view ansi) const {
  QString r;
  r.reserve(static_cast<int>(ansi.size()));
  switch (font_.map) {
    case CharMap::symbol:
      for (char c : ansi) r.append(QChar(symbol_to_unicode(static_cast<unsigned char>(c))));
      return r;
    case CharMap::dingbats:
      for (char c : ansi) r.append(QChar(dingbat_to_unicode(static_cast<unsigned char>(c))));
      return r;
    case CharMap::none: break;
  }
  std::u16string u = cp1252_to_utf16(ansi);
  return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

// A Unicode text in a symbol face: codes below 256 stand for the face's characters.
QString Dc::shown(const QString& text) const {
  // With a plain font the text is returned as is; otherwise only characters below 256 are
  // replaced, and all others pass through unchanged.
  if (font_.map == CharMap::none) return text;
  QString r = text;
  for (QChar& c : r) {
    if (c.unicode() < 256) {
      auto code = static_cast<unsigned char>(c.unicode());
      c = QChar(font_.map == CharMap::symbol ? symbol_to_unicode(code) : dingbat_to_unicode(code));
    }
  }
  return r;
}

TextMetrics Dc::text_metrics() const {
  QFontMetrics m(font_.qfont);
  TextMetrics t;
  t.ascent = m.ascent();
  t.descent = m.descent();
  t.height = t.ascent + t.descent;
  // Internal leading is the cell height beyond the font's pixel size, never below 0.
  t.internal_leading = std::max(0, t.height - font_.qfont.pixelSize());
  t.ave_char_width = m.averageCharWidth();
  return t;
}

QSize Dc::text_extent(const QString& text) const {
  QFontMetrics m(font_.qfont);
  return QSize(m.horizontalAdvance(shown(text)), m.ascent() + m.descent());
}

QSize Dc::text_extent(std::string_view ansi) const { return text_extent(decode(ansi)); }

// One line whose cell's top-left is (x, y) in device coordinates.
void Dc::text_line(QPainter& p, int x, int y, const QString& text, int width) {
  // Measured with device_font(), the font as drawn in device units; the baseline lies ascent below
  // y.
  QFontMetrics m(device_font());
  // The background box is filled only for unrotated text in opaque mode; turned text gets no box.
  if (bk_mode_ == bk_opaque && font_.escapement == 0)
    p.fillRect(QRect(x, y, width, m.ascent() + m.descent()), to_qcolor(bk_));
  p.setPen(to_qcolor(text_));
  p.drawText(QPoint(x, y + m.ascent()), text);
}

void Dc::text_out(int x, int y, const QString& raw) {
  const QString text = shown(raw);
  const QFont font = device_font();
  QFontMetrics m(font);
  const int width_px = m.horizontalAdvance(text);
  // With ta_updatecp the current position is the reference point and (x, y) is ignored.
  QPoint d = (text_align_ & ta_updatecp) ? pos_ : dev(x, y);
  int left_x = d.x();
  // These bits hold the horizontal alignment: for a 100-pixel text, ta_center moves the left edge
  // back 50 and ta_right back 100.
  const unsigned horizontal = text_align_ & 6;
  if (horizontal == ta_center) left_x -= width_px / 2;
  else if (horizontal == ta_right) left_x -= width_px;
  int top_y = d.y();
  // Baseline is tested first as a full mask, then bottom; with neither, the reference point is the
  // top of the cell.
  if ((text_align_ & ta_baseline) == ta_baseline) top_y -= m.ascent();
  else if (text_align_ & ta_bottom) top_y -= m.ascent() + m.descent();
  DcPainter p(*this);
  p->setFont(font);
  if (font_.escapement) {
    // Turned about the reference point, counter-clockwise on the screen.
    p->translate(d);
    p->rotate(-font_.escapement / 10.0);
    p->translate(-d);
  }
  text_line(*p, left_x, top_y, text, width_px);
  // The current position advances for left alignment and moves back for right alignment; centred
  // text leaves it where it was.
  if (text_align_ & ta_updatecp) {
    if (horizontal == ta_left) pos_.rx() += width_px;
    else if (horizontal == ta_right) pos_.rx() -= width_px;
  }
}

void Dc::text_out(int x, int y, std::string_view ansi) { text_out(x, y, decode(ansi)); }

namespace {

// The prefix character '&' is dropped ("&&" gives one '&').
QString strip_prefix(const QString& t) {
  QString r;
  r.reserve(t.size());
  for (int i = 0; i < t.size(); ++i) {
    // An '&' with a following character is skipped and that character kept: "&&x" gives "&x",
    // "&File" gives "File", and a final lone '&' is dropped.
    if (t[i] == '&' && i + 1 < t.size()) ++i;
    else if (t[i] == '&') continue;
    r.append(t[i]);
  }
  return r;
}

// Greedy wrap on spaces: words join the line until the next would make it wider than width_px. A
// word wider than width_px still gets a line of its own, and an empty row gives one empty line.
QStringList wrap_words(const QString& row, int width_px, const QFontMetrics& m) {
  QStringList r;
  QString current_line;
  for (const QString& word : row.split(' ')) {
    QString attempt = current_line.isEmpty() ? word : current_line + ' ' + word;
    if (!current_line.isEmpty() && m.horizontalAdvance(attempt) > width_px) {
      r << current_line;
      current_line = word;
    } else {
      current_line = attempt;
    }
  }
  r << current_line;
  return r;
}

}  // namespace

int Dc::draw_text(const QString& raw, QRect& rect, unsigned flags) {
  QString text = shown(raw);
  if (!(flags & dt_noprefix)) text = strip_prefix(text);
  // Laid out in device units with the font as drawn; a calculated rectangle is logical.
  const bool calc = flags & dt_calcrect;
  const QFont font = calc ? font_.qfont : device_font();
  QFontMetrics m(font);
  const int line_height = m.ascent() + m.descent();
  // A calculated rectangle stays logical, so it is measured with the logical font and not mapped
  // through dev_rect.
  QRect d = calc ? rect : dev_rect(rect);
  QStringList lines;
  if (flags & dt_singleline) {
    text.remove('\r');
    text.replace('\n', ' ');
    lines << text;
  } else {
    text.remove('\r');
    for (const QString& l : text.split('\n')) {
      // Wrapping uses the rectangle's width; lines split at '\n' are kept even when empty, each
      // taking a line height.
      if (flags & dt_wordbreak) lines << wrap_words(l, d.width(), m);
      else lines << l;
    }
  }
  int max_width = 0;
  for (const QString& l : lines) max_width = std::max(max_width, m.horizontalAdvance(l));
  const int total_height = line_height * static_cast<int>(lines.size());
  // dt_calcrect only measures: it sets the width and height, keeping the top-left corner, and
  // draws nothing.
  if (calc) {
    rect.setWidth(max_width);
    rect.setHeight(total_height);
    return total_height;
  }
  int y = d.top();
  // dt_bottom and dt_vcenter apply to single-line text only; several lines always start at the
  // top.
  if (flags & dt_singleline) {
    if (flags & dt_bottom) y = d.top() + d.height() - line_height;
    else if (flags & dt_vcenter) y = d.top() + (d.height() - line_height) / 2;
  }
  DcPainter p(*this);
  p->setFont(font);
  // Unless dt_noclip is given, drawing is clipped to the rectangle, intersected with the Dc's clip
  // region when one is set.
  if (!(flags & dt_noclip)) {
    QRegion c(d);
    p->setClipRegion(clip_ ? (c & *clip_) : c);
  }
  for (const QString& l : lines) {
    const int w = m.horizontalAdvance(l);
    int x = d.left();
    if (flags & dt_center) x = d.left() + (d.width() - w) / 2;
    else if (flags & dt_right) x = d.left() + d.width() - w;
    text_line(*p, x, y, l, w);
    y += line_height;
  }
  // The height is returned in logical units: a 40-pixel block at a scale of 2.0 returns 20; a
  // scale of 0 or less returns the device height.
  const double scale = text_scale();
  return scale > 0.0 ? static_cast<int>(std::lround(total_height / scale)) : total_height;
}

int Dc::draw_text(std::string_view ansi, QRect& rect, unsigned flags) { return draw_text(decode(ansi), rect, flags); }

// Fills the clip rectangle with the background colour, then draws the text centred on x with its
// cell top at y, clipped to that rectangle; it measures and draws with the logical font, not
// device_font().
void Dc::text_out_opaque_centered(const QRect& clip, int x, int y, const QString& text) {
  fill_rect(clip, bk_);
  QFontMetrics m(font_.qfont);
  const int w = m.horizontalAdvance(text);
  DcPainter p(*this);
  p->setClipRect(dev_rect(clip), Qt::IntersectClip);
  p->setFont(font_.qfont);
  p->setPen(to_qcolor(text_));
  QPoint d = dev(x, y);
  p->drawText(d.x() - w / 2, d.y() + m.ascent(), text);
}

}  // namespace platform
