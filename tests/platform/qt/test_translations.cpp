#include "platform/qt/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

const char* ressource_traductions_fr();

namespace {

QString dor3d() { return QCoreApplication::translate("Dor3D", "GIF Save Error"); }
QString video() { return QCoreApplication::translate("Dor32Video", "Open a video"); }
QString annuler() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

// A folder installs every part's file, with Qt's own texts of their language
// when the system has them; a file name installs that file alone; a resource
// that holds nothing installs nothing. Removed, the texts are as written again.
TEST(Translations, AFolderInstallsEveryPartAndQtsOwnTextsAFileItselfAlone) {
  const QString dossier = QString::fromUtf8(ressource_traductions_fr());
  const bool qt_francais =
      QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm"));
  platform::Translations t;
  ASSERT_TRUE(t.install(dossier));
  EXPECT_EQ(dor3d(), QString::fromUtf8("Erreur d'enregistrement GIF")) << "shell_fr.qm";
  EXPECT_EQ(video(), QString::fromUtf8("Ouvrir une vidéo")) << "dor32nexo_fr.qm";
  if (qt_francais) {
    EXPECT_EQ(annuler(), "Annuler");
  }

  ASSERT_TRUE(t.install(dossier + QStringLiteral("dor32nexo_fr.qm")));
  EXPECT_EQ(video(), QString::fromUtf8("Ouvrir une vidéo"));
  EXPECT_EQ(dor3d(), "GIF Save Error") << "the earlier files are taken off";

  EXPECT_FALSE(t.install(QStringLiteral(":/nulle_part/")));
  EXPECT_FALSE(t.install(dossier + QStringLiteral("absent.qm")));
  EXPECT_EQ(video(), "Open a video");
  EXPECT_EQ(annuler(), "Cancel");

  ASSERT_TRUE(t.install(dossier));
  t.remove();
  EXPECT_EQ(dor3d(), "GIF Save Error");
  EXPECT_EQ(annuler(), "Cancel");
}

}  // namespace
