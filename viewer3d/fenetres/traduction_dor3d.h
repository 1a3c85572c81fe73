#pragma once
// The viewer's texts in French when the system speaks French, as the video viewer
// does: the simulator starts it with no word of the language it runs in.
#include <QLocale>
#include <QString>

class QTranslator;

// Loads the compiled French texts that hold the viewer's from the folder `dossier`
// (the program's embedded translations) into `traducteur` and installs it when
// `langue` is French. True when installed.
bool installe_traduction_dor3d(QTranslator& traducteur, const QLocale& langue, const QString& dossier);
