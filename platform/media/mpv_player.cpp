#include "platform/media/mpv_player.h"

#include <mpv/client.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/gui_post.h"

namespace platform {

namespace {

// The options both uses share: nothing read from the user's mpv set-up, no
// scripts, no keys, no network look-ups for a name that looks like an address.
void common_options(mpv_handle* h, bool null_audio) {
  mpv_set_option_string(h, "config", "no");
  mpv_set_option_string(h, "load-scripts", "no");
  mpv_set_option_string(h, "ytdl", "no");
  mpv_set_option_string(h, "input-default-bindings", "no");
  mpv_set_option_string(h, "input-vo-keyboard", "no");
  mpv_set_option_string(h, "osc", "no");
  mpv_set_option_string(h, "terminal", "no");
  mpv_set_option_string(h, "idle", "yes");
  if (null_audio) mpv_set_option_string(h, "ao", "null");
}

// mpv reads "name://..." as a protocol: a local file is always given as an
// absolute path.
std::string local_path(const std::string& file) {
  std::error_code e;
  const std::filesystem::path p = std::filesystem::absolute(file, e);
  return e ? file : p.string();
}

double get_double(mpv_handle* h, const char* name) {
  double v = 0;
  return mpv_get_property(h, name, MPV_FORMAT_DOUBLE, &v) == 0 && std::isfinite(v) ? v : 0.0;
}

int64_t get_int(mpv_handle* h, const char* name) {
  int64_t v = 0;
  return mpv_get_property(h, name, MPV_FORMAT_INT64, &v) == 0 ? v : 0;
}

bool get_flag(mpv_handle* h, const char* name) {
  int v = 0;
  return mpv_get_property(h, name, MPV_FORMAT_FLAG, &v) == 0 && v != 0;
}

void set_pause(mpv_handle* h, bool pause) {
  int v = pause ? 1 : 0;
  mpv_set_property(h, "pause", MPV_FORMAT_FLAG, &v);
}

int64_t to_units(double seconds) { return static_cast<int64_t>(std::llround(seconds * media_units_per_second)); }

// What the posted event work reaches: it outlives the player only as long as
// work is queued, and finds the handle gone once the player is destroyed.
struct Events {
  std::mutex lock;
  mpv_handle* handle = nullptr;
  std::function<void()> loaded;
};

class MpvPlayer : public MediaPlayer {
 public:
  MpvPlayer(mpv_handle* h, std::function<int64_t()> window)
      : h_(h), window_(std::move(window)), events_(std::make_shared<Events>()), weak_(events_) {
    events_->handle = h;
    // mpv calls this from its own threads until it is destroyed: the events are
    // read on the GUI thread.
    mpv_set_wakeup_callback(h, &MpvPlayer::wake_up, &weak_);
  }
  ~MpvPlayer() override {
    {
      std::lock_guard<std::mutex> g(events_->lock);
      events_->handle = nullptr;
    }
    mpv_terminate_destroy(h_);
  }

  void load(const std::string& file) override {
    const std::string path = local_path(file);
    if (window_) {
      int64_t wid = window_();
      mpv_set_property(h_, "wid", MPV_FORMAT_INT64, &wid);
    }
    const char* cmd[] = {"loadfile", path.c_str(), "replace", nullptr};
    mpv_command(h_, cmd);
  }
  void play() override {
    playing_ = true;
    set_pause(h_, false);
  }
  void stop() override {
    playing_ = false;
    set_pause(h_, true);
  }
  int64_t duration() const override { return to_units(get_double(h_, "duration")); }
  int64_t position() const override {
    if (get_flag(h_, "eof-reached")) return duration();
    return to_units(get_double(h_, "time-pos"));
  }
  void seek(int64_t position) override {
    const std::string seconds = std::to_string(static_cast<double>(position) / media_units_per_second);
    const char* cmd[] = {"seek", seconds.c_str(), "absolute+exact", nullptr};
    mpv_command(h_, cmd);
    // Kept open at the end, mpv pauses there: a seek of a playing video plays on.
    if (playing_) set_pause(h_, false);
  }
  VideoSize size() const override {
    int64_t w = get_int(h_, "dwidth"), h = get_int(h_, "dheight");
    if (w <= 0 || h <= 0) {
      w = get_int(h_, "width");
      h = get_int(h_, "height");
    }
    return VideoSize{static_cast<int>(w), static_cast<int>(h)};
  }
  void on_loaded(std::function<void()> loaded) override {
    std::lock_guard<std::mutex> g(events_->lock);
    events_->loaded = std::move(loaded);
  }

 private:
  static void wake_up(void* data) {
    std::weak_ptr<Events> weak = *static_cast<std::weak_ptr<Events>*>(data);
    post_to_gui([weak] {
      const std::shared_ptr<Events> e = weak.lock();
      if (!e) return;
      for (;;) {
        std::function<void()> loaded;
        {
          std::lock_guard<std::mutex> g(e->lock);
          if (!e->handle) return;
          mpv_event* ev = mpv_wait_event(e->handle, 0);
          if (ev->event_id == MPV_EVENT_NONE) return;
          if (ev->event_id == MPV_EVENT_FILE_LOADED) loaded = e->loaded;
        }
        if (loaded) loaded();
      }
    });
  }

  mpv_handle* h_;
  std::function<int64_t()> window_;
  std::shared_ptr<Events> events_;
  std::weak_ptr<Events> weak_;
  bool playing_ = false;
};

}  // namespace

bool null_media_requested() {
  const char* v = std::getenv("DOR32_MEDIA_NULL");
  return v && std::strcmp(v, "1") == 0;
}

std::unique_ptr<MediaPlayer> make_mpv_player(const MediaOutput& output) {
  mpv_handle* h = mpv_create();
  if (!h) return nullptr;
  common_options(h, output.null_audio);
  const bool embedded = output.window && !output.null_video;
  // Only outputs that draw into a given window: mpv's next choice (SDL) would
  // open a window of its own where OpenGL is missing.
  mpv_set_option_string(h, "vo", embedded ? "gpu,gpu-next,xv,x11" : "null");
  mpv_set_option_string(h, "pause", "yes");
  if (const char* journal = std::getenv("DOR32_MPV_LOG")) mpv_set_option_string(h, "log-file", journal);
  // The last picture stays and the position can be read at the end.
  mpv_set_option_string(h, "keep-open", "yes");
  if (mpv_initialize(h) < 0) {
    mpv_terminate_destroy(h);
    return nullptr;
  }
  return std::make_unique<MpvPlayer>(h, embedded ? output.window : nullptr);
}

}  // namespace platform
