#include "shell/fenetres/myedt.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "platform/keys.h"
#include "platform/qt/keyboard.h"
#include "platform/text_codec.h"
#include "shell/codec/symboles_recents.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/provisoire/services_a_venir.h"

namespace {

constexpr int id_commentaire = 1601;
constexpr int commande_recente = 21000, commande_copie = 21020;

bool touche_navigation(int vk, Qt::KeyboardModifiers m) {
  using namespace platform;
  if (vk == VK_PRIOR || vk == VK_NEXT || vk == VK_UP || vk == VK_DOWN) return true;
  return (vk == VK_HOME || vk == VK_END) && (m & Qt::ControlModifier);
}

}  // namespace

myedt::myedt(QWidget* parent, int id, int limite) : QLineEdit(parent), id_(id) { setMaxLength(limite); }

void myedt::tape(const QString& texte) {
  QString t = texte.toUpper();
  if (id_ != id_commentaire) t.replace(' ', '_');
  insert(t);
}

void myedt::keyPressEvent(QKeyEvent* e) {
  using namespace platform;
  const int vk = virtual_key(*e);
  const Qt::KeyboardModifiers m = e->modifiers();
  if (vk == VK_RETURN || vk == VK_ESCAPE) {
    if (commande_proprietaire) commande_proprietaire(vk == VK_RETURN ? 1 : 2);
    return;
  }
  // The owner moves; the field does not pass the key on, or the owner (a parent)
  // would get it twice.
  if (touche_navigation(vk, m) && clavier_proprietaire) {
    clavier_proprietaire(vk, m);
    e->accept();
    return;
  }
  if (touche_navigation(vk, m)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_END) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  if (vk == 'F' && (m & Qt::ControlModifier)) {
    if (recherche) recherche(false);
    return;
  }
  if (vk == vk_function(3)) {
    if (recherche) recherche(true);
    return;
  }
  modifie = 1;
  // Characters are typed in both modes; other keys go to the run keys while
  // running instead of the field.
  const QString texte = e->text();
  const bool caractere = !texte.isEmpty() && texte.at(0).isPrint() && !(m & Qt::ControlModifier);
  if (projet().etat.load() == etat_run::en_marche) {
    clavier_run(vk, false);
    if (caractere) tape(texte);
    else if (vk == VK_BACK || vk == VK_DELETE) QLineEdit::keyPressEvent(e);
    return;
  }
  if (caractere) tape(texte);
  else QLineEdit::keyPressEvent(e);
}

void myedt::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (focus_change) focus_change(this, true);
}

void myedt::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (focus_change) focus_change(this, false);
}

std::vector<myedt::item_menu> myedt::items_menu() const {
  std::vector<item_menu> items;
  if (projet().etat.load() != etat_run::edition || !focus) return items;
  for (int i = 0; i < nombre_symboles_recents; ++i)
    if (!symboles_recents[static_cast<size_t>(i)].empty())
      items.push_back({QString::fromStdString(platform::cp1252_to_utf8(symboles_recents[static_cast<size_t>(i)])),
                       commande_recente + i});
  if (hasSelectedText()) items.push_back({QStringLiteral("Copy"), commande_copie});
  return items;
}

void myedt::commande_menu(int commande) {
  if (commande >= commande_recente && commande < commande_recente + nombre_symboles_recents) {
    setText(QString::fromStdString(
        platform::cp1252_to_utf8(symboles_recents[static_cast<size_t>(commande - commande_recente)])));
    modifie = 1;
  } else if (commande == commande_copie) {
    copy();
    symbole_recent(platform::utf8_to_cp1252(selectedText().toStdString()));
  }
}

void myedt::contextMenuEvent(QContextMenuEvent* e) {
  const std::vector<item_menu> items = items_menu();
  if (items.empty()) return;
  QMenu menu(this);
  for (const item_menu& it : items) {
    if (it.commande == commande_copie && items.size() > 1) menu.addSeparator();
    menu.addAction(it.texte)->setData(it.commande);
  }
  if (QAction* a = menu.exec(e->globalPos())) commande_menu(a->data().toInt());
}
