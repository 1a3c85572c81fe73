#pragma once
// sndPlaySound (asynchronous): plays a sound file without waiting for it; a new
// sound stops the one playing. Callable from any thread, the run thread included:
// it never waits for the player.
#include <memory>
#include <string>

namespace platform {

class SoundService {
 public:
  virtual ~SoundService() = default;
  // Must return at once.
  virtual void play(const std::string& file) = 0;
};

// The program installs its player at start; without one, sounds are silent.
void install_sound_service(std::shared_ptr<SoundService> service);
std::shared_ptr<SoundService> sound_service();
void play_sound(const std::string& file);

}  // namespace platform
