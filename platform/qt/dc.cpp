/*
 * Emulates a GDI-style device context over a QImage or a QPainter. The select_ and set_ calls
 * store pens, brushes, fonts, colours and modes and return the old value, and drawing calls map
 * logical coordinates through dev() with the window and viewport origins and extents. On a 32-bit
 * image, thin lines, rectangle fills and single pixels are written straight into scan lines,
 * keeping the raster op and the clip rectangles. Otherwise, and for ellipses, rounded rectangles,
 * polygon interiors and wide pens, the work goes to QPainter through DcPainter. A clip is kept
 * both as a QRegion and as a list of rectangles for per-pixel tests.
 */
#include "platform/qt/dc.h"

#include "platform/qt/dc_painter.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

// ColorRef holds red in the low byte, then green, then blue, e.g. 0x0000FF is red.
QColor to_qcolor(ColorRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
ColorRef to_colorref(const QColor& c) {
  return static_cast<ColorRef>(c.red()) | static_cast<ColorRef>(c.green()) << 8 |
         static_cast<ColorRef>(c.blue()) << 16;
}

namespace {

// Each style is an 8x8 tile, one byte per row, with the high bit as the leftmost column; hatch_bit
// and fill_rect_device read it the same way.
constexpr uint8_t hatch_patterns[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal: down to the right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal: up to the right
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// Dash lengths of the cosmetic pen styles, on and off alternately.
struct Dashes {
  // The number of entries of lengths in use; 0 gives no period, which raster_line draws as solid.
  int n;
  int lengths[6];
};
constexpr Dashes dashes[5] = {{0, {}}, {2, {18, 6}}, {2, {3, 3}}, {4, {9, 6, 3, 6}}, {6, {9, 3, 3, 3, 3, 3}}};


// Only these formats store one QRgb per pixel, which the direct scan-line writes need.
bool format_32(const QImage& i) {
  return i.format() == QImage::Format_RGB32 || i.format() == QImage::Format_ARGB32 ||
         i.format() == QImage::Format_ARGB32_Premultiplied;
}


}  // namespace

bool hatch_bit(int style, int x, int y) {
  if (style < 0 || style > 5) return false;
  // Rows repeat every 8 pixels down and bits every 8 across, e.g. x 9 reads bit 6 of row y & 7.
  return (hatch_patterns[style][y & 7] >> (7 - (x & 7))) & 1;
}


Dc::Dc(QImage& image) : image_(&image) {}

// Antialiasing is off for hard GDI-like edges; a painter on a QImage also keeps the image, so
// pixel_access can bypass the painter.
Dc::Dc(QPainter& painter) : external_(&painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (painter.device() && painter.device()->devType() == QInternal::Image)
    image_ = static_cast<QImage*>(painter.device());
}

Pen Dc::select_pen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush Dc::select_brush(const Brush& brush) { return std::exchange(brush_, brush); }
Font Dc::select_font(const Font& font) { return std::exchange(font_, font); }
void Dc::select_font(const QFont& f) {
  font_.qfont = f;
  font_.map = CharMap::none;
  font_.escapement = 0;
}
ColorRef Dc::set_bk_color(ColorRef c) { return std::exchange(bk_, c); }
ColorRef Dc::set_text_color(ColorRef c) { return std::exchange(text_, c); }
// Anything but transparent counts as opaque.
int Dc::set_bk_mode(int mode) { return std::exchange(bk_mode_, mode == bk_transparent ? bk_transparent : bk_opaque); }
int Dc::set_rop2(int rop) { return std::exchange(rop2_, rop); }
int Dc::set_poly_fill_mode(int mode) { return std::exchange(poly_fill_, mode == winding ? winding : alternate); }
unsigned Dc::set_text_align(unsigned align) { return std::exchange(text_align_, align); }

int Dc::set_map_mode(int mode) {
  // Only 7 and 8 are kept as scaled modes; any other value becomes 1, where dev() only shifts by
  // the origins.
  return std::exchange(map_mode_, mode == 7 || mode == 8 ? mode : 1);
}

namespace {

// The scale of one axis in a scaled map mode; isotropic takes the smaller magnitude on both.
void scales(int mode, QSize view, QSize window_size, double& ex, double& ey) {
  // A zero window extent would divide by zero, so that axis keeps scale 1.
  ex = window_size.width() ? static_cast<double>(view.width()) / window_size.width() : 1.0;
  ey = window_size.height() ? static_cast<double>(view.height()) / window_size.height() : 1.0;
  // Both axes take the smaller magnitude but keep their own sign, e.g. ex 2 and ey -0.5 become 0.5
  // and -0.5.
  if (mode == 7) {
    const double m = std::min(std::abs(ex), std::abs(ey));
    ex = ex < 0 ? -m : m;
    ey = ey < 0 ? -m : m;
  }
}

}  // namespace

QPoint Dc::dev(int x, int y) const {
  if (map_mode_ == 1) return QPoint(x, y) - window_org_ + viewport_org_;
  double ex, ey;
  scales(map_mode_, viewport_ext_, window_ext_, ex, ey);
  // E.g. window origin 0, viewport origin 10 and scale 0.5 map logical 5 to lround(2.5) = 3, plus
  // 10, giving 13.
  return QPoint(static_cast<int>(std::lround((x - window_org_.x()) * ex)) + viewport_org_.x(),
                static_cast<int>(std::lround((y - window_org_.y()) * ey)) + viewport_org_.y());
}

double Dc::text_scale() const {
  if (map_mode_ == 1) return 1.0;
  double ex, ey;
  scales(map_mode_, viewport_ext_, window_ext_, ex, ey);
  // Text follows the vertical scale only, without its sign, so a flipped axis gives no negative
  // size.
  return std::abs(ey);
}

QFont Dc::device_font() const {
  const double s = text_scale();
  if (s == 1.0) return font_.qfont;
  QFont f = font_.qfont;
  // Pixel-sized fonts stay whole pixels, at least 1; point-sized fonts scale by fractions.
  if (f.pixelSize() > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * s))));
  else if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * s);
  return f;
}

