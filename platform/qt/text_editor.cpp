#include "platform/qt/text_editor.h"

#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace platform {

QStringList text_editor_command(const QString& path) {
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    // A setting such as "kate -n" names the program and its own options.
    QStringList commande = QProcess::splitCommand(qEnvironmentVariable(variable));
    if (!commande.isEmpty()) {
      commande << path;
      return commande;
    }
  }
  return {QStringLiteral("xdg-open"), path};
}

bool edit_text_file(QWidget* owner, const QString& path) {
  QStringList commande = text_editor_command(path);
  QProcess editeur;
  editeur.setProgram(commande.takeFirst());
  editeur.setArguments(commande);
  QEventLoop boucle;
  QObject::connect(&editeur, &QProcess::finished, &boucle, &QEventLoop::quit);
  QPointer<QWidget> fenetre = owner ? owner->window() : nullptr;
  const bool active = fenetre && fenetre->isEnabled();
  if (active) fenetre->setEnabled(false);
  editeur.start();
  // Only the start itself is waited for here (a fork and an exec).
  const bool demarre = editeur.waitForStarted();
  if (demarre && editeur.state() == QProcess::Running) boucle.exec();
  if (active && fenetre) fenetre->setEnabled(true);
  return demarre;
}

}  // namespace platform
