#pragma once
// The properties dialog of a block (dialog 1300): its label and its nine
// operand fields with the labels of its type, checked when OK is pressed; the
// "Vi" button opens the couples of an Instructions or Polynomial block and the
// output variables of a PID block.
#include <QDialog>
#include <array>

#include "enregistrements/bloc_fonction.h"

class QLineEdit;
class QPushButton;
class legende_bloc;
class myedt;

class renseigne_fct : public QDialog {
 public:
  enum : int {
    id_dialogue = 1300, id_libelle = 1301, id_vi = 1302, id_commentaire = 1305, id_premiere_legende = 1311,
    id_premier_champ = 1330,
  };
  renseigne_fct(QWidget* parent, bloc_fonction& travail);
  // 1 when every field was accepted (the record holds them), 2 on Cancel.
  int Execute();
  // 1 validates and closes only when all is accepted; 2 closes without checks.
  void CloseWindow(int code);

  myedt* champ(int i) const { return champs_[static_cast<size_t>(i)]; }
  legende_bloc* legende(int i) const { return legendes_[static_cast<size_t>(i)]; }
  QLineEdit* libelle() const { return libelle_; }
  QPushButton* bouton_vi() const { return vi_; }

  void accept() override { CloseWindow(1); }
  void reject() override { CloseWindow(2); }

 private:
  void colore(int i);
  void perd_focus(int i);
  void clic_legende(int i);
  void vi();

  bloc_fonction& travail_;
  QLineEdit* libelle_ = nullptr;
  QPushButton* vi_ = nullptr;
  std::array<legende_bloc*, bloc_fonction::nombre_operandes> legendes_{};
  std::array<myedt*, bloc_fonction::nombre_operandes> champs_{};
  std::array<bool, bloc_fonction::nombre_operandes> choisis_{};
  bool fin_ = false;
};

// The properties dialog run modally on the work record: true on OK.
bool renseigne_bloc(QWidget* parent, bloc_fonction& travail);
