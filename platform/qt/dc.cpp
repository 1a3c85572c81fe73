#include "platform/qt/dc.h"

#include "platform/qt/dc_painter.h"

#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

QColor to_qcolor(ColorRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
ColorRef to_colorref(const QColor& c) {
  return static_cast<ColorRef>(c.red()) | static_cast<ColorRef>(c.green()) << 8 |
         static_cast<ColorRef>(c.blue()) << 16;
}

namespace {

constexpr uint8_t hachures[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal: down to the right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal: up to the right
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// Dash lengths of the cosmetic pen styles, on and off alternately.
struct Tirets {
  int n;
  int longueurs[6];
};
constexpr Tirets tirets[5] = {{0, {}}, {2, {18, 6}}, {2, {3, 3}}, {4, {9, 6, 3, 6}}, {6, {9, 3, 3, 3, 3, 3}}};

QRgb rgb_of(ColorRef c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
ColorRef colorref_of(QRgb p) {
  return static_cast<ColorRef>(qRed(p)) | static_cast<ColorRef>(qGreen(p)) << 8 |
         static_cast<ColorRef>(qBlue(p)) << 16;
}

bool format_32(const QImage& i) {
  return i.format() == QImage::Format_RGB32 || i.format() == QImage::Format_ARGB32 ||
         i.format() == QImage::Format_ARGB32_Premultiplied;
}

// Radial point to QPainter's parametric angle, in degrees.
double angle_radial(double dx, double dy, double demi_l, double demi_h) {
  if (demi_l <= 0 || demi_h <= 0) return 0;
  return std::atan2(-dy / demi_h, dx / demi_l) * 180.0 / M_PI;
}

}  // namespace

bool hatch_bit(int style, int x, int y) {
  if (style < 0 || style > 5) return false;
  return (hachures[style][y & 7] >> (7 - (x & 7))) & 1;
}

namespace {

QColor colour_for_rop(int rop, ColorRef c) {
  // R2_NOT ignores the source; a white source keeps QPainter's NotDestination exact.
  return rop == r2_not ? QColor(Qt::white) : to_qcolor(c);
}

QBrush qbrush_of(const Brush& b, int rop, int bk_mode, ColorRef bk) {
  switch (b.kind) {
    case Brush::solid: return QBrush(colour_for_rop(rop, b.colour));
    case Brush::hatched: {
      QImage motif(8, 8, QImage::Format_ARGB32);
      const QRgb encre = colour_for_rop(rop, b.colour).rgba();
      const QRgb fond = bk_mode == bk_opaque ? to_qcolor(bk).rgba() : qRgba(0, 0, 0, 0);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) motif.setPixel(x, y, hatch_bit(b.hatch, x, y) ? encre : fond);
      return QBrush(motif);
    }
    case Brush::hollow: break;
  }
  return QBrush(Qt::NoBrush);
}

}  // namespace

Dc::Dc(QImage& image) : image_(&image) {}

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
int Dc::set_bk_mode(int mode) { return std::exchange(bk_mode_, mode == bk_transparent ? bk_transparent : bk_opaque); }
int Dc::set_rop2(int rop) { return std::exchange(rop2_, rop); }
int Dc::set_poly_fill_mode(int mode) { return std::exchange(poly_fill_, mode == winding ? winding : alternate); }
unsigned Dc::set_text_align(unsigned align) { return std::exchange(text_align_, align); }

QRect Dc::device_bounds() const {
  if (image_) return image_->rect();
  if (external_ && external_->device())
    return QRect(0, 0, external_->device()->width(), external_->device()->height());
  return QRect();
}

void Dc::select_clip_region(const QRegion* region) {
  if (region) {
    clip_ = *region & device_bounds();
    clip_rects_.assign(clip_->begin(), clip_->end());
  } else {
    clip_.reset();
    clip_rects_.clear();
  }
}

void Dc::intersect_clip_rect(int l, int t, int r, int b) {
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
  return r.translated(-offset());
}

bool Dc::inside(int x, int y) const {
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
    case r2_xorpen: *p = 0xFF000000u | ((*p ^ rgb_of(c)) & 0xFFFFFFu); break;
    case r2_not: *p = 0xFF000000u | (~*p & 0xFFFFFFu); break;
    default: *p = rgb_of(c); break;
  }
}

void Dc::plot_brush(int x, int y, const Brush& b) {
  switch (b.kind) {
    case Brush::solid: plot(x, y, b.colour); break;
    case Brush::hatched:
      if (hatch_bit(b.hatch, x, y)) plot(x, y, b.colour);
      else if (bk_mode_ == bk_opaque) plot(x, y, bk_);
      break;
    case Brush::hollow: break;
  }
}

void Dc::raster_line(QPoint a, QPoint b, int& style_pos) {
  const int style = pen_.style >= ps_dash && pen_.style <= ps_dashdotdot ? pen_.style : ps_solid;
  const Tirets& t = tirets[style];
  int periode = 0;
  for (int i = 0; i < t.n; ++i) periode += t.longueurs[i];
  auto couleur_pas = [&](int pos, bool& trace, ColorRef& c) {
    trace = true;
    c = pen_.colour;
    if (!periode) return;
    int r = pos % periode;
    for (int i = 0; i < t.n; ++i) {
      if (r < t.longueurs[i]) {
        if (i % 2) {
          trace = bk_mode_ == bk_opaque;
          c = bk_;
        }
        return;
      }
      r -= t.longueurs[i];
    }
  };
  int x = a.x(), y = a.y();
  const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
  const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
  int err = dx + dy;
  if (!pixel_access()) {
    DcPainter p(*this);
    QPen q(to_qcolor(pen_.colour), 0);
    q.setCapStyle(Qt::FlatCap);
    p->setPen(q);
    p->drawLine(a, b);
    return;
  }
  while (x != b.x() || y != b.y()) {
    bool trace;
    ColorRef c;
    couleur_pas(style_pos++, trace, c);
    if (trace) plot(x, y, c);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Dc::outline(const QPoint* d, int n, bool closed) {
  if (pen_.style == ps_null || n < 2) return;
  if (thin_pen()) {
    int pos = 0;
    for (int i = 0; i + 1 < n; ++i) raster_line(d[i], d[i + 1], pos);
    if (closed && d[n - 1] != d[0]) raster_line(d[n - 1], d[0], pos);
    return;
  }
  DcPainter p(*this);
  QPen q(colour_for_rop(rop2_, pen_.colour), pen_.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p->setPen(q);
  p->setBrush(Qt::NoBrush);
  QPolygonF poly;
  for (int i = 0; i < n; ++i) poly << QPointF(d[i]) + QPointF(0.5, 0.5);
  if (closed) p->drawPolygon(poly);
  else p->drawPolyline(poly);
}

QPoint Dc::move_to(int x, int y) {
  QPoint avant = current_position();
  pos_ = dev(x, y);
  return avant;
}

void Dc::line_to(int x, int y) {
  QPoint fin = dev(x, y);
  QPoint pts[2] = {pos_, fin};
  outline(pts, 2, false);
  pos_ = fin;
}

void Dc::polyline(const QPoint* points, int n) {
  std::vector<QPoint> d(points, points + std::max(n, 0));
  for (QPoint& p : d) p += offset();
  outline(d.data(), n, false);
}

void Dc::poly_bezier(const QPoint* points, int n) {
  if (n < 4 || (n - 1) % 3 || pen_.style == ps_null) return;
  QPainterPath chemin(QPointF(points[0] + offset()));
  for (int i = 1; i + 2 < n; i += 3)
    chemin.cubicTo(points[i] + offset(), points[i + 1] + offset(), points[i + 2] + offset());
  DcPainter p(*this);
  p->setPen(QPen(colour_for_rop(rop2_, pen_.colour), pen_.width <= 1 ? 0 : pen_.width));
  p->setBrush(Qt::NoBrush);
  p->drawPath(chemin);
}

void Dc::fill_rect_device(QRect r, const Brush& b) {
  r &= device_bounds();
  if (r.isEmpty() || b.kind == Brush::hollow) return;
  if (pixel_access()) {
    // Row by row within each clip rectangle, the hatch row looked up once.
    const std::vector<QRect> entiers{device_bounds()};
    const std::vector<QRect>& morceaux = clip_ ? clip_rects_ : entiers;
    const QRgb encre = rgb_of(b.colour), fond = rgb_of(bk_);
    const bool opaque = bk_mode_ == bk_opaque;
    for (const QRect& c : morceaux) {
      const QRect z = r & c;
      if (z.isEmpty()) continue;
      for (int y = z.top(); y <= z.bottom(); ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(image_->scanLine(y));
        uint8_t motif = 0xFF;
        if (b.kind == Brush::hatched) motif = b.hatch < 0 || b.hatch > 5 ? 0 : hachures[b.hatch][y & 7];
        for (int x = z.left(); x <= z.right(); ++x) {
          const bool trait = (motif >> (7 - (x & 7))) & 1;
          if (!trait && !opaque) continue;
          QRgb& p = ligne[x];
          const QRgb source = trait ? encre : fond;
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
  if (z.x() - a.x() < 1 || z.y() - a.y() < 1) return;
  if (thin_pen()) {
    fill_rect_device(QRect(a + QPoint(1, 1), z - QPoint(2, 2)), brush_);
    QPoint c[4] = {a, QPoint(z.x() - 1, a.y()), z - QPoint(1, 1), QPoint(a.x(), z.y() - 1)};
    if (c[0] == c[2]) {  // one pixel: every side would leave it out as an end point
      if (pixel_access()) plot(c[0].x(), c[0].y(), pen_.colour);
      return;
    }
    outline(c, 4, true);
    return;
  }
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
    p->drawEllipse(QRectF(a.x(), a.y(), z.x() - a.x() - 1, z.y() - a.y() - 1));
    return;
  }
  QPen q(colour_for_rop(rop2_, pen_.colour), thin_pen() ? 0 : pen_.width);
  if (thin_pen() && pen_.style >= ps_dash && pen_.style <= ps_dashdotdot) {
    const Tirets& ti = tirets[pen_.style];
    q.setDashPattern(QList<qreal>(ti.longueurs, ti.longueurs + ti.n));
    if (bk_mode_ == bk_opaque) {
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
  p->drawRoundedRect(QRect(a.x(), a.y(), z.x() - a.x() - 1, z.y() - a.y() - 1), std::abs(ew) / 2.0,
                     std::abs(eh) / 2.0);
}

void Dc::polygon(const QPoint* points, int n) {
  if (n < 2) return;
  std::vector<QPoint> d(points, points + n);
  for (QPoint& p : d) p += offset();
  if (brush_.kind != Brush::hollow && n >= 3) {
    DcPainter p(*this);
    p->setPen(Qt::NoPen);
    p->setBrush(qbrush_of(brush_, rop2_, bk_mode_, bk_));
    p->drawPolygon(d.data(), n, poly_fill_ == winding ? Qt::WindingFill : Qt::OddEvenFill);
  }
  outline(d.data(), n, true);
}

void Dc::arc_figure(ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  QPoint a = dev(l, t), z = dev(r, b);
  const double cx = (a.x() + z.x()) / 2.0, cy = (a.y() + z.y()) / 2.0;
  const double dl = (z.x() - a.x()) / 2.0, dh = (z.y() - a.y()) / 2.0;
  QPoint s = dev(xs, ys), e = dev(xe, ye);
  double debut = angle_radial(s.x() - cx, s.y() - cy, dl, dh);
  double fin = angle_radial(e.x() - cx, e.y() - cy, dl, dh);
  double etendue = fin - debut;
  while (etendue <= 0) etendue += 360.0;  // same radial: the whole ellipse
  while (etendue > 360.0) etendue -= 360.0;
  DcPainter p(*this);
  QRectF boite(a.x(), a.y(), z.x() - a.x() - 1, z.y() - a.y() - 1);
  if (pen_.style == ps_null) p->setPen(Qt::NoPen);
  else p->setPen(QPen(colour_for_rop(rop2_, pen_.colour), thin_pen() ? 0 : pen_.width));
  p->setBrush(qbrush_of(brush_, rop2_, bk_mode_, bk_));
  const int a16 = static_cast<int>(std::lround(debut * 16)), s16 = static_cast<int>(std::lround(etendue * 16));
  switch (kind) {
    case ArcKind::arc: p->drawArc(boite, a16, s16); break;
    case ArcKind::pie: p->drawPie(boite, a16, s16); break;
    case ArcKind::chord: p->drawChord(boite, a16, s16); break;
  }
}

void Dc::arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  arc_figure(ArcKind::arc, l, t, r, b, xs, ys, xe, ye);
}
void Dc::pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  arc_figure(ArcKind::pie, l, t, r, b, xs, ys, xe, ye);
}
void Dc::chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  arc_figure(ArcKind::chord, l, t, r, b, xs, ys, xe, ye);
}

void Dc::angle_arc(int x, int y, int radius, double start, double sweep) {
  const double rad = M_PI / 180.0;
  QPoint c = dev(x, y);
  const double r = std::abs(radius);
  QPoint debut(static_cast<int>(std::lround(c.x() + r * std::cos(start * rad))),
               static_cast<int>(std::lround(c.y() - r * std::sin(start * rad))));
  QPoint fin(static_cast<int>(std::lround(c.x() + r * std::cos((start + sweep) * rad))),
             static_cast<int>(std::lround(c.y() - r * std::sin((start + sweep) * rad))));
  QPoint trait[2] = {pos_, debut};
  outline(trait, 2, false);
  if (pen_.style != ps_null && r > 0) {
    DcPainter p(*this);
    p->setPen(QPen(colour_for_rop(rop2_, pen_.colour), thin_pen() ? 0 : pen_.width));
    p->setBrush(Qt::NoBrush);
    p->drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(start * 16)),
               static_cast<int>(std::lround(sweep * 16)));
  }
  pos_ = fin;
}

void Dc::fill_rect(int l, int t, int r, int b, const Brush& brush) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  fill_rect_device(QRect(dev(l, t), dev(r, b) - QPoint(1, 1)), brush);
}

void Dc::fill_rect(const QRect& r, ColorRef c) {
  fill_rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), Brush::make_solid(c));
}

void Dc::frame_rect(int l, int t, int r, int b, const Brush& brush) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (r - l < 1 || b - t < 1) return;
  fill_rect(l, t, r, t + 1, brush);
  fill_rect(l, b - 1, r, b, brush);
  fill_rect(l, t + 1, l + 1, b - 1, brush);
  fill_rect(r - 1, t + 1, r, b - 1, brush);
}

