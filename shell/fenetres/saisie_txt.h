#pragma once
// One-line text or number entry with a 15-key keypad (dialog 1050). The text is
// in the caller's 8-bit buffer afterwards whatever closed the dialog.
#include <QDialog>

class QLineEdit;
class QPushButton;

class saisie_txt : public QDialog {
 public:
  enum : int { id_champ = 1051, id_touche_0 = 5050, nombre_touches = 15 };

  // `taille` bytes of buffer: the text holds at most taille - 1 characters.
  saisie_txt(QWidget* parent, const QString& titre, char* tampon, int taille, bool majuscules);

  // Modal; 1 for OK, Enter, Escape and the keypad's OK key, 2 for the close box.
  int Execute();
  QLineEdit* champ() const { return champ_; }
  QPushButton* touche(int i) const { return touches_[i]; }

  void done(int r) override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent*) override;

 private:
  void touche_pressee(int i);

  char* tampon_;
  int taille_;
  bool majuscules_;
  QLineEdit* champ_;
  QPushButton* touches_[nombre_touches];
};
