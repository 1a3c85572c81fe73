/*
 * A line edit whose behaviour depends on its numeric id: the id ranges decide whether Shift
 * letters become prefixes, whether a context menu is offered, whether the variables database is
 * reachable and whether navigation keys go to the owner. keyPressEvent routes system keys, Return
 * and Escape, navigation, search and typed characters. tape upper-cases text and sends Shift with
 * a prefix letter to prefixe, which puts "X#" at the front. The owner plugs in through
 * commande_proprietaire, clavier_proprietaire, recherche and focus_change; without them the field
 * handles the key itself or sets its focus mark. items_menu builds the context menu and
 * commande_menu carries out the chosen entry.
 */
#include "shell/fenetres/myedt.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include "enregistrements/operande.h"
#include "platform/keys.h"
#include "platform/qt/keyboard.h"
#include "platform/text_codec.h"
#include "shell/codec/symboles.h"
#include "shell/codec/symboles_recents.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/page_var.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/types_donnees.h"
#include "runtime/run/clavier_run.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("myedt", t); }

QString texte_qt(const std::string& cp1252) { return QString::fromStdString(platform::cp1252_to_utf8(cp1252)); }

// Page Up, Page Down and the up and down arrows always navigate; Home and End only with Ctrl,
// since alone they move within the text.
bool touche_navigation(int vk, Qt::KeyboardModifiers m) {
  using namespace platform;
  if (vk == VK_PRIOR || vk == VK_NEXT || vk == VK_UP || vk == VK_DOWN) return true;
  return (vk == VK_HOME || vk == VK_END) && (m & Qt::ControlModifier);
}

// Both bounds are inclusive.
bool dans(int id, int premier, int dernier) { return id >= premier && id <= dernier; }

// The letters Shift turns into prefixes, and the prefix commands in menu order.
constexpr char lettres_prefixes[] = "/CFJNPRSU";
struct prefixe_menu {
  int commande;
  char lettre;
  const char* texte;
};
// The menu order differs from lettres_prefixes; each entry's letter is what prefixe receives, and
// items_menu puts a separator before Set.
constexpr prefixe_menu prefixes_menu[] = {
    {myedt::cm_non, '/', "[/#] Not     [Shift][/]"},     {myedt::cm_front_montant, 'P', "[P#] 0->1    [Shift][P]"},
    {myedt::cm_front_descendant, 'N', "[N#] 1->0    [Shift][N]"}, {myedt::cm_force, 'F', "[F#] Forced? [Shift][F]"},
    {myedt::cm_set, 'S', "[S#] Set     [Shift][S]"},     {myedt::cm_reset, 'R', "[R#] Reset   [Shift][R]"},
    {myedt::cm_deforce, 'U', "[U#] Unforce [Shift][U]"}, {myedt::cm_appel, 'C', "[CALL#]  [Shift][C]"},
    {myedt::cm_saut, 'J', "[JUMP#]  [Shift][J]"},
};

}  // namespace

myedt::myedt(QWidget* parent, int id, int limite) : QLineEdit(parent), id_(id) {
  setMaxLength(limite);
  setObjectName(QString::number(id));
}

// Fields in the cell range up to 1604 and the five listed ids type Shift letters as plain
// characters.
bool myedt::prefixes_tapes() const {
  return !dans(id_, id_premiere_cellule, 1604) && id_ != 1124 && id_ != 1131 && id_ != 1132 && id_ != 1135 &&
         id_ != 1136;
}
bool myedt::menu_permis() const { return !dans(id_, id_premier_echange, id_dernier_echange_menu); }
bool myedt::navigation_transmise() const { return !dans(id_, id_premier_echange, id_dernier_echange_menu); }
// Cells have no database entry, and prefixes need the database entry and also exclude ids 1135 and
// 1136.
bool myedt::avec_base() const { return !dans(id_, id_premiere_cellule, id_derniere_cellule); }
bool myedt::avec_prefixes() const { return avec_base() && id_ != 1135 && id_ != 1136; }

void myedt::showEvent(QShowEvent* e) {
  QLineEdit::showEvent(e);
  // The check runs at the first show only; a later change of run state neither enables nor
  // disables the field.
  if (installe_) return;
  installe_ = true;
  // While running only the variables page's current values and the instruction
  // commentary take typing.
  if (projet().etat.load() != etat_run::edition && !dans(id_, id_premiere_courante, id_derniere_cellule) &&
      id_ != id_commentaire)
    setEnabled(false);
}