void Dc::invert_rect(int l, int t, int r, int b) {
  int avant = set_rop2(r2_not);
  fill_rect(l, t, r, b, Brush::make_solid(0));
  set_rop2(avant);
}

bool Dc::flood_fill(int x, int y, ColorRef colour, int type) {
  if (!pixel_access()) return false;
  QPoint d = dev(x, y);
  if (!inside(d.x(), d.y())) return false;
  const int w = image_->width(), h = image_->height();
  const QRgb cible = rgb_of(colour) & 0xFFFFFF;
  auto pixel = [&](int px, int py) {
    return reinterpret_cast<const QRgb*>(image_->constScanLine(py))[px] & 0xFFFFFF;
  };
  auto remplissable = [&](int px, int py) {
    if (!inside(px, py)) return false;
    const bool egal = pixel(px, py) == cible;
    return type == floodfill_surface ? egal : !egal;
  };
  if (!remplissable(d.x(), d.y())) return false;
  // Scanline fill into a mask first, so that the brush (hatched, or XOR) never
  // changes the colours the fill is following.
  std::vector<uint8_t> masque(static_cast<size_t>(w) * h, 0);
  auto marque = [&](int px, int py) -> uint8_t& { return masque[static_cast<size_t>(py) * w + px]; };
  std::vector<QPoint> pile{d};
  while (!pile.empty()) {
    QPoint p = pile.back();
    pile.pop_back();
    int px = p.x(), py = p.y();
    if (marque(px, py) || !remplissable(px, py)) continue;
    int g = px, dr = px;
    while (g > 0 && !marque(g - 1, py) && remplissable(g - 1, py)) --g;
    while (dr + 1 < w && !marque(dr + 1, py) && remplissable(dr + 1, py)) ++dr;
    for (int i = g; i <= dr; ++i) marque(i, py) = 1;
    for (int ny : {py - 1, py + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool dans = false;
      for (int i = g; i <= dr; ++i) {
        const bool ok = !marque(i, ny) && remplissable(i, ny);
        if (ok && !dans) pile.emplace_back(i, ny);
        dans = ok;
      }
    }
  }
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px)
      if (marque(px, py)) plot_brush(px, py, brush_);
  return true;
}

