#pragma once
// The variables that receive the P, I and D parts of a PID block (dialog
// 1320): three real variables, each named in its field or picked from the
// variables page; what is entered goes into the record at once.
#include <QDialog>
#include <array>

class legende_bloc;
class myedt;
struct bloc_fonction;

class pid_rens : public QDialog {
 public:
  enum : int { id_dialogue = 1320, id_premiere_legende = 1321, id_premier_champ = 1324 };
  pid_rens(QWidget* parent, bloc_fonction& bloc);
  int Execute();

  myedt* champ(int k) const { return champs_[static_cast<size_t>(k)]; }
  legende_bloc* legende(int k) const { return legendes_[static_cast<size_t>(k)]; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void colore(int k);
  void perd_focus(int k);
  void clic_legende(int k);
  bloc_fonction& bloc_;
  std::array<legende_bloc*, 3> legendes_{};
  std::array<myedt*, 3> champs_{};
};

// The dialog run modally on a record: the three variables are written into it.
void variables_pid(QWidget* parent, bloc_fonction& bloc);
