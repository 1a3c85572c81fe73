#pragma once
// The image behind a window that either thread draws and the GUI thread copies
// to the screen. Drawing happens in a `Pass`, which holds the drawing lock (the
// instance's lock when one is given) and is empty once the buffer is dead:
// closing the window takes the lock and marks it dead, so a thread that still
// works on the page stops drawing into it. The buffer is shared (shared_ptr) so
// that a late drawer never touches freed memory.
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "platform/qt/dc.h"

namespace platform {

class BackBuffer : public std::enable_shared_from_this<BackBuffer> {
 public:
  // `lock` is the instance's drawing lock; without one the buffer has its own.
  explicit BackBuffer(std::recursive_timed_mutex* lock = nullptr);
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  std::recursive_timed_mutex& lock() { return *lock_; }

  // GUI thread: the widget that invalidate() repaints.
  void set_widget(QWidget* widget);

  class Pass {
   public:
    Pass(BackBuffer& buffer, std::chrono::milliseconds wait);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    explicit operator bool() const { return ok_; }
    QImage& image() { return buffer_.image_; }

   private:
    BackBuffer& buffer_;
    bool ok_ = false;
  };

  // Under a pass (or from the GUI thread in the edit state, which holds one).
  // Makes a new image of that size, filled with `colour`; the size is at least 1 x 1.
  bool resize(int width, int height, ColorRef colour = 0xFFFFFF);
  int width() const { return width_.load(); }
  int height() const { return height_.load(); }

  // Any thread: the GUI thread repaints that part of the widget soon; requests
  // made before it runs are merged into one.
  void invalidate(const QRect& rect);

  // GUI thread, in the paint handler: copies the image to the painter, never
  // raising a redraw. A busy lock repaints later.
  void paint(QPainter& painter, const QRect& source, const QRect& target);

  // GUI thread, when the window closes: after this no pass is granted.
  void mark_dead();
  bool dead() const { return dead_.load(); }

 private:
  std::recursive_timed_mutex own_lock_;
  std::recursive_timed_mutex* lock_;
  QImage image_;
  std::atomic<int> width_{0}, height_{0};
  std::atomic<bool> dead_{false};
  QPointer<QWidget> widget_;  // GUI thread only

  std::mutex pending_lock_;
  QRect pending_;
  bool posted_ = false;
};

}  // namespace platform
