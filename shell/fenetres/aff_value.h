#pragma once
// The modeless information box shown while a page prints (dialog 1025).
#include <QDialog>

class QLabel;

class aff_value : public QDialog {
 public:
  enum : int { id_texte = 1026 };
  // Caption and text are kept to 299 characters each.
  aff_value(QWidget* parent, const char* titre, const char* texte);
  QLabel* texte() const { return texte_; }

 private:
  QLabel* texte_;
};
