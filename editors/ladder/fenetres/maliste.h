#pragma once
// The instruction-list editor's list box (control 650): owner-drawn items of one
// height in columns, extended selection. Each item carries its line's kind, its
// label part and its text; keys, right clicks and the wheel go to the editor.
#include <QListWidget>
#include <functional>

class maliste : public QListWidget {
 public:
  enum : int { id_liste = 650 };
  enum role : int { ROLE_GENRE = Qt::UserRole, ROLE_LABEL, ROLE_TEXTE };

  explicit maliste(QWidget* owner);

  // The text height in pixels, and the column width the items take.
  int hauteur_texte = 15;
  void fixe_dimensions(int hauteur, int largeur_colonne);
  // Pixels from the item's left where an instruction's text starts.
  int retrait_texte = 55;

  // What the editor does with the list's events: true when it took the key.
  std::function<bool(QKeyEvent*)> clavier;
  // After every key the list saw (its own processing included).
  std::function<void()> apres_touche;
  std::function<void(bool droit, QPoint global)> clic;
  std::function<void(int touche_virtuelle)> roulette;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  QWidget* owner_;
};
