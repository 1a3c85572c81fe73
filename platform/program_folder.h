#pragma once
#include <string>

namespace platform {

// Absolute path of the running executable (argv[0] can be relative or a bare name).
std::string executable_path();

}  // namespace platform
