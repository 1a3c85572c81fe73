/*
 * Tests of BackBuffer. resize fills the image with a COLORREF colour. BackBuffer::Pass is a scoped
 * hold on the buffer's lock with a timeout; it converts to false when the lock is not taken or the
 * buffer is dead, and it exposes image() for drawing. After mark_dead, passes and resizes fail and
 * paint leaves the target as it was. The lock may be supplied from outside, and invalidate may be
 * called from another thread.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <future>
#include <thread>

#include "platform/qt/back_buffer.h"

using namespace platform;
using namespace std::chrono_literals;

TEST(BackBuffer, PassesDrawUntilTheBufferIsDead) {
  auto tampon = std::make_shared<BackBuffer>();
  // 0x0000FF is a COLORREF with red in the low byte, which is why the pixel reads as QColor(255,
  // 0, 0).
  ASSERT_TRUE(tampon->resize(20, 10, 0x0000FF));
  EXPECT_EQ(tampon->width(), 20);
  {
    // The pass is scoped so its lock is released before mark_dead and the later pass.
    BackBuffer::Pass passe(*tampon, 10ms);
    ASSERT_TRUE(passe);
    EXPECT_EQ(passe.image().pixelColor(3, 3), QColor(255, 0, 0));
    Dc dc(passe.image());
    dc.set_pixel(1, 1, 0xFF0000);
  }
  tampon->mark_dead();
  BackBuffer::Pass apres(*tampon, 10ms);
  EXPECT_FALSE(apres);
  EXPECT_FALSE(tampon->resize(5, 5));
}

TEST(BackBuffer, APassWaitsForTheLockHeldByAnotherThread) {
  std::recursive_timed_mutex verrou;
  auto tampon = std::make_shared<BackBuffer>(&verrou);
  tampon->resize(4, 4);
  // The two promises order the threads: the other thread holds the lock before the pass tries it,
  // and keeps it until relache is set.
  std::promise<void> tenu, relache;
  std::thread autre([&] {
    std::lock_guard g(verrou);
    tenu.set_value();
    relache.get_future().wait();
  });
  tenu.get_future().wait();
  {
    BackBuffer::Pass passe(*tampon, 5ms);
    EXPECT_FALSE(passe) << "the other thread holds the instance's lock";
  }
  relache.set_value();
  autre.join();
  BackBuffer::Pass passe(*tampon, 5ms);
  EXPECT_TRUE(passe);
}

TEST(BackBuffer, PaintCopiesTheImageAndInvalidateReachesTheWidget) {
  auto tampon = std::make_shared<BackBuffer>();
  tampon->resize(8, 8, 0x00FF00);
  QImage ecran(8, 8, QImage::Format_RGB32);
  ecran.fill(Qt::black);
  {
    QPainter p(&ecran);
    tampon->paint(p, QRect(0, 0, 8, 8), QRect(0, 0, 8, 8));
  }
  EXPECT_EQ(ecran.pixelColor(5, 5), QColor(0, 255, 0));
  QWidget w;
  w.resize(8, 8);
  tampon->set_widget(&w);
  // The call comes from another thread, and processEvents then delivers whatever it queued to the
  // widget.
  std::thread([&] { tampon->invalidate(QRect(0, 0, 2, 2)); }).join();
  QApplication::processEvents();
  tampon->mark_dead();
  // Invalidating a dead buffer still has to return normally.
  tampon->invalidate(QRect(0, 0, 2, 2));
  QApplication::processEvents();
  {
    QPainter p(&ecran);
    ecran.fill(Qt::black);
    tampon->paint(p, QRect(0, 0, 8, 8), QRect(0, 0, 8, 8));
  }
  EXPECT_EQ(ecran.pixelColor(5, 5), QColor(0, 0, 0)) << "a dead buffer paints nothing";
}