QPoint Dc::device_to_logical(QPoint p) const {
  if (map_mode_ == 1) return p - viewport_org_ + window_org_;
  double ex, ey;
  scales(map_mode_, viewport_ext_, window_ext_, ex, ey);
  // The inverse of dev(); a zero scale divides by 1 so the result stays finite.
  return QPoint(static_cast<int>(std::lround((p.x() - viewport_org_.x()) / (ex ? ex : 1.0))) + window_org_.x(),
                static_cast<int>(std::lround((p.y() - viewport_org_.y()) / (ey ? ey : 1.0))) + window_org_.y());
}

QRect Dc::dev_rect(const QRect& r) const {
  const QPoint a = dev(r.left(), r.top());
  const QPoint b = dev(r.left() + r.width(), r.top() + r.height());
  // Maps the exclusive right and bottom, then steps back one pixel for QRect's inclusive corner;
  // normalized() fixes an axis flipped by a negative scale.
  return QRect(a, b - QPoint(1, 1)).normalized();
}

QRect Dc::device_bounds() const {
  // The image size when there is an image, otherwise the painter's device; empty when there is
  // neither.
  if (image_) return image_->rect();
  if (external_ && external_->device())
    return QRect(0, 0, external_->device()->width(), external_->device()->height());
  return QRect();
}

void Dc::select_clip_region(const QRegion* region) {
  if (region) {
    // Cut to the device, so inside() accepts no pixel off it; the rectangles are copied once for
    // fast tests.
    clip_ = *region & device_bounds();
    clip_rects_.assign(clip_->begin(), clip_->end());
  } else {
    clip_.reset();
    clip_rects_.clear();
  }
}

void Dc::intersect_clip_rect(int l, int t, int r, int b) {
  // Right and bottom are exclusive, hence the one-pixel step back.
  QRect q(dev(l, t), dev(r, b) - QPoint(1, 1));
  QRegion base = clip_ ? *clip_ : QRegion(device_bounds());
  QRegion n = base & QRegion(q);
  select_clip_region(&n);
}

void Dc::exclude_clip_rect(int l, int t, int r, int b) {
  QRect q(dev(l, t), dev(r, b) - QPoint(1, 1));
  QRegion base = clip_ ? *clip_ : QRegion(device_bounds());
  QRegion n = base.subtracted(QRegion(q));
  select_clip_region(&n);
}

QRect Dc::clip_box() const {
  QRect r = clip_ ? clip_->boundingRect() : device_bounds();
  // Converts one past the inclusive corner and steps back, as dev_rect does.
  const QPoint a = device_to_logical(r.topLeft()), b = device_to_logical(r.bottomRight() + QPoint(1, 1));
  return QRect(a, b - QPoint(1, 1));
}

