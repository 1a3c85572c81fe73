/*
 * Checks the four main menus: table_menu_principal returns the items for a resource name, and
 * aplatit turns them into one text line each so a whole menu compares as a vector of strings. Once
 * enregistre_menus_principaux has run, platform::find_menu returns the very same table for each
 * name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/menus/menus_principaux.h"

namespace {

// One line per item: "id text" for a command, "[id text" opening a pop-up,
// "]" closing it, "-" for a separator.
std::vector<std::string> aplatit(const char* nom) {
  std::vector<std::string> lignes;
  for (const platform::MenuItem& m : table_menu_principal(nom)) {
    // End closes the pop-up opened by the nearest preceding Popup line still open, so nested
    // pop-ups appear as brackets.
    switch (m.kind) {
      case platform::MenuKind::Command: lignes.push_back(std::to_string(m.id) + " " + m.text); break;
      case platform::MenuKind::Popup: lignes.push_back("[" + std::to_string(m.id) + " " + m.text); break;
      case platform::MenuKind::End: lignes.push_back("]"); break;
      case platform::MenuKind::Separator: lignes.push_back("-"); break;
    }
  }
  return lignes;
}

}  // namespace

TEST(MenusPrincipaux, IdsAndTextsOfTheFourMenus) {
  // The same pop-up can carry different ids: Help is 0 here but 537 in MENU_STP, and Run items
  // keep their shortcut hints with a tab before the alternative.
  const std::vector<std::string> ini = {"506 &Quit", "503 &New", "505 &Open", "[0 &Help", "509 Summary (&PDF)",
                                        "-", "500 &About", "]"};
  const std::vector<std::string> stp = {
      "502 &Close", "514 E&xport", "515 &Import", "[5000 &Dictionnary", "5001 &Export", "5002 &Import", "-",
      "5003 Ini&tialize", "-", "]", "508 &Save as", "507 Sa&ve", "520 &Run[Ctrl][F9]", "499 Reset &Messages",
      "[538 &Window", "539 Select screen", "-", "]", "[537 &Help", "509 Summary (&PDF)", "-", "500 &About", "]"};
  const std::vector<std::string> run = {
      "531 &App.Init.[Alt][Ctrl][F5]\tor [Alt][Shift][F5]", "532 &Chart Init.", "530 &Time Init.", "[534 &Force",
      "535 &Reset[Alt][Ctrl][F9]\tor [Alt][Shift][F9]", "536 &List", "]", "[5010 &Dictionary", "5011 &Select", "-", "]",
      "523 &Priority", "521 &Stop[ESC][ESC]", "[538 &Window", "539 Select screen", "-", "]", "545 &Lock"};
  const std::vector<std::string> run_form = {
      "[534 &Forçage", "535 &Raz", "536 &Liste", "]", "[5010 &Dictionnary", "5011 Select", "-", "]",
      "[538 &Window", "539 Select screen", "-", "]", "545 &Lock"};
  EXPECT_EQ(aplatit("MENU_INI"), ini);
  EXPECT_EQ(aplatit("MENU_STP"), stp);
  EXPECT_EQ(aplatit("MENU_RUN"), run);
  EXPECT_EQ(aplatit("MENU_RUN_FORM"), run_form);
  // A name that is not one of the four gives an empty table.
  EXPECT_TRUE(aplatit("MENU_G1").empty());
}

TEST(MenusPrincipaux, FoundByResourceNameOnceRegistered) {
  enregistre_menus_principaux();
  for (const char* nom : noms_menus_principaux) {
    // Comparing data() pointers proves the registered menu is the table itself, not a copy with
    // equal items.
    EXPECT_EQ(platform::find_menu(nom).data(), table_menu_principal(nom).data()) << nom;
  }
  EXPECT_TRUE(platform::find_menu("MENU_X").empty());
}
