/*
 * Thin wrappers over stat, opendir, access and mkdir: folder tests and listing, a case-insensitive
 * name lookup built on the listing, creation of nested folders, and the per-user configuration and
 * data folders taken from the XDG variables with a HOME fallback.
 */
#include "platform/directory.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <strings.h>
#include <sys/stat.h>

namespace platform {

bool is_directory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> list_directory(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(std::move(n));
  }
  ::closedir(d);
  return names;
}

std::string find_entry(const std::string& folder, const std::string& name) {
  if (name.empty()) return {};
  // The exact name costs one stat, so the folder is listed only when no regular file has that
  // name; a folder with the exact name is still found by the listing.
  if (file_exists(folder + "/" + name)) return name;
  for (const std::string& n : list_directory(folder))
    if (::strcasecmp(n.c_str(), name.c_str()) == 0) return n;
  return {};
}

bool is_writable_directory(const std::string& path) {
  return !path.empty() && is_directory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool make_directories(const std::string& path) {
  if (path.empty()) return false;
  if (is_directory(path)) return true;
  const size_t slash = path.find_last_of('/');
  // Parents are made first, by recursion on the part before the last slash; a slash at index 0
  // ends the recursion at the root, so "/a" makes only "/a".
  if (slash != std::string::npos && slash > 0 && !make_directories(path.substr(0, slash))) return false;
  // A failed mkdir still counts as success when the folder exists afterwards, as when another
  // process made it meanwhile.
  return ::mkdir(path.c_str(), 0700) == 0 || is_directory(path);
}

std::string user_config_folder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG value is ignored; without HOME the result is "/.config".
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config";
}

std::string user_data_folder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share";
}

}  // namespace platform
