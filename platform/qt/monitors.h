#pragma once
// The desktop's monitors (EnumDisplayMonitors), primary first, then the others
// in the order the system lists them.
#include <vector>

#include "platform/monitors.h"

namespace platform {

std::vector<Monitor> monitor_table();
// Logical pixels per inch of the desktop, vertically (LOGPIXELSY).
int logical_dpi_y();

}  // namespace platform
