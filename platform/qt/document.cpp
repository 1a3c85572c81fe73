#include "platform/qt/document.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {
namespace {
DocumentOpener ouvreur;
}

void set_document_opener(DocumentOpener opener) { ouvreur = std::move(opener); }

bool open_document(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  if (ouvreur) return ouvreur(path);
  return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

}  // namespace platform
