/*
 * Opens a file in an external editor through platform::edit_text_file and turns a failure report
 * into a journal error and, when asked, a warning box.
 */
#include "shell/fenetres/editeur_texte.h"

#include <QByteArray>
#include <QFile>

#include "platform/qt/message_box.h"
#include "platform/qt/tr_text.h"
#include "shell/journal/message_journal.h"

bool edite_fichier_texte(QWidget* fenetre, const std::string& chemin, platform::EditWait attente, bool boite) {
  // The std::string path is taken as file-system bytes and decoded with QFile::decodeName, so
  // non-ASCII names reach the editor in the system's encoding.
  const QString fichier = QFile::decodeName(QByteArray::fromStdString(chemin));
  const platform::EditResult r = platform::edit_text_file(fenetre, fichier, attente);
  // An empty problem string means success. Any text in it is the failure reason, which is logged
  // with the file name appended.
  if (r.problem.isEmpty()) return true;
  message_journal("Text editor", (r.problem + QLatin1Char(' ') + fichier).toUtf8().constData(), ERREUR);
  if (boite) {
    platform::message_box(fenetre,
                          platform::tr_text("dor32_win",
                                            "No text editor could be started for\n%1\n(the VISUAL or EDITOR setting of "
                                            "the session, or the desktop's xdg-open).")
                                  .arg(fichier) +
                              QStringLiteral("\n\n") + r.problem,
                          platform::tr_text("dor32_win", "Text editor"), platform::MB_OK | platform::MB_ICONWARNING);
  }
  return false;
}
