#pragma once
// Forced variables while the application runs.
#include <atomic>
#include <cstdint>

// The number of forced non-system variables, shown as "[F%d]" in the status bar.
extern std::atomic<int32_t> nombre_forcages;
