// sndPlaySound on libmpv: one worker thread and one audio-only player, made
// when the first sound is asked for.
#include <mpv/client.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/media/mpv_player.h"

namespace platform {

namespace {

class MpvSound : public SoundService {
 public:
  explicit MpvSound(bool null_audio) : null_audio_(null_audio) {}
  ~MpvSound() override {
    {
      std::lock_guard<std::mutex> g(lock_);
      ending_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
    if (h_) mpv_terminate_destroy(h_);
  }

  // Only the file changes hands here: a sound asked for while the worker is
  // busy replaces any that it has not started yet.
  void play(const std::string& file) override {
    {
      std::lock_guard<std::mutex> g(lock_);
      waiting_ = file;
      if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
  }

 private:
  void work() {
    for (;;) {
      std::string file;
      {
        std::unique_lock<std::mutex> g(lock_);
        wake_.wait(g, [this] { return ending_ || waiting_.has_value(); });
        if (ending_) return;
        file = std::move(*waiting_);
        waiting_.reset();
      }
      if (!h_ && !open()) continue;
      std::error_code e;
      const std::string path = std::filesystem::absolute(file, e).string();
      // "replace" stops the sound that plays.
      const char* cmd[] = {"loadfile", e ? file.c_str() : path.c_str(), "replace", nullptr};
      mpv_command(h_, cmd);
    }
  }

  bool open() {
    h_ = mpv_create();
    if (!h_) return false;
    for (const auto& [name, value] : {std::pair{"config", "no"}, {"load-scripts", "no"}, {"ytdl", "no"},
                                      {"terminal", "no"}, {"idle", "yes"}, {"vid", "no"}, {"vo", "null"}})
      mpv_set_option_string(h_, name, value);
    if (null_audio_) mpv_set_option_string(h_, "ao", "null");
    if (mpv_initialize(h_) < 0) {
      mpv_terminate_destroy(h_);
      h_ = nullptr;
      return false;
    }
    return true;
  }

  const bool null_audio_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::optional<std::string> waiting_;
  bool ending_ = false;
  std::thread worker_;
  mpv_handle* h_ = nullptr;  // the worker's
};

}  // namespace

std::shared_ptr<SoundService> make_mpv_sound_service(bool null_audio) {
  return std::make_shared<MpvSound>(null_audio);
}

}  // namespace platform
