#include "viewer3d/fenetres/traduction_dor3d.h"

#include <QCoreApplication>
#include <QTranslator>

bool installe_traduction_dor3d(QTranslator& traducteur, const QLocale& langue, const QString& dossier) {
  // The viewer's texts go with the shell's (the part of the program that holds
  // every folder without a French file of its own).
  if (langue.language() != QLocale::French || !traducteur.load(dossier + QStringLiteral("shell_fr.qm"))) return false;
  return QCoreApplication::installTranslator(&traducteur);
}
