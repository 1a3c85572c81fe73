#include "platform/directory.h"

#include <dirent.h>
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
  if (file_exists(folder + "/" + name)) return name;
  for (const std::string& n : list_directory(folder))
    if (::strcasecmp(n.c_str(), name.c_str()) == 0) return n;
  return {};
}

}  // namespace platform
