#pragma once
// "Grid" (dialog 1070): the grid of a synoptic page (colour, display and
// magnetism steps, display and magnetism flags) and the screen limits of the
// synoptic editor (header byte 41).
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class zone_dessin;

class grille_choix : public QDialog {
 public:
  enum : int { id_affichage = 1071, id_couleur = 1072, id_pas_magnetisme = 1073, id_magnetisme = 1074,
               id_limites = 1075, id_pas = 1076, id_zone = 1077, id_ok = 1, id_annuler = 2 };
  grille_choix(QWidget* parent, uint32_t couleur_grille, uint32_t couleur_fond, uint16_t mot_grille, int drapeaux);

  // On OK the grid colour, the grid word (magnetism step x 256 + display step),
  // the flags (1 display, 2 magnetism) and header byte 41 are written. 1 for OK.
  static int choisit(QWidget* parent, uint32_t& couleur_grille, uint32_t couleur_fond, uint16_t& mot_grille,
                     int& drapeaux);

  uint32_t couleur() const { return couleur_; }
  uint16_t mot() const;
  int drapeaux() const;
  int limite_ecran() const;
  QWidget* controle(int id) const;

 private:
  uint32_t couleur_, fond_;
  int pas_ = 5, pas_magnetisme_ = 5;
  bool affichage_ = false, magnetisme_ = false;
  QLineEdit *champ_pas_, *champ_magnetisme_;
  QComboBox* limites_;
  zone_dessin* zone_;
};
