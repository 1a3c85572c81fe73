/*
 * Drawing threads hold a Pass, a timed lock on the drawing mutex that is granted only while the
 * buffer is alive, and write into the image under it. invalidate() gathers dirty rectangles into
 * one posted repaint, paint() copies the image under the same lock, and mark_dead() takes that
 * lock, so after it no pass is granted.
 */
#include "platform/qt/back_buffer.h"

#include <QPainter>
#include <algorithm>

#include "platform/gui_post.h"

namespace platform {

BackBuffer::BackBuffer(std::recursive_timed_mutex* lock) : lock_(lock ? lock : &own_lock_) {}

void BackBuffer::set_widget(QWidget* widget) { widget_ = widget; }

BackBuffer::Pass::Pass(BackBuffer& buffer, std::chrono::milliseconds wait) : buffer_(buffer) {
  // dead_ is checked again after locking, because the window may close while this thread waits and
  // mark_dead sets the flag under the lock.
  if (buffer_.dead_.load()) return;
  if (!buffer_.lock_->try_lock_for(wait)) return;
  if (buffer_.dead_.load()) {
    buffer_.lock_->unlock();
    return;
  }
  ok_ = true;
}

BackBuffer::Pass::~Pass() {
  if (ok_) buffer_.lock_->unlock();
}

bool BackBuffer::resize(int width, int height, ColorRef colour) {
  width = std::max(1, width);
  height = std::max(1, height);
  // The lock is recursive, so a thread already holding a Pass can resize.
  std::unique_lock guard(*lock_);
  if (dead_.load()) return false;
  image_ = QImage(width, height, QImage::Format_RGB32);
  image_.fill(to_qcolor(colour));
  width_ = width;
  height_ = height;
  return true;
}

void BackBuffer::invalidate(const QRect& rect) {
  if (dead_.load() || rect.isEmpty()) return;
  {
    std::lock_guard guard(pending_lock_);
    pending_ |= rect;
    // A repaint is already posted and will take this rectangle too.
    if (posted_) return;
    posted_ = true;
  }
  // The posted work holds only a weak pointer, so a buffer freed before the GUI thread runs it is
  // skipped.
  std::weak_ptr<BackBuffer> weak = weak_from_this();
  post_to_gui([weak] {
    auto buffer = weak.lock();
    if (!buffer) return;
    QRect area;
    {
      std::lock_guard guard(buffer->pending_lock_);
      area = buffer->pending_;
      buffer->pending_ = QRect();
      buffer->posted_ = false;
    }
    // A hidden window is painted whole when it is shown again.
    if (buffer->widget_ && !buffer->dead_.load() && buffer->widget_->isVisible()) buffer->widget_->update(area);
  });
}

void BackBuffer::paint(QPainter& painter, const QRect& source, const QRect& target) {
  std::unique_lock guard(*lock_, std::defer_lock);
  // Waits at most 20 ms, so a long draw elsewhere cannot freeze the GUI; the area is queued for
  // another repaint.
  if (!guard.try_lock_for(std::chrono::milliseconds(20))) {
    invalidate(target);
    return;
  }
  if (dead_.load() || image_.isNull()) return;
  painter.drawImage(target, image_, source);
}

void BackBuffer::mark_dead() {
  std::unique_lock guard(*lock_);
  dead_ = true;
}

}  // namespace platform
