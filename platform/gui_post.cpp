/*
 * Hands work to the GUI thread through one poster kept under a mutex. Until a poster is set, work
 * is queued, and run_posted runs it on the caller's thread. CoalescedPost shares its atomic
 * pending flag and its work through a shared_ptr that each queued lambda also holds.
 */
#include "platform/gui_post.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace platform {
namespace {
std::mutex verrou;
GuiPoster poster;
std::vector<std::function<void()>> en_attente;
}  // namespace

void set_gui_poster(GuiPoster p) {
  std::lock_guard lock(verrou);
  poster = std::move(p);
}

void post_to_gui(std::function<void()> work) {
  GuiPoster p;
  {
    std::lock_guard lock(verrou);
    if (!poster) {
      en_attente.push_back(std::move(work));
      return;
    }
    p = poster;
  }
  // The poster is copied under the lock and called outside it, so a poster that itself posts does
  // not block on verrou.
  p(std::move(work));
}

int run_posted() {
  std::vector<std::function<void()>> travail;
  {
    std::lock_guard lock(verrou);
    travail.swap(en_attente);
  }
  for (auto& f : travail) f();
  return static_cast<int>(travail.size());
}

struct CoalescedPost::State {
  std::atomic<bool> pending{false};
  std::function<void()> work;
};

CoalescedPost::CoalescedPost(std::function<void()> work) : state_(std::make_shared<State>()) {
  state_->work = std::move(work);
}

bool CoalescedPost::post() const {
  if (state_->pending.exchange(true)) return false;
  post_to_gui([state = state_] {
    state->pending.store(false);
    state->work();
  });
  return true;
}

bool CoalescedPost::pending() const { return state_->pending.load(); }

}  // namespace platform
