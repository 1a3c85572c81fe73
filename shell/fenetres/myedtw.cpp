/*
 * A plain-text QTextEdit, with no wrap and no scroll bars, whose whole text is kept in one face of
 * the objects' font table: setText, drops and pastes through insertFromMimeData, and the menu's
 * paste each end in fixe_police_unicode. Keys are dropped outside edition. Alt combinations go
 * straight to QTextEdit, Enter and Esc in field id_libelle end the window's dialog, and
 * Shift+Insert runs the menu's paste. The right-click menu is built from items_menu, and the
 * chosen item is run by commande_menu.
 */
#include "shell/fenetres/myedtw.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "platform/keys.h"
#include "platform/qt/gdi_font.h"
#include "platform/qt/keyboard.h"
#include "shell/polices/polices_objets.h"
#include "shell/projet/projet_ouvert.h"

myedtW::myedtW(QWidget* parent, int id, int16_t face) : QTextEdit(parent), id_(id), face_(face) {
  setObjectName(QString::number(id));
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  fixe_police_unicode();
}

void myedtW::fixe_police_unicode() {
  // Only the low byte of face_ picks the face.
  const QFont police = platform::make_font(face_police_objet(face_ & 0xFF), 16).qfont;
  setFont(police);
  document()->setDefaultFont(police);
  // Merging over the whole document restyles text already there, and setCurrentCharFormat makes
  // the next typed text follow.
  QTextCursor c(document());
  c.select(QTextCursor::Document);
  QTextCharFormat f;
  f.setFont(police);
  c.mergeCharFormat(f);
  setCurrentCharFormat(f);
}

void myedtW::setText(const QString& texte) {
  setPlainText(texte);
  fixe_police_unicode();
}

void myedtW::keyPressEvent(QKeyEvent* e) {
  using namespace platform;
  const etat_run etat = projet().etat.load();
  if (etat != etat_run::edition) return;
  const int vk = virtual_key(*e);
  if (e->modifiers() & Qt::AltModifier) {
    QTextEdit::keyPressEvent(e);
    return;
  }
  if ((vk == VK_RETURN || vk == VK_ESCAPE) && id_ == id_libelle) {
    // When the window is not a QDialog the key is still swallowed; Enter ends the dialog with 1,
    // Esc with 2.
    if (auto* d = qobject_cast<QDialog*>(window())) d->done(vk == VK_RETURN ? 1 : 2);
    return;
  }
  if (vk == VK_INSERT && (e->modifiers() & Qt::ShiftModifier)) {
    commande_menu(cm_coller);
    return;
  }
  QTextEdit::keyPressEvent(e);
}

std::vector<myedtW::item_menu> myedtW::items_menu() const {
  // Outside edition the empty list makes contextMenuEvent show no menu.
  if (projet().etat.load() != etat_run::edition) return {};
  // The same two words in both programs.
  return {{QStringLiteral("Coller"), cm_coller}, {QStringLiteral("Copier"), cm_copier}};
}

void myedtW::commande_menu(int commande) {
  if (commande == cm_copier) {
    copy();
  } else if (commande == cm_coller) {
    paste();
    fixe_police_unicode();
  }
}

void myedtW::contextMenuEvent(QContextMenuEvent* e) {
  const std::vector<item_menu> items = items_menu();
  if (items.empty()) return;
  QMenu menu(this);
  for (const item_menu& it : items) menu.addAction(it.texte)->setData(it.commande);
  if (QAction* a = menu.exec(e->globalPos())) commande_menu(a->data().toInt());
}

void myedtW::insertFromMimeData(const QMimeData* source) {
  // Pasted text takes the control's face, whatever it came with.
  if (source && source->hasText()) insertPlainText(source->text());
  fixe_police_unicode();
}

void charge_texte_unicode(myedtW* champ, std::u16string_view texte) {
  const size_t fin = texte.find(u'\0');
  // The text stops at its first NUL: A, B, NUL, C loads as "AB".
  if (fin != std::u16string_view::npos) texte = texte.substr(0, fin);
  champ->setText(QString::fromUtf16(texte.data(), static_cast<qsizetype>(texte.size())));
}

void lit_texte_unicode(const myedtW* champ, char16_t* tampon, int capacite) {
  if (!tampon || capacite <= 0) return;
  const QString t = champ->text();
  // One unit is kept for the NUL: with capacite 4 the text ABCDE is stored as ABC then NUL, and
  // with capacite 1 only the NUL is stored.
  const int n = std::min<int>(static_cast<int>(t.size()), capacite - 1);
  for (int i = 0; i < n; ++i) tampon[i] = static_cast<char16_t>(t[i].unicode());
  tampon[n] = 0;
}
