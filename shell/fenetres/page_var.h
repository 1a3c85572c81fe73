#pragma once
// The variables page (dialog 1400): 16 rows of the 32 variables of one kind, their
// symbols, initial values, current values and force boxes. A view of the main
// window, or a modal picker for the operand fields.
#include <QDialog>
#include <QTabBar>
#include <atomic>
#include <cstdint>

#include "shell/page_var/etat_page_var.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QScrollBar;
class QLabel;
class myedt;
class page_var;

// The tab strip of the kinds: it hands every key to the page.
class MyTabControl : public QTabBar {
 public:
  MyTabControl(page_var* page);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  page_var* page_;
};

class page_var : public QDialog {
 public:
  enum : int {
    id_onglets = 1401, id_defilement = 1402, id_prefixe = 1405, id_aide = 1409, id_etiquette = 1410,
    id_forcage = 1430, id_cellule = 1450, id_formats = 1500, id_coller = 1520, id_copier = 1521,
    id_couper = 1522, id_inserer = 1523, id_supprimer = 1524, id_chercher = 1525, id_suivant = 1526,
    id_imprimer = 1527, id_incrementer = 1528
  };

  // `modal`: the picker of an operand field; otherwise a view of the main window.
  page_var(QWidget* parent, int genre, bool modal);
  ~page_var() override;

  void reinit_page_var(int genre);
  void rafraichit_page_var();
  void affiche_lignes_var(bool complet);
  bool valide_cellule_var();
  void clavier_page_var(int touche_virtuelle, Qt::KeyboardModifiers m = Qt::NoModifier);
  void cherche_variable(int commande);
  // The row shown first (as far as the scroll allows) and selected alone: a
  // search hit, or the row a picker opens on.
  void montre_ligne(int ligne);
  void ferme_page_var();
  void EvCommand(int id, Qt::KeyboardModifiers m = Qt::NoModifier);
  bool CanClose();
  // A double click on a row label: the picker's choice.
  void double_clic_ligne(int i);
  // The page comes to the front.
  void active();

  // The focus reaching or leaving cell c (0..47).
  void cellule_gagne_focus(int c);
  void cellule_perd_focus(int c);

  const etat_page_var& etat() const { return etat_; }
  etat_page_var& etat() { return etat_; }
  myedt* cellule(int c) const { return cellules_[c]; }
  QPushButton* etiquette(int i) const { return etiquettes_[i]; }
  QCheckBox* forcage(int i) const { return forcages_[i]; }
  QListWidget* formats() const { return formats_; }
  QTabBar* onglets() const { return onglets_; }
  QScrollBar* defilement() const { return defilement_; }
  QPushButton* bouton(int id) const;

  void done(int r) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void cree_controles();
  void deplace(int pas, Qt::KeyboardModifiers m);
  void onglet_change(int genre);
  void defile(int premiere);
  void clic_ligne(int i, Qt::KeyboardModifiers m);
  void coche(int i);
  void format_choisi(int format);
  void montre_format(int ligne);
  void copie();
  void colle();
  void coupe();
  void incremente();
  void couleurs_ligne(int i, bool selectionnee);
  void focus_cellule(int c, bool tout_selectionner);

  etat_page_var etat_;
  bool modal_;
  bool ferme_ = false;
  // A refused commit brings the focus back to its cell once the focus change ends.
  bool retour_focus_ = false;
  MyTabControl* onglets_;
  QScrollBar* defilement_;
  QPushButton* etiquettes_[lignes_visibles];
  myedt* cellules_[nombre_cellules];
  QCheckBox* forcages_[lignes_visibles];
  QListWidget* formats_;
  QPushButton* boutons_[9];
  QPushButton* aide_;
  QPushButton* prefixe_;
};

// The open variables page of the main window, if any.
page_var* page_var_ouverte();
// Read by the run thread: the kind the page shows, -1 while none exists.
extern std::atomic<int32_t> genre_page_var_montre;
