/*
 * Decodes image files into premultiplied ARGB frames and keeps them by file name. find_or_load
 * returns an existing index, refuses new names once capacity is reached, journals a missing file,
 * and otherwise appends the decoded frames.
 */
#include "platform/qt/image_cache.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/text_codec.h"

namespace platform {

std::vector<QImage> ImageCache::decode(const QString& path) {
  std::vector<QImage> frames;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  QImage frame;
  while (reader.read(&frame)) {
    frames.push_back(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A single still image stops after its first frame. Otherwise reading goes on until read()
    // fails, which collects every frame of an animation.
    if (!reader.supportsAnimation() && reader.imageCount() <= 1) break;
  }
  return frames;
}

int ImageCache::find_or_load(const std::u16string& name, const std::string& folder, const GraphicsJournal& journal) {
  for (int i = 0; i < size(); ++i)
    if (entries_[i].name == name) return i;
  if (size() >= capacity) return -1;
  const QString path = QString::fromStdString(folder) + '/' + QString::fromStdU16String(name);
  if (!QFileInfo(path).isFile()) {
    if (journal) journal(utf16_to_utf8(name), " not found", 4);
    return -1;
  }
  entries_.push_back({name, decode(path)});
  return size() - 1;
}

}  // namespace platform
