#pragma once
// The one-line operand field: typed letters in upper case, a typed space as "_",
// modifier prefixes typed with Shift and a letter, a modified mark set by typing
// and a focused mark its owner keeps, navigation keys handed to its owner, and
// the recent symbols, the variables page and the prefixes on its right-click
// menu. Several rules depend on the field's id (the dialog's control number).
#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <vector>

class myedt : public QLineEdit {
 public:
  // Ids with rules of their own.
  enum : int {
    id_premiere_cellule = 1450, id_derniere_cellule = 1497,      // variables page cells
    id_premiere_courante = 1482,                                   // its current values
    id_commentaire = 1601, id_label = 1602,                        // instruction dialogs
    id_premier_echange = 1120, id_dernier_echange_menu = 1134,     // exchange settings
  };
  // Commands of the right-click menu.
  enum : int {
    cm_recent = 21000, cm_base = 21010, cm_non = 21011, cm_front_montant = 21012, cm_front_descendant = 21013,
    cm_force = 21014, cm_set = 21015, cm_reset = 21016, cm_deforce = 21017, cm_appel = 21018, cm_saut = 21019,
    cm_copie = 21020,
  };

  myedt(QWidget* parent, int id, int limite);

  int id() const { return id_; }
  // Set by typing, cleared by the owner when it has taken the text.
  uint8_t modifie = 0;
  // Set and cleared by the owner while the field has the focus; the right-click
  // menu opens only while it is set.
  uint8_t focus = 0;

  // What the owner does with the keys and events it is handed.
  std::function<void(int touche_virtuelle, Qt::KeyboardModifiers m)> clavier_proprietaire;
  // Enter (1) and Esc (2); without it they go to the dialog.
  std::function<void(int commande)> commande_proprietaire;
  // Ctrl+F, F3; without it they search the open variables page.
  std::function<void(bool suivant)> recherche;
  // Without it the field keeps its focused mark itself.
  std::function<void(myedt*, bool gagne)> focus_change;

  // The items of the right-click menu in order; a separator has command 0.
  struct item_menu {
    QString texte;
    int commande;
  };
  std::vector<item_menu> items_menu() const;
  void commande_menu(int commande);

  // The rules by id.
  bool prefixes_tapes() const;
  bool menu_permis() const;
  bool navigation_transmise() const;
  bool avec_base() const;
  bool avec_prefixes() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void tape(const QString& texte, Qt::KeyboardModifiers m);
  void cherche(bool suivant);
  // "/#", "P#"... in front of the text, in place of a prefix already there; "C"
  // and "J" make the text a call or a jump.
  void prefixe(char lettre, bool majuscules_appel);
  void base_de_donnees();
  int id_;
  bool installe_ = false;
};
