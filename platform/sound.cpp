#include "platform/sound.h"

#include <atomic>

namespace platform {

namespace {
// Read by the run thread, set by the GUI thread at start (and by tests).
std::atomic<std::shared_ptr<SoundService>> installed;
}  // namespace

void install_sound_service(std::shared_ptr<SoundService> service) { installed.store(std::move(service)); }

std::shared_ptr<SoundService> sound_service() { return installed.load(); }

void play_sound(const std::string& file) {
  if (const std::shared_ptr<SoundService> s = installed.load()) s->play(file);
}

}  // namespace platform
