#pragma once
// One-line entry of a UTF-16 text (dialog 1055): the labels of synoptic objects.
#include <QDialog>
#include <cstdint>

#include "shell/fenetres/myedtw.h"

class saisie_wtxt : public QDialog {
 public:
  enum : int { id_champ = 1205 };
  // `taille` characters of buffer, its terminating NUL included; `face` is the
  // field's face in the objects' font table.
  saisie_wtxt(QWidget* parent, const char* titre, char16_t* tampon, int taille, int16_t face = 0);

  int Execute();
  myedtW* champ() const { return champ_; }
  void done(int r) override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  char16_t* tampon_;
  int taille_;
  int longueur_initiale_;
  myedtW* champ_;
};
