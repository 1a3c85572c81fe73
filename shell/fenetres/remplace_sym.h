#pragma once
// "Objects Import" (dialog 1899): where each piece of a library goes, and the
// names its variables take in the project: renamed with "<- Replace", mapped to
// a project variable by a double click, found by name or created on OK.
#include <QDialog>
#include <string>
#include <vector>

#include "shell/bibliotheque/import_bim.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

class remplace_sym : public QDialog {
 public:
  enum : int {
    id_remplacer = 1900, id_mot = 1901, id_par = 1902, id_liste = 1903, id_creation = 1915,
    id_graphiques = 1920, id_programme = 1921, id_grafcet = 1922, id_fonctions = 1923, id_ok = 1, id_annuler = 2
  };
  remplace_sym(QWidget* parent, bibliotheque& b, const std::string& chemin);

  // OK binds every symbol (and stays open on a refusal); Cancel changes nothing.
  void CloseWindow(int r);
  void reject() override;
  // The target chosen for each piece, after OK.
  const choix_import& choix() const { return choix_; }
  QWidget* controle(int id) const;
  // A double click on line i of the list: the variables page picks the project
  // variable the symbol maps to.
  void choisit_variable(int i);

 private:
  void remplace();
  void montre_liste();

  bibliotheque& bib_;
  std::string chemin_;
  std::vector<std::string> textes_;
  std::vector<bool> etapes_;
  choix_import choix_;
  QListWidget* liste_;
  QLineEdit *mot_, *par_;
  QCheckBox* creation_;
  QComboBox* cibles_[nombre_pieces];
  std::vector<int> codes_fonctions_;
  bool ferme_ = false;
};
