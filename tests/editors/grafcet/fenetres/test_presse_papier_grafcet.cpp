// Copy in one program, Paste in another: the desktop clipboard carries the
// CF_GRAFCET block's exact bytes. Both programs run on a virtual X display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <string>

#include "enregistrements/bloc_projet.h"

namespace {

// The text after "<cle> " on the first line that starts so.
std::string valeur(const QByteArray& sortie, const std::string& cle) {
  for (const QByteArray& l : sortie.split('\n')) {
    const std::string ligne = l.toStdString();
    if (ligne.rfind(cle + " ", 0) == 0) return ligne.substr(cle.size() + 1);
  }
  return "";
}

}  // namespace

TEST(PressePapierGrafcet, CopyInOneProgramAndPasteInAnotherGivesTheSameCells) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty()) GTEST_SKIP() << "no Xvfb on this machine";
  QProcess serveur;
  serveur.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  ASSERT_TRUE(serveur.waitForStarted(5000));
  ASSERT_TRUE(serveur.waitForReadyRead(10000)) << "the display did not start";
  const QString ecran = ":" + QString::fromLatin1(serveur.readLine()).trimmed();

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", ecran);
  env.insert("QT_QPA_PLATFORM", "xcb");
  QProcess copie, colle;
  for (QProcess* p : {&copie, &colle}) p->setProcessEnvironment(env);

  copie.start(GRAFCET_INSTANCE_ESSAI, {"copie"});
  ASSERT_TRUE(copie.waitForStarted(5000));
  QByteArray sortie_copie;
  for (int i = 0; i < 100 && valeur(sortie_copie, "copie").empty(); ++i) {
    copie.waitForReadyRead(100);
    sortie_copie += copie.readAllStandardOutput();
  }
  const std::string cellules = valeur(sortie_copie, "copie");
  ASSERT_EQ(cellules.size(), 5u * 12u * 2u) << copie.readAllStandardError().toStdString();

  colle.start(GRAFCET_INSTANCE_ESSAI, {"colle"});
  ASSERT_TRUE(colle.waitForFinished(20000));
  const QByteArray sortie_colle = colle.readAllStandardOutput();
  copie.write("fin\n");
  copie.waitForFinished(5000);
  serveur.terminate();
  serveur.waitForFinished(5000);

  const std::string bloc = valeur(sortie_colle, "presse-papier");
  ASSERT_EQ(bloc.size(), 6240u * 2u) << "the exact 6,240 bytes: " << colle.readAllStandardError().toStdString();
  const size_t colonne_1 = taille_colonne_grafcet * 2;
  EXPECT_EQ(bloc.substr(colonne_1, cellules.size()), cellules) << "the copied cells at their own places";
  EXPECT_EQ(bloc.substr(0, 2), "00") << "other cells have kind 0";

  const std::string page = valeur(sortie_colle, "page");
  ASSERT_EQ(page.size(), 6240u * 2u);
  EXPECT_EQ(page.substr(colonne_1, cellules.size()), cellules) << "pasted in the second program as they were";
}
