#pragma once
// The settings dialogs of the navigator's Configuration items: OK stores what
// passes its checks (the dialog stays open otherwise), Cancel and Escape store
// nothing, the caption's close box counts as OK, and once closed the dialog
// tells the view dispatcher.
#include <QDialog>

class dialogue_reglages : public QDialog {
 public:
  using QDialog::QDialog;
  // OK is 1, Cancel 2.
  void CloseWindow(int r);
  void reject() override;

 protected:
  // What the button stores; false keeps the dialog open (a field failed its check).
  virtual bool conclut(int r) = 0;
  void closeEvent(QCloseEvent*) override;

 private:
  bool ferme_ = false;
};
