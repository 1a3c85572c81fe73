#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/dc.h"

TEST(Dc, OpaqueTextFillsItsClipWithTheBackground) {
  QImage image(100, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    platform::Dc dc(p);
    QRect interieur = dc.draw_recessed_border(QRect(0, 0, 100, 30));
    EXPECT_EQ(interieur, QRect(2, 2, 96, 26));
    dc.set_bk_color(0x0000FF);  // COLORREF red
    dc.set_text_color(0);
    dc.text_out_opaque_centered(interieur, 50, 2, "Hi");
  }
  EXPECT_EQ(image.pixelColor(3, 27), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(128, 128, 128)) << "shadow of the sunken edge";
  EXPECT_EQ(image.pixelColor(99, 29), QColor(255, 255, 255)) << "light of the sunken edge";
  bool encre = false;
  for (int x = 40; x < 60; ++x)
    for (int y = 2; y < 20; ++y) encre |= image.pixelColor(x, y).red() < 128;
  EXPECT_TRUE(encre) << "the text is written in the middle";
  EXPECT_EQ(platform::to_colorref(QColor(1, 2, 3)), 0x030201u);
}
