#pragma once
// "Couples" (dialog 1349): the twelve pairs of an Instructions block (time Ti,
// instruction Vi) or of a Polynomial block (degree Ni, coefficient Ci), -1 as a
// first member ending the list. It has no buttons: closing it checks that every
// field is a number, gives the focus to the first that is not and stays open, or
// writes the pairs back into the block.
#include <QDialog>

#include "enregistrements/bloc_fonction.h"

class QLineEdit;

class couple_fct : public QDialog {
 public:
  enum : int { id_premier = 1350, id_second = 1362, id_etiquette_premier = 1375, id_etiquette_second = 1387 };
  static constexpr int nombre_couples = 12;

  couple_fct(QWidget* parent, bloc_fonction& bloc);

  // Pair k's fields: its first member (time or degree) and its second.
  QLineEdit* champ(int k, bool second) const { return second ? seconds_[k] : premiers_[k]; }
  // False (the faulty field has the focus) when a field is not a number.
  bool valide();

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  bloc_fonction& bloc_;
  QLineEdit* premiers_[nombre_couples] = {};
  QLineEdit* seconds_[nombre_couples] = {};
};
