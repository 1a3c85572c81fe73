/*
 * Tests that menu_background gives the menu bar, its menus and their submenus the same Window
 * colour, RGB C0 FF FF, and refuses a null bar.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "platform/qt/menu_background.h"

TEST(MenuBackground, BarAndPopupsTakeTheColour) {
  QMenuBar barre;
  QMenu* fichier = barre.addMenu("File");
  QMenu* sous = fichier->addMenu("Recent");
  ASSERT_TRUE(platform::menu_background(&barre, platform::page_menu_colour));
  const QColor attendu(0xC0, 0xFF, 0xFF);
  EXPECT_EQ(barre.palette().color(QPalette::Window), attendu);
  EXPECT_EQ(fichier->palette().color(QPalette::Window), attendu);
  EXPECT_EQ(sous->palette().color(QPalette::Window), attendu);
  EXPECT_FALSE(platform::menu_background(nullptr, 0));
}
