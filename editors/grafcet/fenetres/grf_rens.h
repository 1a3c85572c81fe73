#pragma once
// The cell dialog (1080): the step number or symbol of a step or jump, the
// receptivity of a transition. It edits the caller's copy of the cell; on OK
// the copy holds the accepted operand.
#include <QDialog>

#include "editors/grafcet/etapes_utilisees.h"

class QLabel;
class QPushButton;
class myedt;

class grf_rens : public QDialog {
 public:
  enum : int { id_operande = 1081, id_libelle = 1082 };

  grf_rens(QWidget* parent, case_grafcet& cellule, etapes_utilisees& etapes);

  // Modal; 1 for OK, 2 for Cancel.
  int Execute();
  // OK (1) validates the text first and stays open when it is refused.
  void CloseWindow(int code);
  // The label: the variables page picks a variable for the field.
  void choisit_variable();

  myedt* champ() const { return champ_; }
  QLabel* libelle() const { return libelle_; }
  QPushButton* bouton_ok() const { return ok_; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void reject() override { CloseWindow(2); }

 private:
  void couleurs();

  case_grafcet& cellule_;
  etapes_utilisees& etapes_;
  myedt* champ_;
  QLabel* libelle_;
  QPushButton* ok_;
  QPushButton* annuler_;
};
