#include "shell/fenetres/editeur_texte.h"

#include <QByteArray>
#include <QFile>

#include "platform/qt/message_box.h"
#include "platform/qt/text_editor.h"
#include "platform/qt/tr_text.h"

bool edite_fichier_texte(QWidget* fenetre, const std::string& chemin) {
  const QString fichier = QFile::decodeName(QByteArray::fromStdString(chemin));
  if (platform::edit_text_file(fenetre, fichier)) return true;
  platform::message_box(fenetre,
                        platform::tr_text("dor32_win",
                                          "No text editor could be started for\n%1\n(the VISUAL or EDITOR setting of "
                                          "the session, or the desktop's xdg-open).")
                            .arg(fichier),
                        platform::tr_text("dor32_win", "Text editor"), platform::MB_OK | platform::MB_ICONWARNING);
  return false;
}
