#include "shell/fenetres/rapport_xref.h"

#include <QApplication>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/qt/text_editor.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/rapport/reference_croisee.h"

namespace {

bool demarre(QStringList commande) {
  if (commande.isEmpty()) return false;
  const std::string programme = commande.takeFirst().toStdString();
  std::vector<std::string> arguments;
  for (const QString& a : commande) arguments.push_back(a.toStdString());
  return platform::spawn_detached(programme, arguments, projet().dossier) > 0;
}

}  // namespace

// The editor is the user's ($VISUAL, $EDITOR, else the desktop's opener), never
// a program named by the project file, and the path is one argument of its own.
bool rapport_xref(QWidget*) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string chemin = ecrit_rapport_xref();
  QApplication::restoreOverrideCursor();
  projet().masque_impression &= ~masque_rapport_xref;
  if (chemin.empty()) return false;
  const QString fichier = QString::fromStdString(chemin);
  const QStringList commande = platform::text_editor_command(fichier);
  if (demarre(commande)) return true;
  // As the shell's refusal fell back on Notepad, a failed editor falls back on the desktop's opener.
  return commande.first() != QStringLiteral("xdg-open") && demarre({QStringLiteral("xdg-open"), fichier});
}
