#pragma once
// The media player and the sound service on libmpv (FFmpeg inside).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/media_player.h"
#include "platform/sound.h"

namespace platform {

struct MediaOutput {
  // The native window the picture is drawn into (an X11 window id), asked for
  // at each load since its owner may have made it anew; without it, or with
  // `null_video`, the picture is drawn nowhere.
  std::function<int64_t()> window;
  bool null_video = false;
  bool null_audio = false;
};

// True when the environment asks for silent, invisible outputs
// (DOR32_MEDIA_NULL=1, as the tests run the programs).
bool null_media_requested();

// Null when libmpv cannot be started. The loaded callback reaches the GUI thread
// through post_to_gui.
std::unique_ptr<MediaPlayer> make_mpv_player(const MediaOutput& output);

// Sounds played by a worker thread of its own, so that play() only hands the
// file over.
std::shared_ptr<SoundService> make_mpv_sound_service(bool null_audio);

}  // namespace platform