void myedt::tape(const QString& texte, Qt::KeyboardModifiers m) {
  // The typed character decides, not the key: Shift with the keypad's "/" (or ":"
  // on a French keyboard) types "/", a prefix; Shift with the US "/ ?" key types
  // "?", the tolerance operators' character.
  if (texte.size() == 1 && prefixes_tapes() && (m & Qt::ShiftModifier)) {
    // Upper-casing first makes Shift with p or P both give 'P'; the cast keeps only the low byte,
    // so the next test on the original code below 128 stops a non-ASCII character from matching a
    // letter.
    const char c = static_cast<char>(texte.at(0).toUpper().unicode());
    if (texte.at(0).unicode() < 128 && std::string_view(lettres_prefixes).find(c) != std::string_view::npos) {
      prefixe(c, false);
      return;
    }
  }
  QString t = texte.toUpper();
  // Typed spaces become underscores in every field except the commentary.
  if (id_ != id_commentaire) t.replace(' ', '_');
  insert(t);
}

void myedt::prefixe(char lettre, bool majuscules_appel) {
  modifie = 1;
  // Call and Jump replace the whole text instead of prefixing it; the menu passes majuscules_appel
  // true and gets "CALL#SR", while Shift typing gives "Call#SR".
  if (lettre == 'C' || lettre == 'J') {
    setText(lettre == 'C' ? (majuscules_appel ? QStringLiteral("CALL#SR") : QStringLiteral("Call#SR"))
                          : (majuscules_appel ? QStringLiteral("JUMP#") : QStringLiteral("Jump#")));
    setCursorPosition(static_cast<int>(text().size()));
    return;
  }
  int debut = hasSelectedText() ? selectionStart() : cursorPosition();
  int fin = hasSelectedText() ? selectionEnd() : cursorPosition();
  QString t = text();
  // An existing one-letter prefix is swapped rather than stacked, so "P#X1" with S becomes "S#X1";
  // the selection moves back by the 2 removed characters, clamped at 0.
  if (t.size() >= 2 && t.at(1) == '#') {
    t.remove(0, 2);
    debut = std::max(0, debut - 2);
    fin = std::max(0, fin - 2);
  }
  t.insert(0, QString(QChar(lettre)) + '#');
  // The text is cut to the field's limit and the selection moves 2 to the right, clamped to the
  // new length: a cursor at 3 in "X12" ends at 5 in "S#X12".
  setText(t.left(maxLength()));
  debut = std::min(debut + 2, static_cast<int>(text().size()));
  fin = std::min(fin + 2, static_cast<int>(text().size()));
  if (fin > debut) setSelection(debut, fin - debut);
  else setCursorPosition(debut);
}

void myedt::keyPressEvent(QKeyEvent* e) {
  using namespace platform;
  const int vk = virtual_key(*e);
  const Qt::KeyboardModifiers m = e->modifiers();
  const etat_run etat = projet().etat.load();
  // System keys (Alt held, F10).
  if ((m & Qt::AltModifier) || vk == vk_function(10)) {
    if (etat == etat_run::edition) QLineEdit::keyPressEvent(e);
    else if (etat == etat_run::en_marche && clavier_run(vk) == 0) QLineEdit::keyPressEvent(e);
    return;
  }
  if (vk == VK_RETURN || vk == VK_ESCAPE) {
    // The owner receives 1 for Return and 2 for Escape.
    if (commande_proprietaire) commande_proprietaire(vk == VK_RETURN ? 1 : 2);
    else QLineEdit::keyPressEvent(e);
    return;
  }
  // The owner moves; the field does not pass the key on, or the owner (a parent)
  // would get it twice.
  if (touche_navigation(vk, m) && navigation_transmise() && clavier_proprietaire) {
    clavier_proprietaire(vk, m);
    e->accept();
    return;
  }
  // In exchange fields, or without an owner to take them, the navigation keys act on the field
  // itself.
  if (touche_navigation(vk, m)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  if (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_END) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  // Ctrl with the keypad's 6 has the key code of "f" on Windows: it searches too.
  if ((vk == 'F' || vk == VK_NUMPAD0 + 6) && (m & Qt::ControlModifier)) {
    cherche(false);
    return;
  }
  if (vk == vk_function(3)) {
    cherche(true);
    return;
  }
  // Every key reaching this point marks the field modified, even one that changes nothing.
  modifie = 1;
  // Characters are typed in both modes; other keys go to the run keys while
  // running instead of the field.
  const QString texte = e->text();
  const bool caractere = !texte.isEmpty() && texte.at(0).isPrint() && !(m & Qt::ControlModifier);
  // While running, the key goes to clavier_run first and characters are still typed; Backspace and
  // Delete edit the field, and other keys stop here.
  if (etat == etat_run::en_marche) {
    clavier_run(vk);
    if (caractere) tape(texte, m);
    else if (vk == VK_BACK || vk == VK_DELETE) QLineEdit::keyPressEvent(e);
    return;
  }
  if (caractere) tape(texte, m);
  else QLineEdit::keyPressEvent(e);
}

// Any field searches the open variables page; the page's own cells search it
// through their owner.
void myedt::cherche(bool suivant) {
  if (recherche) {
    recherche(suivant);
    return;
  }
  if (page_var* page = page_var_ouverte()) page->cherche_variable(suivant ? page_var::id_suivant : page_var::id_chercher);
}

// An owner that does not follow the focus itself leaves the mark to the field.
void myedt::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (focus_change) focus_change(this, true);
  else focus = 1;
}