bool Dc::inside(int x, int y) const {
  // Without a clip only the image bounds apply; with no image nothing is inside.
  if (!clip_) return image_ && x >= 0 && y >= 0 && x < image_->width() && y < image_->height();
  for (const QRect& r : clip_rects_)
    if (r.contains(x, y)) return true;
  return false;
}

bool Dc::pt_visible(int x, int y) const {
  QPoint d = dev(x, y);
  return clip_ ? inside(d.x(), d.y()) : device_bounds().contains(d);
}

bool Dc::pixel_access() const { return image_ && format_32(*image_); }

void Dc::plot(int x, int y, ColorRef c) {
  if (!inside(x, y)) return;
  QRgb* p = reinterpret_cast<QRgb*>(image_->scanLine(y)) + x;
  switch (rop2_) {
    // XOR combines with the pixel and NOT inverts it, both with opaque alpha; any other raster op
    // overwrites.
    case r2_xorpen: *p = 0xFF000000u | ((*p ^ rgb_of(c)) & 0xFFFFFFu); break;
    case r2_not: *p = 0xFF000000u | (~*p & 0xFFFFFFu); break;
    default: *p = rgb_of(c); break;
  }
}

void Dc::plot_brush(int x, int y, const Brush& b) {
  switch (b.kind) {
    case Brush::solid: plot(x, y, b.colour); break;
    case Brush::hatched:
      // Pattern bits take the brush colour; gaps take the background only in opaque mode.
      if (hatch_bit(b.hatch, x, y)) plot(x, y, b.colour);
      else if (bk_mode_ == bk_opaque) plot(x, y, bk_);
      break;
    case Brush::hollow: break;
  }
}

