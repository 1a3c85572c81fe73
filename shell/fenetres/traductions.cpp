#include "shell/fenetres/traductions.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTranslator>> programme;
std::unique_ptr<QTranslator> qt_base;
}  // namespace

bool installe_traductions(const char* ressource) {
  retire_traductions();
  if (!ressource) return false;
  // A folder holds one file per part of the program; a file name is that file alone.
  QStringList fichiers;
  const QString r = QString::fromUtf8(ressource);
  if (r.endsWith(QLatin1Char('/'))) {
    for (const QString& f : QDir(r).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) fichiers << r + f;
  } else {
    fichiers << r;
  }
  QString langue;
  for (const QString& f : fichiers) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(f)) continue;
    langue = t->language();
    QCoreApplication::installTranslator(t.get());
    programme.push_back(std::move(t));
  }
  if (programme.empty()) return false;
  // Qt's own texts (standard buttons, file dialogs) when the system has them.
  qt_base = std::make_unique<QTranslator>();
  if (qt_base->load(QStringLiteral("qtbase_") + langue.left(2), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt_base.get());
  } else {
    qt_base.reset();
  }
  return true;
}

void retire_traductions() {
  for (auto& t : programme) QCoreApplication::removeTranslator(t.get());
  if (qt_base) QCoreApplication::removeTranslator(qt_base.get());
  programme.clear();
  qt_base.reset();
}
