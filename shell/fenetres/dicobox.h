#pragma once
// "Dictionnary Export" (dialog 800): what the export writes; OK stores the options.
#include <QDialog>

class QCheckBox;

class dicobox : public QDialog {
 public:
  enum : int { id_inutilises = 801, id_textes = 802 };
  explicit dicobox(QWidget* parent);
  QCheckBox* inutilises() const { return inutilises_; }
  QCheckBox* textes() const { return textes_; }
  // Bit 0: words unused by the application; bit 1: only text objects' labels.
  int options() const { return options_; }
  void accept() override;

 private:
  QCheckBox* inutilises_;
  QCheckBox* textes_;
  int options_ = 0;
};