// A line whose ends lie far outside the image (a run-time value can put them
// anywhere) is first cut to the image and a margin, so that it is not walked
// pixel by pixel across millions of points; lines within the margin keep their
// exact raster. A horizontal or vertical line walks the same pixels however it
// is cut, so it is cut at the image itself: a huge rectangle costs what its
// visible part costs. `skipped` is the number of steps cut off at the start.
// False when nothing of the line comes near the image.
bool Dc::clip_to_reach(QPoint& a, QPoint& b, int64_t& skipped) const {
  // E.g. a horizontal line from x -5000000 to 50 on a 100-wide image is cut to start at x -1, with
  // 4999999 steps skipped.
  const double marge = a.x() == b.x() || a.y() == b.y() ? 1.0 : 32768.0;
  const double x0 = -marge, y0 = -marge, x1 = image_->width() + marge, y1 = image_->height() + marge;
  auto dedans = [&](QPoint p) { return p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1; };
  if (dedans(a) && dedans(b)) return true;
  const double ax = a.x(), ay = a.y(), ddx = double(b.x()) - ax, ddy = double(b.y()) - ay;
  double t0 = 0.0, t1 = 1.0;
  // One Liang-Barsky test: entering edges raise t0, leaving edges lower t1, and crossing limits
  // mean the line misses the box.
  auto coupe = [&](double p, double q) {
    // Parallel to this edge: kept only when it lies on the inner side.
    if (p == 0.0) return q >= 0.0;
    const double r = q / p;
    if (p < 0.0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
    return true;
  };
  if (!coupe(-ddx, ax - x0) || !coupe(ddx, x1 - ax) || !coupe(-ddy, ay - y0) || !coupe(ddy, y1 - ay)) return false;
  const QPoint debut(int(std::lround(ax + t0 * ddx)), int(std::lround(ay + t0 * ddy)));
  const QPoint fin(int(std::lround(ax + t1 * ddx)), int(std::lround(ay + t1 * ddy)));
  // The Chebyshev distance to the new start, the same count of steps the Bresenham loop would have
  // walked.
  skipped = std::max(std::abs(int64_t{debut.x()} - a.x()), std::abs(int64_t{debut.y()} - a.y()));
  a = debut;
  // b moves only when the far end was cut, so an uncut end keeps its exact position.
  if (t1 < 1.0) b = fin;
  return true;
}

void Dc::raster_line(QPoint a, QPoint b, int& style_pos) {
  // Styles outside the dash range draw solid.
  const int style = pen_.style >= ps_dash && pen_.style <= ps_dashdotdot ? pen_.style : ps_solid;
  const Dashes& t = dashes[style];
  int period = 0;
  for (int i = 0; i < t.n; ++i) period += t.lengths[i];
  auto step_colour = [&](int pos, bool& drawn, ColorRef& c) {
    drawn = true;
    c = pen_.colour;
    if (!period) return;
    // Odd entries are gaps, e.g. lengths 18 and 6: pos 20 gives r 2 in the 6-long gap.
    int r = pos % period;
    for (int i = 0; i < t.n; ++i) {
      if (r < t.lengths[i]) {
        if (i % 2) {
          drawn = bk_mode_ == bk_opaque;
          c = bk_;
        }
        return;
      }
      r -= t.lengths[i];
    }
  };
  // The dash phase after the line is that of the whole line, cut or not, so the
  // next side of an outline keeps its pattern.
  const int64_t pas_ligne = std::max(std::abs(int64_t{b.x()} - a.x()), std::abs(int64_t{b.y()} - a.y()));
  // E.g. phase 10 and a 30-step line with period 24 end at phase 16.
  const int64_t phase_fin = period ? (style_pos + pas_ligne) % period : 0;
  const QPoint fin_entiere = b;
  int64_t skipped = 0;
  // Only the direct raster path is cut here; QPainter clips by itself.
  if (pixel_access() && !clip_to_reach(a, b, skipped)) {
    style_pos = static_cast<int>(phase_fin);
    return;
  }
  // The cut start advances the phase by the steps skipped, so the visible dashes fall where the
  // whole line puts them.
  if (skipped && period) style_pos = static_cast<int>((style_pos + skipped) % period);
  const bool coupee = skipped != 0 || b != fin_entiere;
  int x = a.x(), y = a.y();
  const int64_t dx = std::abs(int64_t{b.x()} - x), dy = -std::abs(int64_t{b.y()} - y);
  const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
  int64_t err = dx + dy;
  // Without pixel access the line goes to QPainter as a cosmetic one-pixel line with flat caps,
  // and style_pos does not advance.
  if (!pixel_access()) {
    DcPainter p(*this);
    QPen q(to_qcolor(pen_.colour), 0);
    q.setCapStyle(Qt::FlatCap);
    p->setPen(q);
    p->drawLine(a, b);
    return;
  }
  // The loop stops on reaching b without plotting it, as GDI leaves out the end point, so joined
  // sides never plot a vertex twice under XOR.
  while (x != b.x() || y != b.y()) {
    bool drawn;
    ColorRef c;
    step_colour(style_pos++, drawn, c);
    if (drawn) plot(x, y, c);
    // err follows dx + dy with dy negative; a step moves x, y or both, and both make it diagonal.
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  // An uncut line has advanced style_pos by its own length; a cut one takes the phase of the whole
  // line.
  if (coupee) style_pos = static_cast<int>(phase_fin);
}

void Dc::outline(const QPoint* d, int n, bool closed) {
  if (pen_.style == ps_null || n < 2) return;
  if (thin_pen()) {
    int pos = 0;
    // One dash position runs from side to side, so the pattern continues round the figure.
    for (int i = 0; i + 1 < n; ++i) raster_line(d[i], d[i + 1], pos);
    // No closing side when the figure already ends where it began.
    if (closed && d[n - 1] != d[0]) raster_line(d[n - 1], d[0], pos);
    return;
  }
  DcPainter p(*this);
  QPen q(colour_for_rop(rop2_, pen_.colour), pen_.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p->setPen(q);
  p->setBrush(Qt::NoBrush);
  QPolygonF poly;
  // The half-pixel shift puts the wide stroke on pixel centres.
  for (int i = 0; i < n; ++i) poly << QPointF(d[i]) + QPointF(0.5, 0.5);
  if (closed) p->drawPolygon(poly);
  else p->drawPolyline(poly);
}

QPoint Dc::move_to(int x, int y) {
  QPoint previous = current_position();
  pos_ = dev(x, y);
  return previous;
}

void Dc::line_to(int x, int y) {
  QPoint end = dev(x, y);
  // The end point is not plotted; it becomes the start of the next line_to.
  QPoint pts[2] = {pos_, end};
  outline(pts, 2, false);
  pos_ = end;
}

void Dc::polyline(const QPoint* points, int n) {
  // A negative n gives no points, and outline draws nothing below 2.
  std::vector<QPoint> d(points, points + std::max(n, 0));
  for (QPoint& p : d) p = logical_to_device(p);
  outline(d.data(), n, false);
}

void Dc::fill_rect_device(QRect r, const Brush& b) {
  r &= device_bounds();
  if (r.isEmpty() || b.kind == Brush::hollow) return;
  if (pixel_access()) {
    // Row by row within each clip rectangle, the hatch row looked up once.
    const std::vector<QRect> whole{device_bounds()};
    const std::vector<QRect>& pieces = clip_ ? clip_rects_ : whole;
    const QRgb ink = rgb_of(b.colour), background = rgb_of(bk_);
    const bool opaque = bk_mode_ == bk_opaque;
    for (const QRect& c : pieces) {
      const QRect z = r & c;
      if (z.isEmpty()) continue;
      for (int y = z.top(); y <= z.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image_->scanLine(y));
        uint8_t pattern = 0xFF;
        if (b.kind == Brush::hatched) pattern = b.hatch < 0 || b.hatch > 5 ? 0 : hatch_patterns[b.hatch][y & 7];
        for (int x = z.left(); x <= z.right(); ++x) {
          const bool on_pattern = (pattern >> (7 - (x & 7))) & 1;
          if (!on_pattern && !opaque) continue;
          QRgb& p = row[x];
          const QRgb source = on_pattern ? ink : background;
          switch (rop2_) {
            case r2_xorpen: p = 0xFF000000u | ((p ^ source) & 0xFFFFFFu); break;
            case r2_not: p = 0xFF000000u | (~p & 0xFFFFFFu); break;
            default: p = source; break;
          }
        }
      }
    }
    return;
  }
  DcPainter p(*this);
  p->fillRect(r, qbrush_of(b, rop2_, bk_mode_, bk_));
}

void Dc::rectangle(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  QPoint a = dev(l, t), z = dev(r, b);
  if (pen_.style == ps_null) {
    // Without a pen the figure is one pixel smaller, as in GDI.
    fill_rect_device(QRect(a, z - QPoint(2, 2)), brush_);
    return;
  }
  // In 64 bits: a rectangle from -2e9 to 2e9 overflowed the difference and was not drawn.
  if (int64_t{z.x()} - a.x() < 1 || int64_t{z.y()} - a.y() < 1) return;
  if (thin_pen()) {
    // E.g. 0,0 to 10,10 fills 1 to 8, and the outline runs on 0 and 9.
    fill_rect_device(QRect(a + QPoint(1, 1), z - QPoint(2, 2)), brush_);
    QPoint c[4] = {a, QPoint(z.x() - 1, a.y()), z - QPoint(1, 1), QPoint(a.x(), z.y() - 1)};
    if (c[0] == c[2]) {  // one pixel: every side would leave it out as an end point
      if (pixel_access()) plot(c[0].x(), c[0].y(), pen_.colour);
      return;
    }
    outline(c, 4, true);
    return;
  }
  // Wide pens: the brush fills the whole rectangle and the stroke, centred on the edge pixels,
  // covers its border.
  fill_rect_device(QRect(a, z - QPoint(1, 1)), brush_);
  QPoint c[4] = {a, QPoint(z.x() - 1, a.y()), z - QPoint(1, 1), QPoint(a.x(), z.y() - 1)};
  outline(c, 4, true);
}

void Dc::ellipse(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  QPoint a = dev(l, t), z = dev(r, b);
  DcPainter p(*this);
  p->setBrush(qbrush_of(brush_, rop2_, bk_mode_, bk_));
  if (pen_.style == ps_null) {
    p->setPen(Qt::NoPen);
    // Subtracting 1 keeps the right and bottom edges exclusive; with NoPen only the brush paints.
    p->drawEllipse(QRectF(a.x(), a.y(), z.x() - a.x() - 1, z.y() - a.y() - 1));
    return;
  }
  QPen q(colour_for_rop(rop2_, pen_.colour), thin_pen() ? 0 : pen_.width);
  if (thin_pen() && pen_.style >= ps_dash && pen_.style <= ps_dashdotdot) {
    const Dashes& ti = dashes[pen_.style];
    // QPainter counts dash lengths in pen widths, and a width of 0 counts as 1, so these lengths
    // are pixels.
    q.setDashPattern(QList<qreal>(ti.lengths, ti.lengths + ti.n));
    if (bk_mode_ == bk_opaque) {
      // Opaque background mode fills the dash gaps with the background colour, as raster_line
      // does.
      p->setBackgroundMode(Qt::OpaqueMode);
      p->setBackground(to_qcolor(bk_));
    }
  }
  p->setPen(q);
  p->drawEllipse(QRect(a.x(), a.y(), z.x() - a.x() - 1, z.y() - a.y() - 1));
}

void Dc::round_rect(int l, int t, int r, int b, int ew, int eh) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  QPoint a = dev(l, t), z = dev(r, b);
  DcPainter p(*this);
  p->setBrush(qbrush_of(brush_, rop2_, bk_mode_, bk_));
  if (pen_.style == ps_null) p->setPen(Qt::NoPen);
  else p->setPen(QPen(colour_for_rop(rop2_, pen_.colour), thin_pen() ? 0 : pen_.width));
  // GDI gives the corner ellipse's full width and height, and drawRoundedRect wants radii, hence
  // halving.
  p->drawRoundedRect(QRect(a.x(), a.y(), z.x() - a.x() - 1, z.y() - a.y() - 1), std::abs(ew) / 2.0,
                     std::abs(eh) / 2.0);
}

void Dc::polygon(const QPoint* points, int n) {
  if (n < 2) return;
  std::vector<QPoint> d(points, points + n);
  for (QPoint& p : d) p = logical_to_device(p);
  // Filled without a pen first; outline() then draws the edge, so thin pens keep the exact raster.
  if (brush_.kind != Brush::hollow && n >= 3) {
    DcPainter p(*this);
    p->setPen(Qt::NoPen);
    p->setBrush(qbrush_of(brush_, rop2_, bk_mode_, bk_));
    p->drawPolygon(d.data(), n, poly_fill_ == winding ? Qt::WindingFill : Qt::OddEvenFill);
  }
  outline(d.data(), n, true);
}

void Dc::fill_rect(int l, int t, int r, int b, const Brush& brush) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  // Right and bottom are exclusive, hence the one-pixel step back.
  fill_rect_device(QRect(dev(l, t), dev(r, b) - QPoint(1, 1)), brush);
}

