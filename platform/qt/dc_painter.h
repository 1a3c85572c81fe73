/*
 * Holds the colour conversions between COLORREF (red in the low byte) and Qt, the mapping of the
 * context's ROP2 modes onto QPainter composition modes, and DcPainter, a scoped painter that the
 * drawing code opens on a Dc's target. DcPainter either borrows the external painter and saves its
 * state, restoring it on destruction, or begins its own painter on the image. Each construction
 * sets no anti-aliasing, an identity transform, the device-space clip and the composition mode, so
 * callers must pass device coordinates.
 */
#pragma once
// Inside Dc only: colour conversions, and a painter on the context's target
// with its clip, raster operation and no anti-aliasing; a borrowed painter is
// saved and restored.
#include "platform/qt/dc.h"

namespace platform {

// Red comes from the low byte, so 0x0000FF gives qRgb(255, 0, 0).
inline QRgb rgb_of(ColorRef c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline ColorRef colorref_of(QRgb p) {
  // Alpha is dropped; only the three colour bytes are packed back.
  return static_cast<ColorRef>(qRed(p)) | static_cast<ColorRef>(qGreen(p)) << 8 |
         static_cast<ColorRef>(qBlue(p)) << 16;
}

inline QPainter::CompositionMode mode_of_rop2(int rop) {
  switch (rop) {
    case r2_xorpen: return QPainter::RasterOp_SourceXorDestination;
    case r2_not: return QPainter::RasterOp_NotDestination;
    // R2_COPYPEN and every other value fall back to plain SourceOver drawing.
    default: return QPainter::CompositionMode_SourceOver;
  }
}

inline QColor colour_for_rop(int rop, ColorRef c) {
  // R2_NOT ignores the source; a white source keeps QPainter's NotDestination exact.
  return rop == r2_not ? QColor(Qt::white) : to_qcolor(c);
}

inline QBrush qbrush_of(const Brush& b, int rop, int bk_mode, ColorRef bk) {
  switch (b.kind) {
    case Brush::solid: return QBrush(colour_for_rop(rop, b.colour));
    case Brush::hatched: {
      QImage pattern(8, 8, QImage::Format_ARGB32);
      const QRgb ink = colour_for_rop(rop, b.colour).rgba();
      // In transparent mode the gaps get alpha 0, which SourceOver leaves as the destination.
      const QRgb background = bk_mode == bk_opaque ? to_qcolor(bk).rgba() : qRgba(0, 0, 0, 0);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern.setPixel(x, y, hatch_bit(b.hatch, x, y) ? ink : background);
      return QBrush(pattern);
    }
    case Brush::hollow: break;
  }
  return QBrush(Qt::NoBrush);
}

class DcPainter {
 public:
  explicit DcPainter(const Dc& dc) : dc_(dc) {
    if (dc.external_) {
      p_ = dc.external_;
      p_->save();
    } else {
      own_.begin(dc.image_);
      p_ = &own_;
    }
    p_->setRenderHint(QPainter::Antialiasing, false);
    p_->setRenderHint(QPainter::TextAntialiasing, false);
    // The transform is cleared because callers pass points already mapped through dev().
    p_->resetTransform();
    if (dc.clip_) p_->setClipRegion(*dc.clip_);
    p_->setCompositionMode(mode_of_rop2(dc.rop2_));
    p_->setBrushOrigin(0, 0);
  }
  // An owned painter needs no call here, since QPainter's destructor ends painting on the image.
  ~DcPainter() {
    if (dc_.external_) p_->restore();
  }
  QPainter& operator*() { return *p_; }
  QPainter* operator->() { return p_; }

 private:
  const Dc& dc_;
  QPainter own_;
  QPainter* p_ = nullptr;
};

}  // namespace platform
