#pragma once
// The drawing layer of the synoptic page beyond plain GDI: rotated shapes, texts
// with a rendering hint and vertical texts, image files with an image cache,
// animated GIF frames, 3D snapshots and the zoomed copy of the page to the
// screen. Calls never throw: a failure writes one journal line titled "GDI+"
// and returns false, and the caller leaves that object undrawn.
//
// Drawing calls take the instance's drawing lock, shared by the GUI thread and
// the run thread, for at most 10 ms each; a call that cannot get it is dropped
// with an "Access Error(tag)" line. The image cache, the image size
// call and the clipboard copies run on the GUI thread only.
#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "platform/qt/image_cache.h"

namespace platform {

// GDI colour value 0x00BBGGRR to an opaque 0xFFRRGGBB.
uint32_t argb_from_colorref(uint32_t colorref);

enum class Shape : int { ellipse, half_ellipse, right_triangle, isosceles_triangle, rectangle, pentagon, hexagon };

class Graphics {
 public:
  // Status of the last call: 0 ok; the others as GDI+ numbers them.
  enum Status : int { ok = 0, generic_error = 1, invalid_parameter = 2, object_busy = 4, win32_error = 7,
                      file_not_found = 10, not_started = 12 };

  struct Setup {
    QImage* back_buffer = nullptr;  // the page's back buffer, drawn by both threads
    QImage* screen = nullptr;       // the window's screen image; the blit target
    int width = 0, height = 0;      // destination size of the blit
    std::recursive_timed_mutex* lock = nullptr;  // the instance's drawing lock
    GraphicsJournal journal;
    std::function<bool()> edit_state;            // true while no application runs
  };

  Graphics() = default;
  ~Graphics() { end(); }
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Shuts a running context down first, then starts on the new buffers with an
  // empty image cache.
  bool start(Setup setup);
  void end();
  bool started() const { return started_; }
  int last_status() const { return status_; }

  // The back buffer's current font, used by the text calls.
  void set_font(const QFont& font) { font_ = font; }

  ImageCache& cache() { return cache_; }
  // Index of a cached image file of `folder`, -1 when missing or the cache is full.
  int image_cache(const std::u16string& name, const std::string& folder);

  // Width of a text in the current font; 8 per character without the lock.
  int text_width(const std::u16string& text);
  // Text in (x, y, width, height): alignment 0 near, 1 centre, 2 far, centred
  // vertically; hint 0..5 as GDI+ text rendering hints (1, 2 without smoothing);
  // vertical text reads upwards, turned about the rectangle's centre.
  bool draw_text(const std::u16string& text, int x, int y, int width, int height, int alignment,
                 uint32_t colour, int hint, bool vertical);
  // The same for an 8-bit (Windows-1252) text.
  bool draw_text_8bit(const std::string& text, int x, int y, int width, int height, int alignment,
                      uint32_t colour, int hint, bool vertical);

  // One filled and outlined shape in (x, y, width, height) with signed sizes,
  // turned by `angle` degrees clockwise about its centre; pen styles 0 solid,
  // 1..4 dashes, 5 none; brush styles 0..5 hatches, 6 solid, 7 hollow. In the
  // edit state a 6 x 6 circle marks the centre.
  bool draw_shape(Shape shape, int x, int y, int width, int height, float angle, uint32_t line_colour,
                  uint32_t fill_colour, int pen_width, int pen_style, int brush_style);

  // An image stretched into (x, y, width, height), turned by `angle` about (cx, cy).
  bool draw_bitmap(const QImage* bitmap, int x, int y, int cx, int cy, int width, int height, float angle);
  bool draw_image(int index, int x, int y, int cx, int cy, int width, int height, float angle);
  // A 3D viewer's snapshot (32-bit pixels B, G, R, A, rows top first) at (x, y).
  bool draw_snapshot(const uint8_t* pixels, int width, int height, int pitch, size_t area_size, int x, int y);
  // Frame `frame` of a cached GIF; a frame beyond the count becomes its remainder
  // by the count and is written back.
  bool draw_gif_frame(int index, int x, int y, int width, int height, int& frame);

  // The whole back buffer stretched onto the screen image.
  bool blit_to_screen();

  // Pixel size of an image file; true on failure, as the callers test it.
  bool image_size(const std::string& path, int& width, int& height);

  // The top-left width x height of the back buffer onto the clipboard.
  bool page_to_clipboard(int width, int height);

 private:
  friend class DrawLock;
  bool fail(const char* text, int status = generic_error);
  void journal_number(const char* text, int value);
  std::u16string widen(const std::string& text) const;

  Setup setup_;
  bool started_ = false;
  int status_ = ok;
  QFont font_;
  ImageCache cache_;
};

// A bitmap onto the clipboard (the chart's copy command).
bool bitmap_to_clipboard(const QImage& bitmap);

// Vertical texts of the time-stamp chart, drawn in black in the chart's font.
class ChartGraphics {
 public:
  bool start(QImage* target, const QFont& font, GraphicsJournal journal);
  void open();
  // The chart context's current font, taken by the next texts.
  void set_font(const QFont& font) { font_ = font; }
  bool started() const { return target_ != nullptr; }
  // 0 on success.
  int draw_vertical_text(const std::u16string& text, int x, int y, int width, int height);
  void close();
  void end();

 private:
  QImage* target_ = nullptr;
  QFont font_;
  GraphicsJournal journal_;
  bool open_ = false;
};

}  // namespace platform
