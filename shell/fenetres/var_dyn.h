#pragma once
// The variable list window: forced, monitored or one program's variables, with
// their live values; a value can be typed and the forcing set or removed.
#include <QDialog>
#include <memory>

#include "shell/listes/liste_var_dyn.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class dor32_win;

class var_dyn : public QDialog {
 public:
  var_dyn(dor32_win* parent, int32_t mode);
  ~var_dyn() override;

  int32_t programme_var_dyn() const { return liste_->mode(); }
  void fixe_programme_var_dyn(int32_t mode) { liste_->mode(mode); }
  void rafraichit_var_dyn();
  void ferme_var_dyn();

  liste_var_dyn& liste() { return *liste_; }
  QListWidget* boite() const { return boite_; }
  QLineEdit* edit_valeur() const { return valeur_; }
  QCheckBox* case_f() const { return forcage_; }
  // Enter in the value field.
  void valide();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void remplit();
  dor32_win* principale_;
  std::unique_ptr<liste_var_dyn> liste_;
  QListWidget* boite_;
  QLineEdit *symbole_, *valeur_;
  QCheckBox* forcage_;
  bool ferme_ = false;
};

// Opens list `mode` or, when open, brings it to the front (a program list showing
// another program, or any program list while editing, is rebuilt). Nothing while
// the application is locked (null).
var_dyn* liste_dyn_ouvre(dor32_win& w, int32_t mode);
// A program shown: the open list of a program's variables switches to program p.
void liste_programme_suit(dor32_win& w, int p);
// After a view is shown: every open list refreshed (the program list unless it is
// to be rebuilt anyway).
void listes_rafraichies(dor32_win& w);
// Run thread: the open lists refreshed once per display period, through the GUI thread.
void installe_services_listes();
