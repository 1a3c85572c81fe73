#pragma once
// Work handed to the GUI thread from any thread, without waiting for it.
// Core code calls post_to_gui; the Qt layer installs the poster at start-up.
// Without one (core tests), posted work is kept until run_posted() is called.
#include <functional>
#include <memory>

namespace platform {

using GuiPoster = std::function<void(std::function<void()>)>;

void set_gui_poster(GuiPoster poster);
void post_to_gui(std::function<void()> work);
// Runs what was posted while no poster was installed; returns how many ran.
int run_posted();

// One piece of work posted at most once at a time: while a post is pending,
// further posts are dropped (the work reads the latest state when it runs), so
// a thread that asks faster than the GUI thread runs never floods it. The
// pending flag is cleared just before the work starts, so a post made while it
// runs is not lost. Any thread may post; copies share the flag and the work,
// and a pending post keeps them alive.
class CoalescedPost {
 public:
  explicit CoalescedPost(std::function<void()> work);
  // True when the work was posted, false when a post of it was still pending.
  bool post() const;
  bool pending() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
