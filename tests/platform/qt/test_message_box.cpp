#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/message_box.h"

TEST(MessageBox, FlagsGiveButtonsAndIconsAndTheAnswer) {
  QMessageBox::StandardButtons vus;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QTimer::singleShot(0, [&] {
    auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(b, nullptr);
    vus = b->standardButtons();
    icone = b->icon();
    b->button(QMessageBox::No)->click();
  });
  int r = platform::message_box(nullptr, "Save?", "Close project", platform::MB_YESNO | platform::MB_ICONQUESTION);
  EXPECT_EQ(r, platform::IDNO);
  EXPECT_EQ(vus, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(icone, QMessageBox::Question);
}
