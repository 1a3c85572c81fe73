#include "shell/fenetres/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {
std::unique_ptr<QTranslator> programme, qt_base;
}

bool installe_traductions(const char* ressource) {
  retire_traductions();
  if (!ressource) return false;
  programme = std::make_unique<QTranslator>();
  if (!programme->load(QString::fromUtf8(ressource))) {
    programme.reset();
    return false;
  }
  QCoreApplication::installTranslator(programme.get());
  // Qt's own texts (standard buttons) when the system has them.
  qt_base = std::make_unique<QTranslator>();
  if (qt_base->load(QStringLiteral("qtbase_") + programme->language().left(2),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt_base.get());
  } else {
    qt_base.reset();
  }
  return true;
}

void retire_traductions() {
  if (programme) QCoreApplication::removeTranslator(programme.get());
  if (qt_base) QCoreApplication::removeTranslator(qt_base.get());
  programme.reset();
  qt_base.reset();
}
