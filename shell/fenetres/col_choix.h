#pragma once
// "Colors" (dialog 940): one or two colours picked from half of the 32-colour
// palette at a time, a left click for colour A, a right click for colour B, a
// double click picks and confirms; "Switch palette" shows the other half.
#include <QDialog>
#include <cstdint>

class QPushButton;

class col_choix : public QDialog {
 public:
  enum : int { id_bascule = 941, id_ok = 1, id_annuler = 2 };
  // Bits of the change flags: colour A, colour B picked.
  static constexpr uint32_t change_a = 1, change_b = 2;

  col_choix(QWidget* parent, uint32_t couleur_a, uint32_t couleur_b, bool deux_couleurs);

  // The run as the callers use it: the change flags are cleared first and the
  // palette index (when asked) receives the last picked colour's index; on OK,
  // A is written back, and B in two-colour mode. 1 for OK.
  static int choisit(QWidget* parent, uint32_t& a, uint32_t& b, bool deux_couleurs, int* indice,
                     uint32_t& changements);

  uint32_t couleur_a() const { return a_; }
  uint32_t couleur_b() const { return b_; }
  uint32_t changements() const { return changements_; }
  // The palette index of the last picked colour, -1 before any pick.
  int indice() const { return indice_; }
  QWidget* controle(int id) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  bool prend(int x, int y, bool couleur_b);
  void titre();

  uint32_t a_, b_;
  bool deux_couleurs_;
  uint32_t changements_ = 0;
  int indice_ = -1;
};

// The chooser the view dispatcher runs on a palette index (the preference colours).
void enregistre_col_choix();
