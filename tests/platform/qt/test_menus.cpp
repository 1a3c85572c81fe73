/*
 * Tests a Menu built from a MenuItem table registered under a name. A Popup row opens a nested
 * level, an End row closes it, and Command and Separator rows fill the current level. Commands,
 * popup openings and enable checks are reported through callbacks. insert_item, delete_item,
 * rename and set_checked then change items by id.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "platform/menu_table.h"
#include "platform/qt/menus.h"

using platform::MenuItem;
using platform::MenuKind;

namespace {
// The top level is One, Pop and Last. Pop holds A, a separator and Inner, and Inner holds B. The
// first End closes Inner and the second closes Pop.
const MenuItem essai[] = {
    {MenuKind::Command, 10, "&One"},
    {MenuKind::Popup, 20, "&Pop"},
    {MenuKind::Command, 21, "A"},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Popup, 30, "Inner"},
    {MenuKind::Command, 31, "B"},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Command, 40, "Last"},
};
}  // namespace

TEST(Menus, BuiltFromTheTableWithCommandDispatch) {
  platform::register_menu("MENU_ESSAI", essai);
  platform::Menu m("MENU_ESSAI", "menus");
  ASSERT_EQ(m.top().size(), 3u);
  EXPECT_EQ(m.top()[1]->text(), "&Pop");
  EXPECT_EQ(m.popup(30)->actions().at(0)->text(), "B");
  EXPECT_EQ(m.popup(20)->actions().size(), 3);

  std::vector<int> recus;
  m.on_command([&](int id) { recus.push_back(id); });
  m.action(31)->trigger();
  m.action(10)->trigger();
  EXPECT_EQ(recus, (std::vector<int>{31, 10}));

  QMenuBar bar;
  // The enable callback is applied on attach, and a replacement is applied again when a popup is
  // opened.
  m.on_enable([](int id) { return id != 40; });
  m.attach(&bar);
  EXPECT_EQ(bar.actions().size(), 3);
  EXPECT_FALSE(m.action(40)->isEnabled());
  std::vector<int> ouverts;
  m.on_popup([&](int id) { ouverts.push_back(id); });
  m.on_enable([](int id) { return id != 21; });
  m.open_popup(20);
  EXPECT_EQ(ouverts, (std::vector<int>{20}));
  EXPECT_FALSE(m.action(21)->isEnabled());
}

TEST(Menus, CheckRenameInsertDelete) {
  platform::register_menu("MENU_ESSAI", essai);
  platform::Menu m("MENU_ESSAI", "menus");
  m.set_checked(21, true);
  EXPECT_TRUE(m.action(21)->isChecked());
  m.rename(40, "Renamed");
  EXPECT_EQ(m.action(40)->text(), "Renamed");
  // Inserted items go to the end of popup 20, taking it from 3 to 5 actions; a fourth argument of
  // true checks the item.
  m.insert_item(20, 5020, "[EN]", true);
  m.insert_item(20, 5021, "[FR]");
  EXPECT_EQ(m.popup(20)->actions().size(), 5);
  EXPECT_TRUE(m.action(5020)->isChecked());
  m.delete_item(5020);
  // A second delete of the same id changes nothing, and an insert into an unknown popup adds
  // nothing.
  m.delete_item(5020);
  EXPECT_EQ(m.action(5020), nullptr);
  EXPECT_EQ(m.popup(20)->actions().last()->text(), "[FR]");
  m.insert_item(99, 1, "nowhere");
  EXPECT_EQ(m.action(1), nullptr);
}

TEST(Menus, UnknownResourceIsEmpty) {
  // A name that was never registered gives an empty top level.
  platform::Menu m("MENU_NONE", "menus");
  EXPECT_TRUE(m.top().empty());
}
