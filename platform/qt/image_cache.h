#pragma once
// Decoded image files, at most 100, looked up by file name. Each file is decoded
// once, with every frame of an animated GIF.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Journal hook of the graphics layer: title and text in UTF-8, palette colour index.
using GraphicsJournal = std::function<void(const std::string& title, const std::string& text, int colour)>;

class ImageCache {
 public:
  static constexpr int capacity = 100;

  // The index of `name`, decoding "folder/name" on first use; -1 when the file
  // does not exist (journalled) or the cache is full (silently). A file that
  // exists but does not decode is kept with no frame, so that drawing it fails.
  int find_or_load(const std::u16string& name, const std::string& folder, const GraphicsJournal& journal);

  int size() const { return static_cast<int>(entries_.size()); }
  bool valid(int index) const { return index >= 0 && index < size(); }
  // Frames of an entry: one for a still image, none when it did not decode.
  const std::vector<QImage>& frames(int index) const { return entries_[index].frames; }
  void clear() { entries_.clear(); }

  // Every frame of an image file (none when it does not decode).
  static std::vector<QImage> decode(const QString& path);

 private:
  struct Entry {
    std::u16string name;
    std::vector<QImage> frames;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
