#pragma once
// The literal program editor: one window that shows one literal program slot
// at a time in its text control, with MENU_LITT and its "&Insert" pop-up while
// editing and MENU_AIDE_PROG while running. The view dispatcher creates it for
// the views 501..516 of literal programs.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/menus.h"

class QMenu;
class QMenuBar;
class myeditor;
struct faute_litteral;
struct modele_insertion;
struct page_litterale;

class litteral : public QWidget {
 public:
  explicit litteral(QWidget* parent);
  ~litteral() override;

  void SetupWindow();
  bool CanClose();
  void CloseWindow();
  void EvCommand(int id);
  // True for the commands the window answers (the others are greyed).
  bool EvCommandEnable(int id);

  // The dispatcher's steps for view 501 + p; `nouveau` when the chooser has
  // just made the program.
  void montre_programme(int p, bool nouveau);
  // Loads the current slot: 1 to edit, 2 forced with compilation, -1 to show
  // it while running (coloured, not compiled).
  int charge_litteral(int mode);
  // Stores the text into the loaded slot (edit state only); `force` stores an
  // unmodified text too.
  void sauve_litteral(bool force);
  // A Run refused for this program: the text writable, the fault selected and
  // its message in the status bar (error colour).
  void montre_faute(const faute_litteral& faute);
  // Printing a literal program (page kind 450): the printing service's call.
  void imprime_litteral();
  // Compiles the text of the loaded slot in a mode of compile_litteral,
  // noting first whether it was modified.
  int compile(int mode);
  // Search (652), Next (665), Replace (670), Replace All (676).
  void cherche_remplace_litteral(int commande);
  // F1 (true) and F2 on the caret's line.
  void bascule_commentaire(bool ouverture);
  // Enter ended a line: the open list of this program's variables follows the text.
  void liste_suit_texte();

  // The window becomes the view in front (a click, the focus).
  void devient_active();
  // The text is read-only while the application runs.
  void lecture_seule();

  page_litterale& page_chargee() const;
  myeditor* editeur() const { return editeur_; }
  platform::Menu* menu() const { return menu_.get(); }
  QMenuBar* barre() const { return barre_; }
  QMenu* menu_inserer() const { return inserer_.get(); }
  // The function group whose pop-up was opened last (-1 none).
  int groupe_ouvert = -1;

  int programme_courant = 0;
  int programme_charge = -1;
  // The text changed since it was last stored.
  bool modifie = false;
  // The variable last inserted: kind and index.
  int genre_variable = 3, indice_variable = 0;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The action of command `id`, empty when the window has none.
  std::function<void()> commande(int id);
  void construit_menu_inserer();
  void active();
  // The editor in front: its status texts, navigator item and focus.
  void montre_devant();
  void desactive();
  void focus_change(QWidget* ancien, QWidget* nouveau);
  // VisuDyn (690): the list of the program's variables.
  void visudyn();
  void insere_variable();
  void insere_modele(const modele_insertion& m);
  void insere_fonction(int commande);
  void remplace_tout();
  bool selection_dans_entete();
  std::string nom() const;

  QMenuBar* barre_ = nullptr;
  myeditor* editeur_ = nullptr;
  std::unique_ptr<platform::Menu> menu_;
  std::unique_ptr<QMenu> inserer_;
  bool installee_ = false;
  bool fermee_ = false;
};

// The literal editor window the dispatcher made, if any.
litteral* litteral_ouvert();
