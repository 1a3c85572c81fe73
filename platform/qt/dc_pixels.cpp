// Pixel work of Dc: flood fill, pixel reads and writes, and the blits.
#include <algorithm>

#include "platform/qt/dc.h"
#include "platform/qt/dc_painter.h"

namespace platform {

// Fills the region connected to device point dev(x, y). With floodfill_surface the region is the
// pixels equal to `colour`; with any other type it is the pixels differing from it, so `colour`
// acts as the border. Returns false without pixel access, outside the image, or when the start
// pixel is not fillable.
bool Dc::flood_fill(int x, int y, ColorRef colour, int type) {
  if (!pixel_access()) return false;
  QPoint d = dev(x, y);
  if (!inside(d.x(), d.y())) return false;
  const int w = image_->width(), h = image_->height();
  // The alpha byte is masked off here and in pixel(), so only the 24 colour bits decide a match.
  const QRgb target_rect = rgb_of(colour) & 0xFFFFFF;
  auto pixel = [&](int px, int py) {
    return reinterpret_cast<const QRgb*>(image_->constScanLine(py))[px] & 0xFFFFFF;
  };
  auto fillable = [&](int px, int py) {
    if (!inside(px, py)) return false;
    const bool equal = pixel(px, py) == target_rect;
    return type == floodfill_surface ? equal : !equal;
  };
  if (!fillable(d.x(), d.y())) return false;
  // Scanline fill into a mask first, so that the brush (hatched, or XOR) never
  // changes the colours the fill is following.
  std::vector<uint8_t> mask(static_cast<size_t>(w) * h, 0);
  // Index into the row-major mask: (3, 2) in a 10-pixel-wide image is element 2 * 10 + 3 = 23.
  auto mark = [&](int px, int py) -> uint8_t& { return mask[static_cast<size_t>(py) * w + px]; };
  std::vector<QPoint> stack{d};
  while (!stack.empty()) {
    QPoint p = stack.back();
    stack.pop_back();
    int px = p.x(), py = p.y();
    // A seed may have been covered by another run since it was pushed, so it is checked again
    // here.
    if (mark(px, py) || !fillable(px, py)) continue;
    // g and dr grow out to the ends of the fillable, unmarked run through the seed on row py.
    int g = px, dr = px;
    while (g > 0 && !mark(g - 1, py) && fillable(g - 1, py)) --g;
    while (dr + 1 < w && !mark(dr + 1, py) && fillable(dr + 1, py)) ++dr;
    for (int i = g; i <= dr; ++i) mark(i, py) = 1;
    for (int ny : {py - 1, py + 1}) {
      if (ny < 0 || ny >= h) continue;
      // Only the first pixel of each fillable stretch on the row above or below is pushed: under a
      // run reading fill, wall, fill, fill, two seeds are pushed, at the first and third pixel.
      bool inside_run = false;
      for (int i = g; i <= dr; ++i) {
        const bool ok = !mark(i, ny) && fillable(i, ny);
        if (ok && !inside_run) stack.emplace_back(i, ny);
        inside_run = ok;
      }
    }
  }
  // Painting waits until the mask is complete; each marked pixel then gets the current brush at
  // its position.
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px)
      if (mark(px, py)) plot_brush(px, py, brush_);
  return true;
}

ColorRef Dc::set_pixel(int x, int y, ColorRef c) {
  QPoint d = dev(x, y);
  // Returns clr_invalid without pixel access or outside the image; otherwise the colour given,
  // without its top byte.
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
  // These four operations never read the source, so they work even with a source that has no
  // image.
  const bool no_source = rop == dstinvert || rop == patcopy || rop == blackness || rop == whiteness;
  if (no_source) return stretch_image(x, y, w, h, QImage(), 0, 0, 0, 0, rop);
  if (!source.image_) return false;
  QPoint s = source.dev(sx, sy);
  return stretch_image(x, y, w, h, *source.image_, s.x(), s.y(), sw, sh, rop);
}

bool Dc::stretch_image(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                       uint32_t rop) {
  // Both corners go through dev, so the sign of w and h after mapping tells whether the target is
  // flipped: from x 10 with w -4 the rectangle covers 7 to 10.
  const QPoint d = dev(x, y), e = dev(x + w, y + h);
  w = e.x() - d.x();
  h = e.y() - d.y();
  QRect target_rect(d.x(), d.y(), std::abs(w), std::abs(h));
  if (w < 0) target_rect.moveLeft(d.x() + w + 1);
  if (h < 0) target_rect.moveTop(d.y() + h + 1);
  if (target_rect.isEmpty()) return true;
  // The destination is inverted by a fill under the r2_not mix; the previous mix is restored
  // afterwards.
  if (rop == dstinvert) {
    const int previous = set_rop2(r2_not);
    fill_rect_device(target_rect, Brush::make_solid(0));
    set_rop2(previous);
    return true;
  }
  if (rop == patcopy || rop == blackness || rop == whiteness) {
    Brush b = rop == patcopy ? brush_ : Brush::make_solid(rop == blackness ? 0 : 0xFFFFFF);
    int previous = set_rop2(r2_copypen);
    fill_rect_device(target_rect, b);
    set_rop2(previous);
    return true;
  }
  if (src.isNull()) return false;
  // A copy of the source part, so that a blit within one image reads the pixels as they were.
  QRect part(std::min(sx, sx + sw), std::min(sy, sy + sh), std::abs(sw), std::abs(sh));
  QImage piece = src.copy(part);
  // Flipping the target and flipping the source cancel out: the piece is mirrored only on an axis
  // where exactly one of them is negative.
  const bool mirror_h = (w < 0) != (sw < 0), mirror_v = (h < 0) != (sh < 0);
  if (mirror_h || mirror_v) piece = piece.mirrored(mirror_h, mirror_v);
  DcPainter p(*this);
  switch (rop) {
    case srcinvert: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case srcand: p->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case srcpaint: p->setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    default: p->setCompositionMode(QPainter::CompositionMode_Source); break;
  }
  // With smoothing off, a stretch repeats whole pixels instead of blending neighbouring colours.
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  p->drawImage(QRectF(target_rect), piece, QRectF(piece.rect()));
  return true;
}

}  // namespace platform