void myedt::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (focus_change) focus_change(this, false);
  else focus = 0;
}

std::vector<myedt::item_menu> myedt::items_menu() const {
  std::vector<item_menu> items;
  // No menu outside editing, without the focus mark, or in exchange fields.
  if (projet().etat.load() != etat_run::edition || !focus || !menu_permis()) return items;
  auto separe = [&items] {
    // A separator is added only after an earlier item, so the menu never starts with one.
    if (!items.empty()) items.push_back({QString(), 0});
  };
  // Recent symbols come first, each with command cm_recent plus its slot; empty slots are skipped.
  for (int i = 0; i < nombre_symboles_recents; ++i)
    if (!symboles_recents[static_cast<size_t>(i)].empty())
      items.push_back({texte_qt(symboles_recents[static_cast<size_t>(i)]), cm_recent + i});
  if (hasSelectedText()) {
    separe();
    items.push_back({tr_("Copy"), cm_copie});
  }
  if (!avec_base()) return items;
  separe();
  items.push_back({tr_("DataBase"), cm_base});
  if (!avec_prefixes()) return items;
  // Command 0 marks a separator, which contextMenuEvent turns into a menu separator.
  items.push_back({QString(), 0});
  for (const prefixe_menu& p : prefixes_menu) {
    if (p.commande == cm_set) items.push_back({QString(), 0});
    items.push_back({QString::fromUtf8(p.texte), p.commande});
  }
  return items;
}

void myedt::commande_menu(int commande) {
  if (commande >= cm_recent && commande < cm_recent + nombre_symboles_recents) {
    setText(texte_qt(symboles_recents[static_cast<size_t>(commande - cm_recent)]));
    modifie = 1;
  } else if (commande == cm_copie) {
    copy();
    // Copying also records the selection among the recent symbols, converted to Windows-1252.
    symbole_recent(platform::utf8_to_cp1252(selectedText().toStdString()));
  } else if (commande == cm_base) {
    base_de_donnees();
  } else {
    for (const prefixe_menu& p : prefixes_menu)
      if (p.commande == commande) prefixe(p.lettre, true);
  }
}

void myedt::base_de_donnees() {
  if (!fenetre_principale) return;
  // At most the first 30 characters are looked up. A known symbol opens the page on its kind and
  // index; an unknown one opens on integers at index 0.
  const std::string texte = platform::utf8_to_cp1252(text().left(30).toStdString());
  operande o{};
  const int16_t indice = code_symbole(texte, aucune_variable, aucune_variable, aucun_prefixe);
  const int genre = indice >= 0 ? static_cast<int>(dernier_symbole.type) : static_cast<int>(ENTIER);
  o.type(static_cast<uint8_t>(genre));
  o.valeur(indice >= 0 ? indice : 0);
  o.masque(code_type_donnees(genre));
  symbole_choisi.clear();
  // symbole_choisi was cleared just before, so the text changes only when a symbol is chosen
  // during this call.
  fenetre_principale->ouvre_page_var(this, o);
  if (symbole_choisi.empty()) return;
  setText(texte_qt(symbole_choisi));
  modifie = 1;
}

void myedt::contextMenuEvent(QContextMenuEvent* e) {
  const std::vector<item_menu> items = items_menu();
  if (items.empty()) return;
  QMenu menu(this);
  for (const item_menu& it : items) {
    if (it.commande == 0) menu.addSeparator();
    else menu.addAction(it.texte)->setData(it.commande);
  }
  // The command is carried in the action's data; a dismissed menu returns null and nothing
  // happens.
  if (QAction* a = menu.exec(e->globalPos())) commande_menu(a->data().toInt());
}
