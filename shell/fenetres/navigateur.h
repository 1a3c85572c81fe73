#pragma once
// The navigator (control 500): the tree on the left of the main window. Each
// item carries its view id; choosing an item shows its view.
#include <QTreeWidget>

#include "shell/navigateur/arbre_navigateur.h"

class QMenu;
class dor32_win;

class navigateur : public QTreeWidget {
 public:
  enum : int { id_controle = 500, commande_ajouter = 9000 };

  // The shown items of `noeuds`, each under the last shown item one level up.
  navigateur(dor32_win& fenetre, const liste_navigateur& noeuds);
  ~navigateur() override;

  static int32_t id_de(const QTreeWidgetItem* item);
  // The item with that id anywhere in the tree; nullptr when it is not shown.
  QTreeWidgetItem* item_de(int32_t id) const;
  // The id of a group's first shown child, 0 when it has none.
  int32_t premier_enfant(int32_t groupe) const;
  // The pop-up of the group items, with its single "Add".
  QMenu* menu_ajout() const { return menu_ajout_; }
  // The pop-up of the page, program and GRAFCET page items, with "Rename".
  QMenu* menu_renomme() const { return menu_renomme_; }
  // "Add" (9000) on the remembered group item.
  void ajoute_page();
  // Label editing of an item, when the rules allow it.
  bool edite_libelle(QTreeWidgetItem* item);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void commitData(QWidget* editeur) override;

 private:
  void selection_changee(QTreeWidgetItem* courant);
  void memorise_selection();

  dor32_win& fenetre_;
  QMenu* menu_ajout_;
  QMenu* menu_renomme_;
  // The item whose label is being edited: the selection may move before the
  // edit is committed.
  int32_t id_edite_ = -1;
};
