#pragma once
// "Configuration Echanges" (dialog 1099): the exchange settings of the project.
// It edits a copy of the section and of the address choice and stores them on
// OK only; Cancel leaves the project as it was.
#include <map>

#include "shell/configuration/formulaire_echanges.h"
#include "shell/fenetres/dialogue_reglages.h"

class QLabel;

class cnf_exch : public dialogue_reglages {
 public:
  enum : int { id_ok = 1, id_annuler = 2 };
  explicit cnf_exch(QWidget* parent);

  // The control of a resource id (object name), nullptr when there is none.
  QWidget* controle(int id) const;
  const formulaire_echanges& formulaire() const { return forme_; }

 protected:
  // Stays open when a field fails its check.
  bool conclut(int r) override;

 private:
  void synchronise();
  void colore_symboles();

  formulaire_echanges forme_;
  std::map<int, QWidget*> controles_;
  bool synchronisation_ = false;
};

// The dialog opened by the navigator's Exchanges item.
void enregistre_cnf_exch();
