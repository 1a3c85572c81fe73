/*
 * Puts program-private binary blocks and plain text on the system clipboard through Qt. Each
 * private format is a MIME type built from its name, so a block is read back only under the same
 * name.
 */
#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/text_codec.h"

namespace platform {

std::string private_mime_type(const std::string& name) { return "application/x-tandoril-" + name; }

void set_private_clipboard(const std::string& name, std::span<const uint8_t> data) {
  // setMimeData gives the clipboard ownership of the QMimeData, so no delete follows.
  auto* mime = new QMimeData;
  mime->setData(QString::fromStdString(private_mime_type(name)),
                QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
  QGuiApplication::clipboard()->setMimeData(mime);
}

std::optional<std::vector<uint8_t>> private_clipboard(const std::string& name) {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  const QString type = QString::fromStdString(private_mime_type(name));
  // No data or another format gives nullopt; an empty block of this format gives an empty vector.
  if (!mime || !mime->hasFormat(type)) return std::nullopt;
  const QByteArray b = mime->data(type);
  return std::vector<uint8_t>(b.begin(), b.end());
}

void set_clipboard_text(const std::string& cp1252) {
  // QString::fromStdString reads UTF-8, hence the conversion first.
  QGuiApplication::clipboard()->setText(QString::fromStdString(cp1252_to_utf8(cp1252)));
}

}  // namespace platform
