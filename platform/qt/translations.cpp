/*
 * Installs the program's translators, from one .qm file or from every .qm file in a folder in name
 * order. It then adds Qt's own qtbase translator for the language of the last file loaded. remove
 * uninstalls them all by destroying them.
 */
#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace platform {

bool Translations::install(const QString& resource) {
  remove();
  QStringList files;
  // A trailing slash marks a folder: "tr/" holding a.qm and b.qm loads tr/a.qm and then tr/b.qm.
  if (resource.endsWith(QLatin1Char('/'))) {
    for (const QString& f : QDir(resource).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
      files << resource + f;
  } else {
    files << resource;
  }
  QString language;
  for (const QString& f : files) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(f)) continue;
    language = t->language();
    QCoreApplication::installTranslator(t.get());
    program_.push_back(std::move(t));
  }
  if (program_.empty()) return false;
  qt_ = std::make_unique<QTranslator>();
  if (qt_->load(QStringLiteral("qtbase_") + language.left(2), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt_.get());
  } else {
    qt_.reset();
  }
  return true;
}

// A translator takes itself off the application as it is destroyed.
void Translations::remove() {
  program_.clear();
  qt_.reset();
}

}  // namespace platform
