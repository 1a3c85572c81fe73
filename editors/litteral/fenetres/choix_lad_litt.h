#pragma once
// "Language Configuration" (dialog 3000): an empty program slot becomes an
// instruction list ("Ladder") or a literal program ("Literal").
#include <QDialog>

#include "editors/litteral/choix_langage.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class choix_lad_litt : public QDialog {
 public:
  enum : int { id_groupe = 3001, id_ladder = 3002, id_litteral = 3003, id_ok = 1 };
  choix_lad_litt(QWidget* parent, int programme);

  int Execute() { return exec(); }
  QRadioButton* bouton_ladder() const { return ladder_; }
  QRadioButton* bouton_litteral() const { return litteral_; }
  QPushButton* bouton_ok() const { return ok_; }
  // The kind found when the dialog was set up: 0 list, 2 literal.
  int genre_initial() const { return genre_initial_; }

  void accept() override;

 private:
  QRadioButton* ladder_;
  QRadioButton* litteral_;
  QPushButton* ok_;
  int programme_;
  int genre_initial_ = 0;
};

// The navigator's item of program p shows the language chosen.
void montre_langage(int programme, langage_programme choix);
// An empty slot takes the language of what is put into it, without asking (the
// library import); a slot already used is left as it is.
void choisit_langage(int programme, langage_programme choix);
