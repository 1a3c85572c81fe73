#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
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

// A box open when nobody is left to answer (the end of the session closes it)
// gives the answer an unattended box gives, not a cancel the caller never asked.
TEST(MessageBox, ABoxClosedOnceUnattendedGivesTheUnattendedAnswer) {
  const struct {
    unsigned boutons;
    int reponse;
  } cas[] = {{platform::MB_YESNO, platform::IDNO},
             {platform::MB_OK, platform::IDOK},
             {platform::MB_YESNOCANCEL, platform::IDCANCEL}};
  for (const auto& c : cas) {
    QTimer::singleShot(0, [] {
      platform::set_boxes_unattended(true);
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_EQ(platform::message_box(nullptr, "Save?", "Close project", c.boutons), c.reponse) << c.boutons;
    platform::set_boxes_unattended(false);
  }
}
