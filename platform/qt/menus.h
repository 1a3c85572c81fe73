#pragma once
// A menu built from a registered menu table (platform/menu_table.h). Items carry
// their command ids; the window gets EvCommand(id) when one is chosen, is asked
// EvCommandEnable(id) before a pop-up opens, and sees each pop-up opening
// (WM_INITMENUPOPUP) with the pop-up's id. As in the original framework, the
// enabler answers false for a command the window has no handler for, so such an
// item is greyed rather than doing nothing.
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class Menu : public QObject {
 public:
  using CommandHandler = std::function<void(int id)>;
  using EnableHandler = std::function<bool(int id)>;
  using PopupHandler = std::function<void(int popup_id)>;

  // Texts are translated in `context` (QCoreApplication::translate).
  Menu(const char* resource, const char* context);
  ~Menu() override;

  const QString& resource() const { return resource_; }
  void on_command(CommandHandler h) { command_ = std::move(h); }
  void on_enable(EnableHandler h) { enable_ = std::move(h); }
  // Whether the window answers command `id`: what its enabler says, false
  // without an enabler.
  bool answers(int id) const { return enable_ && enable_(id); }
  // Every menu alive, oldest first (GUI thread): checks walk them.
  static const std::vector<Menu*>& alive();
  void on_popup(PopupHandler h) { popup_ = std::move(h); }

  // Shows this menu in the bar in place of what it showed.
  void attach(QMenuBar* bar);

  QAction* action(int id) const;
  QMenu* popup(int id) const;
  // Top-level entries in order (commands and pop-ups).
  const std::vector<QAction*>& top() const { return top_; }

  void set_checked(int id, bool checked);
  void rename(int id, const QString& text);
  // Appends a command at the end of pop-up `popup_id`.
  void insert_item(int popup_id, int id, const QString& text, bool checked = false);
  void delete_item(int id);

  // Fires the command (as if the item were chosen).
  void command(int id);
  // Runs the pop-up's opening handlers (as if it were about to be shown).
  void open_popup(int popup_id);

 private:
  QAction* make_command(int id, const QString& text, QMenu* in);
  void before_show(int popup_id, QMenu* menu);

  QString resource_;
  CommandHandler command_;
  EnableHandler enable_;
  PopupHandler popup_;
  std::vector<QAction*> top_;
  std::vector<std::unique_ptr<QMenu>> popups_;
  std::map<int, QMenu*> popups_by_id_;
};

}  // namespace platform
