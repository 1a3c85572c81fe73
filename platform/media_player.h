#pragma once
// A media player as the video viewer drives it: one file at a time, times in
// units of 100 ns. Loading is asynchronous: duration and size are known once
// the loaded callback has run.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct VideoSize {
  int width = 0, height = 0;
};

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  // Replaces the current file; nothing plays until play().
  virtual void load(const std::string& file) = 0;
  virtual void play() = 0;
  // Pauses where it is.
  virtual void stop() = 0;
  // 0 while nothing is loaded.
  virtual int64_t duration() const = 0;
  // The duration itself once the end is reached.
  virtual int64_t position() const = 0;
  virtual void seek(int64_t position) = 0;
  virtual VideoSize size() const = 0;
  // Runs on the GUI thread each time a file is ready.
  virtual void on_loaded(std::function<void()> loaded) = 0;
};

// 100-ns units in one second.
constexpr int64_t media_units_per_second = 10'000'000;

}  // namespace platform
