#include "platform/kernel_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

std::string kernel_object_name(const std::string& name) {
  const char* prefix = std::getenv("DOR32_KERNEL_PREFIX");
  std::string s;
  for (char c : (prefix ? std::string(prefix) : std::string()) + name) s += (c == '/' || c == '\0') ? '_' : c;
  return s;
}

// One folder per user, private to it, so that another user can neither block
// nor forge the program's locks.
namespace {

std::string wanted_folder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string base = runtime && *runtime ? runtime : "/tmp";
  return base + "/dor32-" + std::to_string(::getuid());
}

// Empty when the folder is there (made now if need be) and safe.
std::string check_folder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return ::strerror(errno);
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return ::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return "not a folder";
  if (st.st_uid != ::getuid()) return "owned by another user";
  return {};
}

}  // namespace

std::string lock_folder() {
  std::string folder = wanted_folder();
  return check_folder(folder).empty() ? folder : std::string();
}

LockFolderProblem lock_folder_problem() {
  std::string folder = wanted_folder();
  std::string reason = check_folder(folder);
  if (reason.empty()) return {};
  return {folder, reason};
}

}  // namespace platform
