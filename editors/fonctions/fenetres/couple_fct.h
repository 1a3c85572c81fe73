#pragma once
// The couples of an Instructions or Polynomial block (dialog 1349): twelve
// rows of a time or degree and a value or coefficient, stored when the dialog
// is closed by its close box, each as a real number.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
struct bloc_fonction;

class couple_fct : public QDialog {
 public:
  enum : int { id_dialogue = 1349, id_premier_membre = 1350, id_second_membre = 1362, id_legende_premier = 1375,
               id_legende_second = 1387 };
  couple_fct(QWidget* parent, bloc_fonction& bloc);
  // 1 once the couples are stored.
  int Execute();

  QLineEdit* edit(int id) const;

  void reject() override { valide(); }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // Stores the 24 values in order; false at the first one that is not a real
  // number, which gets the focus.
  bool valide();
  bloc_fonction& bloc_;
  std::array<QLineEdit*, 24> edits_{};
};

// The couples dialog run modally on a record: its couples are written into it.
void couples_bloc(QWidget* parent, bloc_fonction& bloc);
