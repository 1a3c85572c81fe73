#pragma once
// Work handed to the GUI thread from any thread, without waiting for it.
// Core code calls post_to_gui; the Qt layer installs the poster at start-up.
// Without one (core tests), posted work is kept until run_posted() is called.
#include <functional>

namespace platform {

using GuiPoster = std::function<void(std::function<void()>)>;

void set_gui_poster(GuiPoster poster);
void post_to_gui(std::function<void()> work);
// Runs what was posted while no poster was installed; returns how many ran.
int run_posted();

}  // namespace platform
