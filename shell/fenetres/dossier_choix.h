#pragma once
// "Report" (dialog 950): what a report prints or writes; OK sets masque_impression.
#include <QDialog>

class QCheckBox;

class dossier_choix : public QDialog {
 public:
  enum : int { id_premiere_case = 951, nombre_cases = 6 };
  explicit dossier_choix(QWidget* parent);
  int Execute();
  QCheckBox* case_a_cocher(int i) const { return cases_[i]; }
  void accept() override;

 private:
  QCheckBox* cases_[nombre_cases];
};
