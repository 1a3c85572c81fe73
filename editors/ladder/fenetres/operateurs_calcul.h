#pragma once
// The help of the OPERATOR field: the keywords a calculation block accepts as
// its operator, in code order, from the program's own keyword table.
#include <QDialog>

class QListWidget;

class operateurs_calcul : public QDialog {
 public:
  explicit operateurs_calcul(QWidget* parent);
  QListWidget* liste() const { return liste_; }

 private:
  QListWidget* liste_;
};
