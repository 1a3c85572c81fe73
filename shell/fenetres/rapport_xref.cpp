#include "shell/fenetres/rapport_xref.h"

#include <QApplication>
#include <string>

#include "shell/fenetres/editeur_texte.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/rapport/reference_croisee.h"

// The editor is the user's ($VISUAL, $EDITOR, else the desktop's opener), never
// a program named by the project file, and the path is one argument of its own.
bool rapport_xref(QWidget* fenetre) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string chemin = ecrit_rapport_xref();
  QApplication::restoreOverrideCursor();
  projet().masque_impression &= ~masque_rapport_xref;
  if (chemin.empty()) return false;
  return edite_fichier_texte(fenetre, chemin, platform::EditWait::none);
}
