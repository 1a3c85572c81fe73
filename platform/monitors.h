#pragma once
// One display monitor as the monitor table keeps it.

namespace platform {

struct Monitor {
  int x = 0, y = 0, width = 0, height = 0;  // work area (the screen minus panels)
  bool primary = false;
};

}  // namespace platform
