/*
 * Finds the running executable by reading the /proc/self/exe link; the result is empty when the
 * link cannot be read.
 */
#include "platform/program_folder.h"

#include <climits>
#include <unistd.h>

namespace platform {

std::string executable_path() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  return std::string(buf, static_cast<size_t>(n));
}

}  // namespace platform
