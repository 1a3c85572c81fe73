/*
 * Gives a view window its own menu bar and lets Alt+letter reach it first: view_mnemonics_first
 * flags the bar and installs one application-wide key filter, which climbs from the widget
 * receiving the key to its window in search of a flagged, visible bar whose top-level item has
 * that mnemonic.
 */
#include "platform/qt/view_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

constexpr const char* marque_barre_vue = "view_menu_bar";

// The enabled top-level item of a view's bar that Alt+key names, from the
// widget that has the focus up to its window.
QAction* item_mnemonique(QObject* cible, const QKeyEvent& e) {
  // The keypad flag is dropped so Alt with a keypad key still counts; any other modifier besides
  // Alt means the key is no mnemonic.
  const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
  if (m != Qt::AltModifier || e.key() < Qt::Key_0 || e.key() > Qt::Key_Z) return nullptr;
  const QKeySequence touche(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(e.key())));
  for (auto* w = qobject_cast<QWidget*>(cible); w; w = w->parentWidget()) {
    for (QMenuBar* bar : w->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!bar->property(marque_barre_vue).toBool() || !bar->isVisible()) continue;
      for (QAction* a : bar->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() && QKeySequence::mnemonic(a->text()) == touche) return a;
    }
    if (w->isWindow()) break;
  }
  return nullptr;
}

class mnemoniques_vues : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    QAction* a = item_mnemonique(o, *k);
    if (!a) return false;
    // Taking the override keeps the key from the window's shortcuts; the key
    // press that follows then runs the view's item.
    if (e->type() == QEvent::ShortcutOverride) {
      e->accept();
      return true;
    }
    // An item with a pop-up is made its bar's active action, which opens the menu.
    if (a->menu()) {
      for (auto* w = qobject_cast<QWidget*>(o); w; w = w->parentWidget())
        for (QMenuBar* bar : w->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
          if (bar->actions().contains(a)) {
            bar->setActiveAction(a);
            return true;
          }
    } else {
      a->trigger();
    }
    return true;
  }
};

}  // namespace

void view_mnemonics_first(QMenuBar* bar) {
  bar->setProperty(marque_barre_vue, true);
  // A QPointer, so that once the filter goes with the application a later call installs a new one;
  // otherwise one filter serves every flagged bar.
  static QPointer<mnemoniques_vues> filtre;
  if (!filtre && qApp) {
    filtre = new mnemoniques_vues(qApp);
    qApp->installEventFilter(filtre);
  }
}

QMenuBar* add_view_menu_bar(QWidget& window, QVBoxLayout*& layout) {
  layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QMenuBar(&window);
  // The bar stays in the window rather than moving to a system menu bar, and the Ignored width
  // lets a narrow view stay narrow.
  bar->setNativeMenuBar(false);
  bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  layout->addWidget(bar);
  return bar;
}

void close_view(QWidget& window, QCloseEvent* event, bool& closed, const std::function<bool()>& can_close) {
  if (closed) {
    event->accept();
    return;
  }
  if (!can_close()) {
    event->ignore();
    return;
  }
  // Set before deleteLater so a second close event arriving before deletion is accepted without
  // asking can_close again.
  closed = true;
  event->accept();
  window.deleteLater();
}

}  // namespace platform
