#include "platform/kernel_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

std::string kernel_object_name(const std::string& name) {
  const char* prefix = std::getenv("DOR32_KERNEL_PREFIX");
  std::string s;
  for (char c : (prefix ? std::string(prefix) : std::string()) + name) s += (c == '/' || c == '\0') ? '_' : c;
  return s;
}

// One folder per user, private to it, so that another user can neither block
// nor forge the program's locks.
std::string lock_folder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string base = runtime && *runtime ? runtime : "/tmp";
  std::string folder = base + "/dor32-" + std::to_string(::getuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return {};
  return folder;
}

}  // namespace platform
