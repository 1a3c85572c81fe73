/*
 * Reads the machine's and the process's processor times and the available memory from /proc, and
 * the kernel name and machine type from uname.
 */
#include "platform/system_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

std::optional<CpuTimes> cpu_times() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  uint64_t user = 0, nice = 0, system = 0, idle = 0;
  if (!(stat >> cpu >> user >> nice >> system >> idle) || cpu != "cpu") return std::nullopt;
  std::ifstream self("/proc/self/stat");
  std::string line;
  if (!std::getline(self, line)) return std::nullopt;
  // Fields after the command name, which may hold blanks and parentheses.
  const size_t end = line.rfind(')');
  if (end == std::string::npos) return std::nullopt;
  // Skips ") "; the first field read is the state, field 3, so utime and stime are fields 14 and
  // 15.
  std::istringstream rest(line.substr(end + 2));
  std::string field;
  uint64_t utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  // The machine's kernel time includes its idle time, as the Windows figures do.
  return CpuTimes{user + nice + system + idle, utime + stime};
}

std::optional<uint64_t> available_memory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  uint64_t kb = 0;
  std::string unit;
  while (meminfo >> key >> kb) {
    std::getline(meminfo, unit);
    // Each line is key, number and unit, with the unit read off the rest of the line; the figure
    // is in kB, hence the factor 1024.
    if (key == "MemAvailable:") return kb * 1024u;
  }
  return std::nullopt;
}

int system_word_bits() {
  struct utsname u {};
  if (::uname(&u) != 0) return 0;
  const std::string machine = u.machine;
  // Any machine name containing 64 counts as a 64-bit system; a uname failure gives 0.
  if (machine == "x86_64" || machine == "aarch64" || machine.find("64") != std::string::npos) return 64;
  return 32;
}

std::string system_name() {
  struct utsname u {};
  if (::uname(&u) != 0) return {};
  return std::string(u.sysname) + " " + u.machine;
}

}  // namespace platform
