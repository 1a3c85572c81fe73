#pragma once
// "Object Properties" (dialog 1200): one synoptic object's corners and size, its
// label, its five variables and animation colours with what each means for the
// type, its colours, styles and font, and the Animation, Force and Dev. Only
// flags. It works on the caller's copy of the record; OK checks the variables
// and works out the object's sub-kind. Result 1 when accepted, 2 when cancelled.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "enregistrements/objet_graphique.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class myedt;
class myedtW;

class renseigne_obj : public QDialog {
 public:
  enum : int {
    id_dialogue = 1200, id_libelle = 1205, id_animation = 1206, id_force = 1207, id_developpeur = 1208,
    id_variable = 1210,         // 1210..1214 the operand fields
    id_legende_variable = 1215, // 1215..1219
    id_legende_couleur = 1220,  // 1220..1224
    id_sens_libelle = 1230,
    id_p1x = 1240, id_p1y = 1241, id_p2x = 1242, id_p2y = 1243, id_taille_x = 1244, id_taille_y = 1245,
    id_couleurs_objet = 1197, id_style = 1198, id_police = 1199, id_couleurs_animation = 1246,
    id_ok = 1, id_annuler = 2,
  };

  // The choosers it opens; each defaults to the program's dialog, tests answer in their place.
  struct services {
    // The variables page as a chooser on an operand: the chosen symbol, or "" when none.
    std::function<std::string(QWidget*, const operande&)> choix_variable;
    // Colours: A (and B in the two-colour form) in and out, the change flags out; 1 for OK.
    std::function<int(QWidget*, uint32_t& a, uint32_t& b, bool deux, uint32_t& changements)> choix_couleur;
    std::function<int(QWidget*, uint32_t page, uint32_t trait, uint32_t fond, int16_t& epaisseur, int16_t& style_trait,
                      int16_t& style_fond, uint32_t& changements)>
        choix_style;
    std::function<int(QWidget*, uint16_t& mot, uint16_t& masque)> choix_police;
  };
  static services services_programme();

  // `objet`: the caller's working record, changed in place; `page` and `indice`
  // name it in the caption; `couleur_page` is the page's background for the styles.
  renseigne_obj(QWidget* parent, objet_graphique* objet, int page, int indice, uint32_t couleur_page,
                services s = services_programme());

  int Execute();
  void done(int r) override;

  QWidget* controle(int id) const;
  myedt* champ_variable(int k) const { return variables_[static_cast<size_t>(k)]; }
  myedtW* champ_libelle() const { return libelle_; }
  QLabel* legende_variable(int k) const { return legendes_variables_[static_cast<size_t>(k)]; }
  QLabel* legende_couleur(int k) const { return legendes_couleurs_[static_cast<size_t>(k)]; }

  // The key handler the operand fields hand their navigation keys to.
  void clavier(int touche_virtuelle);
  // What a click on a label or a button does.
  void clic_legende_variable(int k);
  void clic_legende_couleur(int k);
  void clic_bouton(int id);
  void clic_case(int id);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void construit();
  void SetupWindow();
  // OK: false keeps the dialog open.
  bool CloseWindow_ok();
  bool lit_variable(int k);
  void perd_focus_coin(int id);
  void colore_variable(int k);
  void colore_couleur(int k);
  QLineEdit* champ_coin(int id) const;
  void cree_libelle();

  objet_graphique* objet_;
  int page_, indice_;
  uint32_t couleur_page_;
  services services_;
  std::array<myedt*, 5> variables_{};
  std::array<QLabel*, 5> legendes_variables_{};
  std::array<QLabel*, 5> legendes_couleurs_{};
  std::array<bool, 5> du_choix_{};  // filled from the variables page
  myedtW* libelle_ = nullptr;
  QLabel* sens_libelle_ = nullptr;
  std::array<QCheckBox*, 3> cases_{};
  friend void renseigne_obj_variable_renommee(int genre, int indice);
  bool premiere_peinture_ = true;
  bool ferme_ = false;
};

// The variables page renamed variable (genre, indice): the operand fields of an
// open properties dialog that name it show the new symbol.
void renseigne_obj_variable_renommee(int genre, int indice);