ColorRef Dc::set_pixel(int x, int y, ColorRef c) {
  QPoint d = dev(x, y);
  if (!pixel_access() || !inside(d.x(), d.y())) return clr_invalid;
  plot(d.x(), d.y(), c);
  return c & 0xFFFFFF;
}

ColorRef Dc::get_pixel(int x, int y) const {
  QPoint d = dev(x, y);
  if (!image_ || !inside(d.x(), d.y())) return clr_invalid;
  return colorref_of(image_->pixel(d));
}

bool Dc::bit_blt(int x, int y, int w, int h, const Dc& source, int sx, int sy, uint32_t rop) {
  return stretch_blt(x, y, w, h, source, sx, sy, w, h, rop);
}

bool Dc::stretch_blt(int x, int y, int w, int h, const Dc& source, int sx, int sy, int sw, int sh,
                     uint32_t rop) {
  const bool sans_source = rop == dstinvert || rop == patcopy || rop == blackness || rop == whiteness;
  if (sans_source) return stretch_image(x, y, w, h, QImage(), 0, 0, 0, 0, rop);
  if (!source.image_) return false;
  QPoint s = source.dev(sx, sy);
  return stretch_image(x, y, w, h, *source.image_, s.x(), s.y(), sw, sh, rop);
}

bool Dc::stretch_image(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                       uint32_t rop) {
  QPoint d = dev(x, y);
  QRect cible(d.x(), d.y(), std::abs(w), std::abs(h));
  if (w < 0) cible.moveLeft(d.x() + w + 1);
  if (h < 0) cible.moveTop(d.y() + h + 1);
  if (cible.isEmpty()) return true;
  if (rop == dstinvert) {
    invert_rect(cible.left() - offset().x(), cible.top() - offset().y(), cible.right() + 1 - offset().x(),
                cible.bottom() + 1 - offset().y());
    return true;
  }
  if (rop == patcopy || rop == blackness || rop == whiteness) {
    Brush b = rop == patcopy ? brush_ : Brush::make_solid(rop == blackness ? 0 : 0xFFFFFF);
    int avant = set_rop2(r2_copypen);
    fill_rect_device(cible, b);
    set_rop2(avant);
    return true;
  }
  if (src.isNull()) return false;
  // A copy of the source part, so that a blit within one image reads the pixels as they were.
  QRect partie(std::min(sx, sx + sw), std::min(sy, sy + sh), std::abs(sw), std::abs(sh));
  QImage morceau = src.copy(partie);
  const bool miroir_h = (w < 0) != (sw < 0), miroir_v = (h < 0) != (sh < 0);
  if (miroir_h || miroir_v) morceau = morceau.mirrored(miroir_h, miroir_v);
  DcPainter p(*this);
  switch (rop) {
    case srcinvert: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case srcand: p->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case srcpaint: p->setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    default: p->setCompositionMode(QPainter::CompositionMode_Source); break;
  }
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  p->drawImage(QRectF(cible), morceau, QRectF(morceau.rect()));
  return true;
}

QRect Dc::draw_recessed_border(const QRect& r) {
  // Two-pixel sunken edge: shadow on top and left, highlight on bottom and right.
  const ColorRef ombre = 0x808080, sombre = 0x404040, clair = 0xFFFFFF, lumiere = 0xE3E3E3;
  int l = r.left(), t = r.top(), rr = r.left() + r.width() - 1, b = r.top() + r.height() - 1;
  auto trait = [&](int x0, int y0, int x1, int y1, ColorRef c) {
    fill_rect(QRect(QPoint(x0, y0), QPoint(x1, y1)), c);
  };
  trait(l, t, rr - 1, t, ombre);
  trait(l, t, l, b - 1, ombre);
  trait(l, b, rr, b, clair);
  trait(rr, t, rr, b, clair);
  trait(l + 1, t + 1, rr - 2, t + 1, sombre);
  trait(l + 1, t + 1, l + 1, b - 2, sombre);
  trait(l + 1, b - 1, rr - 1, b - 1, lumiere);
  trait(rr - 1, t + 1, rr - 1, b - 1, lumiere);
  return r.adjusted(2, 2, -2, -2);
}

}  // namespace platform
