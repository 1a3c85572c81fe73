#pragma once
// The block chooser (dialog 1035): the catalogue as a tree of groups, a block
// type picked as soon as it is selected.
#include <QDialog>
#include <cstdint>

class QTreeWidget;
struct bloc_fonction;

class fonction_choix : public QDialog {
 public:
  fonction_choix(QWidget* parent, bloc_fonction& travail);
  // 1 when a type was chosen (the record's type and label are set), 2 otherwise.
  int Execute();

 private:
  void choisit(int position);
  bloc_fonction& travail_;
  QTreeWidget* arbre_ = nullptr;
};

// The chooser run modally on the work record: true when a type was chosen.
bool choisit_type_bloc(QWidget* parent, bloc_fonction& travail);
