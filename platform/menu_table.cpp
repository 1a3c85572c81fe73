/*
 * Keeps a registry of menu tables by resource name, behind one mutex. The map holds only spans, so
 * each registered table must outlive its lookups. Registering a name again replaces its span.
 */
#include "platform/menu_table.h"

#include <map>
#include <mutex>
#include <string>

namespace platform {
namespace {
std::mutex verrou;
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::span<const MenuItem>, std::less<>>& tables() {
  static std::map<std::string, std::span<const MenuItem>, std::less<>> t;
  return t;
}
}  // namespace

void register_menu(std::string_view resource, std::span<const MenuItem> items) {
  std::lock_guard lock(verrou);
  tables()[std::string(resource)] = items;
}

std::span<const MenuItem> find_menu(std::string_view resource) {
  std::lock_guard lock(verrou);
  auto it = tables().find(resource);
  return it == tables().end() ? std::span<const MenuItem>{} : it->second;
}

std::vector<std::string> menu_names() {
  std::lock_guard lock(verrou);
  std::vector<std::string> noms;
  for (const auto& [nom, table] : tables()) noms.push_back(nom);
  return noms;
}

}  // namespace platform
