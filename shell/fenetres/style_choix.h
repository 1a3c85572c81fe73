#pragma once
// "Styles" (dialog 1060): the line thickness, line style and fill style of
// objects, shown on an example in the caller's colours.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLineEdit;

class style_choix : public QDialog {
 public:
  enum : int { id_epaisseur = 1061, id_fond = 1062, id_trait = 1063, id_ok = 1, id_annuler = 2 };
  // Bits of the change flags.
  static constexpr uint32_t change_epaisseur = 1, change_trait = 2, change_fond = 4;

  style_choix(QWidget* parent, uint32_t couleur_page, uint32_t couleur_trait, uint32_t couleur_remplissage,
              int epaisseur, int style_trait, int style_fond);

  // The flags are cleared first; on OK the three values are written back. 1 for OK.
  static int choisit(QWidget* parent, uint32_t couleur_page, uint32_t couleur_trait, uint32_t couleur_remplissage,
                     int16_t& epaisseur, int16_t& style_trait, int16_t& style_fond, uint32_t& changements);

  int epaisseur() const { return epaisseur_; }
  int style_trait() const { return style_trait_; }
  int style_fond() const { return style_fond_; }
  uint32_t changements() const { return changements_; }
  QWidget* controle(int id) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  uint32_t page_, trait_, remplissage_;
  int epaisseur_, style_trait_, style_fond_;
  uint32_t changements_ = 0;
};
