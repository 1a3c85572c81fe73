/*
 * Builds a Qt menu tree from a flat menu table and routes its events to the window's handlers. The
 * constructor keeps a stack of open pop-ups: Popup pushes, End pops, and commands go into the
 * innermost pop-up or, at depth zero, the top-level list. Each pop-up's aboutToShow calls popup_
 * and then asks enable_ about each of its commands.
 */
#include "platform/qt/menus.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/menu_table.h"

namespace platform {

namespace {
// A function-local static, so the registry exists before any Menu is constructed.
std::vector<Menu*>& vivants() {
  static std::vector<Menu*> v;
  return v;
}
}  // namespace

const std::vector<Menu*>& Menu::alive() { return vivants(); }

Menu::Menu(const char* resource, const char* context) : resource_(QString::fromUtf8(resource)) {
  vivants().push_back(this);
  std::vector<QMenu*> levels;
  auto add = [&](QAction* a) {
    if (levels.empty()) {
      top_.push_back(a);
    } else {
      levels.back()->addAction(a);
    }
  };
  for (const MenuItem& item : find_menu(resource)) {
    QString text = item.text ? QCoreApplication::translate(context, item.text) : QString();
    switch (item.kind) {
      case MenuKind::Command:
        // A bar has no shortcut column: a second key follows the text there.
        if (levels.empty()) text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        add(make_command(item.id, text, levels.empty() ? nullptr : levels.back()));
        break;
      case MenuKind::Separator:
        // A separator outside any pop-up is dropped.
        if (!levels.empty()) levels.back()->addSeparator();
        break;
      case MenuKind::Popup: {
        // popups_ owns every pop-up, nested or not, so they live as long as the Menu. Nested ones
        // are also reached through their parent's actions.
        auto m = std::make_unique<QMenu>(text);
        QMenu* menu = m.get();
        popups_.push_back(std::move(m));
        menu->menuAction()->setData(item.id);
        // Id 0 is not indexed, so popup(0) finds nothing. A repeated id keeps the later pop-up.
        if (item.id) popups_by_id_[item.id] = menu;
        int id = item.id;
        QObject::connect(menu, &QMenu::aboutToShow, this, [this, id, menu] { before_show(id, menu); });
        add(menu->menuAction());
        levels.push_back(menu);
        break;
      }
      case MenuKind::End:
        // An End with no open pop-up is ignored rather than emptying the top level.
        if (!levels.empty()) levels.pop_back();
        break;
    }
  }
}

Menu::~Menu() { std::erase(vivants(), this); }

QAction* Menu::make_command(int id, const QString& text, QMenu* in) {
  // Top-level commands are parented to the Menu itself and others to their pop-up, so Qt deletes
  // each with its owner.
  auto* a = new QAction(text, in ? static_cast<QObject*>(in) : static_cast<QObject*>(this));
  a->setData(id);
  QObject::connect(a, &QAction::triggered, this, [this, id] {
    if (command_) command_(id);
  });
  return a;
}

void Menu::attach(QMenuBar* bar) {
  bar->clear();
  for (QAction* a : top_) {
    // Only top-level commands are enabled here. Pop-up items are enabled each time their pop-up
    // opens.
    if (enable_ && !a->menu()) a->setEnabled(enable_(a->data().toInt()));
    bar->addAction(a);
  }
}

static QAction* find_in(QMenu* m, int id) {
  for (QAction* a : m->actions()) {
    if (!a->isSeparator() && !a->menu() && a->data().toInt() == id) return a;
  }
  return nullptr;
}

// The first match wins: top-level items first, then each pop-up's own commands in creation order.
QAction* Menu::action(int id) const {
  for (QAction* a : top_) {
    if (!a->menu() && a->data().toInt() == id) return a;
  }
  for (const auto& m : popups_) {
    if (QAction* a = find_in(m.get(), id)) return a;
  }
  return nullptr;
}

QMenu* Menu::popup(int id) const {
  auto it = popups_by_id_.find(id);
  return it == popups_by_id_.end() ? nullptr : it->second;
}

void Menu::set_checked(int id, bool checked) {
  if (QAction* a = action(id)) {
    a->setCheckable(true);
    a->setChecked(checked);
  }
}

void Menu::rename(int id, const QString& text) {
  if (QAction* a = action(id)) a->setText(text);
}

void Menu::insert_item(int popup_id, int id, const QString& text, bool checked) {
  QMenu* m = popup(popup_id);
  if (!m) return;
  QAction* a = make_command(id, text, m);
  if (checked) {
    a->setCheckable(true);
    a->setChecked(true);
  }
  m->addAction(a);
}

void Menu::delete_item(int id) {
  for (const auto& m : popups_) {
    if (QAction* a = find_in(m.get(), id)) {
      m->removeAction(a);
      delete a;
      return;
    }
  }
}

void Menu::command(int id) {
  if (command_) command_(id);
}

void Menu::open_popup(int popup_id) {
  if (QMenu* m = popup(popup_id)) before_show(popup_id, m);
}

void Menu::before_show(int popup_id, QMenu* menu) {
  if (popup_) popup_(popup_id);
  if (!enable_) return;
  for (QAction* a : menu->actions()) {
    if (!a->isSeparator() && !a->menu()) a->setEnabled(enable_(a->data().toInt()));
  }
}

}  // namespace platform
