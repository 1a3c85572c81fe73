#pragma once
// "Application Configuration" (dialog 998): the application settings of the
// project header. While the application runs only "Supervisor" stays live.
#include "shell/fenetres/dialogue_reglages.h"

#include "shell/configuration/reglages_application.h"

class QAbstractButton;
class QLineEdit;
class QListWidget;

class cnf_app : public dialogue_reglages {
 public:
  enum : int {
    id_aide = 995, id_premiere_radio = 999, nombre_radios = 13,
    id_langue_creation = 1012, id_langue_run = 1013, id_editeur = 1014, id_dat2prj = 1015, id_sauvegarde = 1016,
    id_periode = 1019, id_priorite = 1021, id_protection = 1022, id_partage = 1023, id_esclave = 1024,
    id_synchro = 1027, id_superviseur = 1028, id_ok = 1, id_annuler = 2,
  };
  explicit cnf_app(QWidget* parent);

  // The control of a resource id (object name), nullptr when there is none.
  QWidget* controle(int id) const;

 protected:
  // Stays open when a numeric field fails its check.
  bool conclut(int r) override;

 private:
  void montre(const reglages_application& r);
  reglages_application lit_controles() const;

  QAbstractButton* radios_[nombre_radios];
  QAbstractButton *dat2prj_, *superviseur_, *protection_, *partage_, *esclave_, *synchro_;
  QListWidget *langue_creation_, *langue_run_;
  QLineEdit *editeur_, *priorite_, *periode_, *sauvegarde_;
  verrou_sauve verrou_;
};

// The dialog opened by the navigator's Configuration item.
void enregistre_cnf_app();
