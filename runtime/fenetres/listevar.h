#pragma once
// "Monitored variable (100 max)" (dialog 1550): the project's monitored variables,
// which the recorder turns into the channels of the day files at the next Run, and
// for those that have a channel in the chart's day its visibility, colour and
// scale. Close writes the list back into the project; Escape and the close box
// leave it as it was (the channel changes stay in the chart and its settings).
#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;
class horodateur;
class bandes_listevar;

class listevar : public QDialog {
 public:
  enum : int { id_fermer = 1, id_ajoute = 1551, id_retire = 1552, id_liste = 1553, id_voir = 1554,
               id_couleur = 1555, id_echelle = 1556, id_bandes = 1557 };
  static constexpr int nombre_max = 100;

  listevar(horodateur& chart, QWidget* parent);

  void liste_ajoute();
  void liste_retire();
  // View (id_voir), Color (id_couleur) or Scale (id_echelle) of the selected variable's channel.
  void liste_modifie(int commande);
  // Close: the list goes back into the project.
  void ferme();

  QListWidget* liste() const { return liste_; }
  QStringList textes() const;

 private:
  friend class bandes_listevar;
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  // The first channel of the chart's day with that symbol, -1 without one.
  int voie_de(const std::string& symbole) const;
  void remet_voie(int voie);
  void apres_changement();
  void ajoute_article(const QString& texte, int donnee);

  horodateur& chart_;
  QListWidget* liste_ = nullptr;
  bandes_listevar* bandes_ = nullptr;
  int dernier_type_ = 4, dernier_index_ = 0;
};