void Dc::fill_rect(const QRect& r, ColorRef c) {
  // Turns the QRect into exclusive right and bottom edges.
  fill_rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), Brush::make_solid(c));
}

void Dc::frame_rect(int l, int t, int r, int b, const Brush& brush) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  // A rectangle with no width or height draws no frame.
  if (r - l < 1 || b - t < 1) return;
  // Top and bottom span the full width and the sides run between them, so no corner is filled
  // twice, which matters under XOR.
  fill_rect(l, t, r, t + 1, brush);
  fill_rect(l, b - 1, r, b, brush);
  fill_rect(l, t + 1, l + 1, b - 1, brush);
  fill_rect(r - 1, t + 1, r, b - 1, brush);
}

void Dc::invert_rect(int l, int t, int r, int b) {
  // NOT inverts whatever is there, so the brush colour is unused; the old raster op is then put
  // back.
  int previous = set_rop2(r2_not);
  fill_rect(l, t, r, b, Brush::make_solid(0));
  set_rop2(previous);
}

QRect Dc::draw_recessed_border(const QRect& r) {
  // Two-pixel sunken edge: shadow on top and left, highlight on bottom and right.
  const ColorRef shadow = 0x808080, dark = 0x404040, light = 0xFFFFFF, highlight = 0xE3E3E3;
  // rr and b are the inclusive right and bottom.
  int l = r.left(), t = r.top(), rr = r.left() + r.width() - 1, b = r.top() + r.height() - 1;
  auto edge = [&](int x0, int y0, int x1, int y1, ColorRef c) {
    fill_rect(QRect(QPoint(x0, y0), QPoint(x1, y1)), c);
  };
  // The outer shadow stops one short of the right edge, whose light column owns that corner.
  edge(l, t, rr - 1, t, shadow);
  edge(l, t, l, b - 1, shadow);
  edge(l, b, rr, b, light);
  edge(rr, t, rr, b, light);
  edge(l + 1, t + 1, rr - 2, t + 1, dark);
  edge(l + 1, t + 1, l + 1, b - 2, dark);
  edge(l + 1, b - 1, rr - 1, b - 1, highlight);
  edge(rr - 1, t + 1, rr - 1, b - 1, highlight);
  // The area inside the two-pixel edge.
  return r.adjusted(2, 2, -2, -2);
}

}  // namespace platform
