#pragma once
// The text control of the literal editor (control 675) on a QTextEdit, and the
// literal compiler's text buffer. Positions count the characters of the text
// as its slot stores it, each line end (CR LF) being two characters, while the
// document holds one separator per line end: vers_stocke and vers_document are
// the one mapping between the two. The text holds at most 1,615 stored
// characters, Windows-1252 only.
#include <QTextEdit>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/litteral/tampon_texte.h"

class litteral;
class QMenu;

class myeditor : public QTextEdit, public tampon_texte {
 public:
  enum : int { id_controle = 675, limite_texte = 1615 };
  // The control's own commands (its pop-up menu, and the window's Edit menu).
  enum commande_editeur : int {
    CM_ED_COUPER = 20000, CM_ED_COPIER = 20001, CM_ED_COLLER = 20002, CM_ED_ANNULER = 20010,
    CM_ED_RECENT = 21000, CM_ED_BASE = 21010
  };

  explicit myeditor(litteral* proprietaire);
  ~myeditor() override;

  // The compiler's buffer.
  int nombre_lignes() const override;
  int debut_ligne(int ligne) const override;
  std::string texte_ligne(int ligne) const override;
  int longueur_texte() const override;
  void selection(int& debut, int& fin) const override;
  void selectionne(int debut, int fin) override;
  void remplace_selection(std::string_view texte, int couleur) override;
  void colore_selection(int couleur) override;
  void supprime_ligne(int ligne) override;
  int ligne_caret() const override;
  int premiere_ligne_visible() const override;
  void defile_vers(int premiere_ligne) override;
  void redessin(bool actif) override;
  bool modifie() const override;
  void modifie(bool m) override;
  int page() const override;
  jetons_litteral& jetons() override;

  int vers_stocke(int position_document) const;
  int vers_document(int position_stockee) const;
  // The whole text as the slot stores it (CR LF line ends).
  std::string texte_stocke() const;
  // The content replaced by a stored text in the default format.
  void charge_texte(std::string_view texte);
  // `insere_texte_couleur`: the selection replaced by the text in a palette
  // colour (-1 the default font and colour; the commentary colour is italic).
  void insere_texte_couleur(std::string_view texte, int couleur);
  // The character size (points from the preference) and the tab stops.
  void taille_caracteres(int points);
  void tabulations_editeur();
  // Caret line, line count and length; while editing, "Line=%d/%d (%d car)" in
  // the status bar.
  void position_editeur();
  int ligne_courante() const { return ligne_caret_; }
  int lignes() const { return nombre_lignes_; }
  int longueur() const { return longueur_; }

  void EvCommand(int id);
  // `ajout` more characters (in place of the selection) keep the text within its limit.
  bool tient(int ajout) const;
  // The pop-up of a right press in the edit state (built, not shown).
  std::unique_ptr<QMenu> menu_contextuel();

  // Cancel's source: the text as loaded, then the text the slot held before each store.
  std::string sauvegarde;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  QTextCharFormat format_couleur(int couleur) const;
  void copie();
  void colle();
  void coupe();
  void annule();
  void base_de_donnees();
  void insere_symbole(const std::string& symbole);
  bool touche_edition(QKeyEvent* e);

  litteral* proprietaire_;
  std::unique_ptr<jetons_litteral> jetons_;
  double points_ = 11.0;
  int ligne_caret_ = 0, nombre_lignes_ = 1, longueur_ = 0;
};

// Windows-1252 and the document's UTF-16, character for character.
QString texte_qt(std::string_view cp1252);
std::string texte_cp1252(const QString& texte);
