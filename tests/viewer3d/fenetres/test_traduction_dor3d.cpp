#include "viewer3d/fenetres/traduction_dor3d.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

const char* ressource_traductions_fr();

namespace {

// A French system gets the viewer's French texts from the program's own
// translations; any other language keeps the texts as written.
TEST(TraductionDor3d, AFrenchSystemShowsTheViewersFrenchTexts) {
  const QString dossier = QString::fromUtf8(ressource_traductions_fr());
  {
    QTranslator t;
    EXPECT_FALSE(installe_traduction_dor3d(t, QLocale(QLocale::English, QLocale::UnitedKingdom), dossier));
    EXPECT_EQ(QCoreApplication::translate("Dor3D", "GIF Save Error"), "GIF Save Error");
  }
  QTranslator t;
  ASSERT_TRUE(installe_traduction_dor3d(t, QLocale(QLocale::French, QLocale::France), dossier));
  EXPECT_EQ(QCoreApplication::translate("Dor3D", "GIF Save Error"), QString::fromUtf8("Erreur d'enregistrement GIF"));
  EXPECT_EQ(QCoreApplication::translate("Dor3D", "3D files (*.ase *.dae *.obj)"), "Fichiers 3D (*.ase *.dae *.obj)");
}

}  // namespace
