#pragma once
// What the dialogs share about their controls: a control is known by its
// resource id, which is its object name; the project's 8-bit texts
// (Windows-1252) are shown in them as Unicode.
#include <QString>
#include <QWidget>
#include <string>

#include "platform/text_codec.h"

template <class W>
W* nomme(W* w, int id) {
  w->setObjectName(QString::number(id));
  return w;
}
// The control of a resource id in a dialog, nullptr when there is none.
inline QWidget* controle_nomme(const QWidget& dialogue, int id) {
  return dialogue.findChild<QWidget*>(QString::number(id));
}
inline QString texte_1252(const std::string& t) { return QString::fromStdString(platform::cp1252_to_utf8(t)); }
inline std::string octets_1252(const QString& t) { return platform::utf8_to_cp1252(t.toStdString()); }

class QHBoxLayout;
class QPushButton;

// OK (id 1, the default button) and Cancel (id 2) at the right of a row, after
// the button given first (Help), if any.
struct boutons_dialogue {
  QHBoxLayout* rangee;
  QPushButton *ok, *annuler;
};
boutons_dialogue boutons_ok_annuler(QWidget* dialogue, const QString& ok, const QString& annuler,
                                    QWidget* devant = nullptr);
