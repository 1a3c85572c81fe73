#pragma once
// The dialog that edits one line of an instruction list on a working copy:
// resource 1600 (boolean equation), 1700 (timer or counter) or 1800 (calculation
// block), laid out as a ladder drawing. Each operand text becomes an operand when
// its field loses the focus; OK, Previous and Next check the whole line first.
// While running it shows the live state of the line's variables.
#include <QDialog>
#include <array>

#include "editors/ladder/instruction_ladder.h"

class QLabel;
class QPushButton;
class myedt;

class lad_instr : public QDialog {
 public:
  lad_instr(QWidget* parent, int dialogue, ligne_programme* ligne, controle_instruction* controle);
  ~lad_instr() override;

  int base() const { return base_; }
  // The static frames: the top band, its two captions and the ladder drawing.
  int nombre_cadres() const { return nombre_cadres_; }
  myedt* champ(int i) const { return champs_[static_cast<size_t>(i)]; }
  myedt* champ_commentaire() const { return commentaire_; }
  myedt* champ_label() const { return label_; }
  QLabel* legende(int i) const { return legendes_[static_cast<size_t>(i)]; }
  QPushButton* bouton(int id) const;

  // Ends the dialog with a code (1 OK, 2 Cancel, 1603 Previous, 1604 Next): in
  // edit mode OK, Previous and Next first store the line, and a fault keeps the
  // dialog open with the focus on its field.
  void CloseWindow(int code);
  // The captions of the variables follow their values (GUI thread, on the run
  // thread's request).
  void rafraichit_lad_instr();
  // Up and Down step to the previous and next instruction; other keys go to the
  // run keys while running.
  void clavier_lad_instr(int touche_virtuelle);
  // A click on the caption of operand i.
  void clic_legende(int i);

  void accept() override;
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construit();
  void remplit();
  void perd_focus(int i);
  void colore(int i);
  bool lit_operande(int i);

  int base_;
  ligne_programme* ligne_;
  controle_instruction* controle_;
  std::array<myedt*, ligne_programme::nombre_operandes> champs_{};
  std::array<QLabel*, ligne_programme::nombre_operandes> legendes_{};
  myedt* commentaire_ = nullptr;
  myedt* label_ = nullptr;
  int nombre_cadres_ = 0;
  bool fin_ = false;
};

// The dialog that is open, if any (GUI thread).
lad_instr* lad_instr_ouvert();
