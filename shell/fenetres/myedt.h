#pragma once
// The one-line operand field: typed letters in upper case, a typed space as "_",
// a modified mark set by typing and a focused mark its owner keeps, navigation
// keys handed to its owner, and the recent symbols on its right-click menu.
#include <QLineEdit>
#include <cstdint>
#include <functional>

class myedt : public QLineEdit {
 public:
  myedt(QWidget* parent, int id, int limite);

  int id() const { return id_; }
  // Set by typing, cleared by the owner when it has taken the text.
  uint8_t modifie = 0;
  // Set and cleared by the owner while the field has the focus.
  uint8_t focus = 0;

  // What the owner does with the keys and events it is handed.
  std::function<void(int touche_virtuelle, Qt::KeyboardModifiers m)> clavier_proprietaire;
  std::function<void(int commande)> commande_proprietaire;  // 1 Enter, 2 Esc
  std::function<void(bool suivant)> recherche;               // Ctrl+F, F3
  std::function<void(myedt*, bool gagne)> focus_change;

  // The items of the right-click menu: text and command (21000 + i, 21020 Copy).
  struct item_menu {
    QString texte;
    int commande;
  };
  std::vector<item_menu> items_menu() const;
  void commande_menu(int commande);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void tape(const QString& texte);
  int id_;
};
