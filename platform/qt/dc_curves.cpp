// Curves of Dc: arcs, pies and chords by radial points, AngleArc and Bezier curves.
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/qt/dc.h"
#include "platform/qt/dc_painter.h"

namespace platform {

namespace {

// Radial point to QPainter's parametric angle, in degrees.
double angle_radial(double dx, double dy, double half_w, double half_h) {
  // A zero or negative half-axis would divide by zero below, so the angle falls back to 0.
  if (half_w <= 0 || half_h <= 0) return 0;
  // Dividing by the half-axes maps the radial onto the unit circle, giving QPainter's parametric
  // angle; dy is negated because device y grows downward, e.g. dx = 0, dy = -5 gives 90 degrees.
  return std::atan2(-dy / half_h, dx / half_w) * 180.0 / M_PI;
}

}  // namespace

void Dc::poly_bezier(const QPoint* points, int n) {
  // A Bezier run needs one start point and then three points per segment, so 7 points give two
  // segments and 6 draw nothing.
  if (n < 4 || (n - 1) % 3 || pen_.style == ps_null) return;
  QPainterPath path(QPointF(logical_to_device(points[0])));
  for (int i = 1; i + 2 < n; i += 3)
    path.cubicTo(logical_to_device(points[i]), logical_to_device(points[i + 1]), logical_to_device(points[i + 2]));
  DcPainter p(*this);
  // Width 0 is Qt's cosmetic one-pixel pen, matching widths 0 and 1 here.
  p->setPen(QPen(colour_for_rop(rop2_, pen_.colour), pen_.width <= 1 ? 0 : pen_.width));
  p->setBrush(Qt::NoBrush);
  p->drawPath(path);
}

void Dc::arc_figure(ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  QPoint a = dev(l, t), z = dev(r, b);
  const double cx = (a.x() + z.x()) / 2.0, cy = (a.y() + z.y()) / 2.0;
  const double dl = (z.x() - a.x()) / 2.0, dh = (z.y() - a.y()) / 2.0;
  QPoint s = dev(xs, ys), e = dev(xe, ye);
  double start_angle = angle_radial(s.x() - cx, s.y() - cy, dl, dh);
  double end_angle = angle_radial(e.x() - cx, e.y() - cy, dl, dh);
  // Angles run counter-clockwise: start 90 and end 0 give -90, so the span becomes 270.
  double span = end_angle - start_angle;
  while (span <= 0) span += 360.0;  // same radial: the whole ellipse
  while (span > 360.0) span -= 360.0;
  DcPainter p(*this);
  // The box is one pixel narrower and shorter, so the right and bottom edges stay outside the
  // figure.
  QRectF box(a.x(), a.y(), z.x() - a.x() - 1, z.y() - a.y() - 1);
  if (pen_.style == ps_null) p->setPen(Qt::NoPen);
  else p->setPen(QPen(colour_for_rop(rop2_, pen_.colour), thin_pen() ? 0 : pen_.width));
  p->setBrush(qbrush_of(brush_, rop2_, bk_mode_, bk_));
  // QPainter counts angles in sixteenths of a degree, so 90 degrees becomes 1440.
  const int a16 = static_cast<int>(std::lround(start_angle * 16)), s16 = static_cast<int>(std::lround(span * 16));
  switch (kind) {
    case ArcKind::arc: p->drawArc(box, a16, s16); break;
    case ArcKind::pie: p->drawPie(box, a16, s16); break;
    case ArcKind::chord: p->drawChord(box, a16, s16); break;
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
  // The sine is subtracted because device y grows downward while the angles count
  // counter-clockwise.
  QPoint arc_start(static_cast<int>(std::lround(c.x() + r * std::cos(start * rad))),
               static_cast<int>(std::lround(c.y() - r * std::sin(start * rad))));
  QPoint arc_end(static_cast<int>(std::lround(c.x() + r * std::cos((start + sweep) * rad))),
             static_cast<int>(std::lround(c.y() - r * std::sin((start + sweep) * rad))));
  // The lead-in runs from the device current position to the arc's start as a one-pixel outline,
  // before the arc itself.
  QPoint lead_in[2] = {pos_, arc_start};
  outline(lead_in, 2, false);
  if (pen_.style != ps_null && r > 0) {
    DcPainter p(*this);
    p->setPen(QPen(colour_for_rop(rop2_, pen_.colour), thin_pen() ? 0 : pen_.width));
    p->setBrush(Qt::NoBrush);
    p->drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(start * 16)),
               static_cast<int>(std::lround(sweep * 16)));
  }
  // The current position moves to the computed end even when the pen is null or the radius zero.
  pos_ = arc_end;
}

}  // namespace platform
