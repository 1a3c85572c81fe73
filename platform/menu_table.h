#pragma once
// Menu resources by name (MENU_INI...): flat tables whose items carry their
// command ids. A pop-up opens a level that its End closes.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class MenuKind { Command, Separator, Popup, End };

struct MenuItem {
  MenuKind kind;
  int id;            // command id; for a pop-up its own id, 0 when it has none
  const char* text;  // English text, UTF-8; translated when the menu is built
};

// The items of a table, as a menu resource lists them.
constexpr MenuItem menu_command(int id, const char* text) { return {MenuKind::Command, id, text}; }
constexpr MenuItem menu_popup(const char* text) { return {MenuKind::Popup, 0, text}; }
inline constexpr MenuItem menu_separator{MenuKind::Separator, 0, nullptr};
inline constexpr MenuItem menu_end{MenuKind::End, 0, nullptr};

void register_menu(std::string_view resource, std::span<const MenuItem> items);
// Empty when no menu of that name was registered.
std::span<const MenuItem> find_menu(std::string_view resource);
// The names registered, sorted.
std::vector<std::string> menu_names();

}  // namespace platform
