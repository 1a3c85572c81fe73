#pragma once
// Inside Dc only: a painter on the context's target with its clip, raster
// operation and no anti-aliasing; a borrowed painter is saved and restored.
#include "platform/qt/dc.h"

namespace platform {

inline QPainter::CompositionMode mode_of_rop2(int rop) {
  switch (rop) {
    case r2_xorpen: return QPainter::RasterOp_SourceXorDestination;
    case r2_not: return QPainter::RasterOp_NotDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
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
    p_->resetTransform();
    if (dc.clip_) p_->setClipRegion(*dc.clip_);
    p_->setCompositionMode(mode_of_rop2(dc.rop2_));
    p_->setBrushOrigin(0, 0);
  }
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
