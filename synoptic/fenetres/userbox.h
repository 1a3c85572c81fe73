#pragma once
// A faceplate (dialog 6097): the operator panel of a CUSTOM object, built from
// the description file its label names. Its controls show the object's five
// operands and write them through the run's command ring. Esc does not close
// it; its caption's close box does.
#include <QDialog>
#include <QFont>
#include <memory>
#include <string>
#include <vector>

#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/boites_dialogue/description_userbox.h"
#include "synoptic/boites_dialogue/mise_en_page_userbox.h"
#include "synoptic/boites_dialogue/valeurs_userbox.h"

class QFrame;
class QLabel;
class puits_commandes;
struct table_boites;

class userbox : public QDialog {
 public:
  enum : int { id_dialogue = 6097, id_cadre = 6098, id_sonde = 6099, id_premier_controle = 6100 };
  // Bits of a refresh.
  enum : int { rafraichit_tout = 1, rafraichit_controles = 2, lit_valeurs = 4 };

  // Reads the description and builds the controls (not shown yet). `entree` is
  // the faceplate's entry in the page window's table, cleared when it closes;
  // `dossier` the project folder; writes go into `puits`.
  userbox(QWidget* parent, const objet_ima_dyn& objet, std::shared_ptr<table_boites> table, int entree,
          const std::string& dossier, puits_commandes& puits);
  ~userbox() override;

  // Caption, placement, frame and focus.
  void SetupWindow(const cadre_placement& placement);
  void rafraichit_userbox(int drapeaux);
  // IDCANCEL from the close box or from a close request: the entry is cleared and the window goes.
  void CloseWindow(int r = 2);
  // Command 1 (Enter) writes back every edit; a control's notification: 0 a click, 1 a list's selection change.
  void EvCommand(int id, int notification = 0);

  const description_userbox& description() const { return description_; }
  const controle_prepare& controle(int i) const { return controles_[static_cast<size_t>(i)]; }
  int nombre_controles() const { return static_cast<int>(controles_.size()); }
  // The control object built for control i (null for a kind without one).
  QWidget* objet_controle(int i) const { return objets_[static_cast<size_t>(i)]; }
  uint32_t couleur_fond() const { return couleurs_.fond; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void closeEvent(QCloseEvent*) override;
  void reject() override;

 private:
  void construit_controle(int i);
  void applique(int i, bool complet);
  void dessine_echelle(QPainter& p, const controle_prepare& c);
  void poste(const std::vector<struct ecriture_userbox>& ecritures);
  QFont police_controle(const controle_userbox& c) const;

  objet_ima_dyn objet_;
  bool entree_a_moi() const;
  std::shared_ptr<table_boites> table_;
  int entree_;
  std::string dossier_;
  puits_commandes& puits_;
  description_userbox description_;
  std::vector<controle_prepare> controles_;
  std::vector<QWidget*> objets_;
  std::vector<QWidget*> axes_;  // the scales' axes
  operandes_userbox operandes_;
  couleurs_userbox couleurs_;
  QFrame* cadre_ = nullptr;
  QLabel* sonde_ = nullptr;
  QFont police_dialogue_;
  bool complet_en_attente_ = false;
  bool ferme_ = false;
};
