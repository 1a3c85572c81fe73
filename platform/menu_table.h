#pragma once
// Menu resources by name (MENU_INI...): flat tables whose items carry their
// command ids. A pop-up opens a level that its End closes.
#include <span>
#include <string_view>

namespace platform {

enum class MenuKind { Command, Separator, Popup, End };

struct MenuItem {
  MenuKind kind;
  int id;            // command id; for a pop-up its own id, 0 when it has none
  const char* text;  // English text, UTF-8; translated when the menu is built
};

void register_menu(std::string_view resource, std::span<const MenuItem> items);
// Empty when no menu of that name was registered.
std::span<const MenuItem> find_menu(std::string_view resource);

}  // namespace platform
