/*
 * Tests the keyboard layer. virtual_key maps a Qt key and its modifiers to a virtual-key code, or
 * 0 when there is none. key_down reads a modifier state that install_key_tracker keeps up to date
 * from key events.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <thread>

#include "platform/keys.h"
#include "platform/qt/keyboard.h"

TEST(Keyboard, QtKeysToVirtualKeys) {
  using namespace platform;
  struct {
    int qt;
    Qt::KeyboardModifiers m;
    int vk;
  } table[] = {
      {Qt::Key_F9, Qt::NoModifier, 0x78},       {Qt::Key_F1, Qt::NoModifier, VK_F1},
      {Qt::Key_Escape, Qt::NoModifier, 0x1B},   {Qt::Key_Return, Qt::NoModifier, 0x0D},
      {Qt::Key_Enter, Qt::KeypadModifier, 0x0D}, {Qt::Key_A, Qt::NoModifier, 'A'},
      {Qt::Key_5, Qt::NoModifier, '5'},         {Qt::Key_5, Qt::KeypadModifier, 0x65},
      {Qt::Key_Plus, Qt::KeypadModifier, VK_ADD}, {Qt::Key_Left, Qt::NoModifier, 0x25},
      {Qt::Key_Delete, Qt::NoModifier, 0x2E},   {Qt::Key_Control, Qt::NoModifier, VK_CONTROL},
      {Qt::Key_Alt, Qt::NoModifier, VK_MENU},   {Qt::Key_Eacute, Qt::NoModifier, 0},
  };
  for (const auto& c : table) EXPECT_EQ(virtual_key(c.qt, c.m), c.vk) << c.qt;
  // Function key 9 gives the same code as Key_F9 in the table.
  EXPECT_EQ(vk_function(9), 0x78);
}

TEST(Keyboard, ModifierSnapshotFollowsKeyEventsAndIsReadFromAnyThread) {
  platform::install_key_tracker();
  QWidget w;
  w.show();
  // As X11 delivers them: the state before the event, which Qt turns into the
  // state after it for a modifier key.
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
  QApplication::sendEvent(&w, &appui);
  bool vu = false;
  // The read runs on another thread, joined before the check, and sees the state set by the GUI
  // thread's event.
  std::thread([&] { vu = platform::key_down(platform::VK_CONTROL); }).join();
  EXPECT_TRUE(vu);
  EXPECT_FALSE(platform::key_down(platform::VK_SHIFT));
  QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
  QApplication::sendEvent(&w, &relache);
  EXPECT_FALSE(platform::key_down(platform::VK_CONTROL));
}
