#pragma once
// Figures of the machine read from /proc: processor times and available memory.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct CpuTimes {
  uint64_t machine_busy = 0;  // user + system + idle of all processors, in clock ticks
  uint64_t process = 0;       // user + system of this process, in clock ticks
};

// Nothing when /proc cannot be read.
std::optional<CpuTimes> cpu_times();
// Available physical memory in bytes.
std::optional<uint64_t> available_memory();
// The word size of the system the program runs on: 64 or 32.
int system_word_bits();
// The kernel's name and the machine ("Linux x86_64"); empty when unknown.
std::string system_name();

}  // namespace platform
