// Copy in one program, Paste in another: the desktop clipboard carries the
// CF_GRAFCET block's exact bytes. Both programs run on a virtual X display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <chrono>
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

// Milliseconds left before `limite`, 0 once it has passed. The deadlines of this
// test only keep a broken run from hanging: programs started on a machine loaded
// many times over may take tens of seconds to get anywhere.
int reste_ms(std::chrono::steady_clock::time_point limite) {
  const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
  return reste.count() > 0 ? static_cast<int>(reste.count()) : 0;
}

// Reads what `p` prints until a line starts with "<cle> " or `limite` passes.
QByteArray lit_jusqu_a(QProcess& p, const std::string& cle, std::chrono::steady_clock::time_point limite) {
  QByteArray sortie = p.readAllStandardOutput();
  while (valeur(sortie, cle).empty() && reste_ms(limite) > 0 && p.waitForReadyRead(reste_ms(limite)))
    sortie += p.readAllStandardOutput();
  return sortie;
}

}  // namespace

TEST(PressePapierGrafcet, CopyInOneProgramAndPasteInAnotherGivesTheSameCells) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty()) GTEST_SKIP() << "no Xvfb on this machine";
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  QProcess serveur;
  serveur.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  ASSERT_TRUE(serveur.waitForStarted(reste_ms(limite))) << "Xvfb could not be started";
  // Xvfb writes its display number once it accepts connections.
  while (!serveur.canReadLine() && reste_ms(limite) > 0 && serveur.waitForReadyRead(reste_ms(limite))) {
  }
  ASSERT_TRUE(serveur.canReadLine()) << "the display did not start";
  const QString ecran = ":" + QString::fromLatin1(serveur.readLine()).trimmed();

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", ecran);
  env.insert("QT_QPA_PLATFORM", "xcb");
  QProcess copie, colle;
  for (QProcess* p : {&copie, &colle}) p->setProcessEnvironment(env);

  copie.start(GRAFCET_INSTANCE_ESSAI, {"copie"});
  ASSERT_TRUE(copie.waitForStarted(reste_ms(limite))) << "the copying program could not be started";
  // It prints its cells once the clipboard is its own.
  const std::string cellules = valeur(lit_jusqu_a(copie, "copie", limite), "copie");
  ASSERT_EQ(cellules.size(), 5u * 12u * 2u) << "the copying program printed no cells: "
                                            << copie.readAllStandardError().toStdString();

  colle.start(GRAFCET_INSTANCE_ESSAI, {"colle"});
  ASSERT_TRUE(colle.waitForFinished(reste_ms(limite))) << "the pasting program did not end";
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
