#pragma once
// The instruction-list editor: one program slot shown as a list of its lines,
// edited in place in the project block. Lines are inserted, copied, cut and
// pasted (also with Increment and Next) and edited one by one in their dialog;
// closing resolves the jump labels of every list. While running it shows the
// list and, on demand, the live state of one line.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "editors/ladder/edition_liste.h"
#include "platform/qt/menus.h"

class QMenuBar;
class QDialog;
class maliste;
class lad_instr;

class liste_ladder : public QWidget {
 public:
  explicit liste_ladder(QWidget* parent);
  ~liste_ladder() override;

  // The view dispatcher shows slot `slot` (kept while a dialog is open).
  void montre(int slot);
  void SetupWindow();
  bool CanClose();
  void EvCommand(int id);
  // True for the commands the window answers (the others are greyed).
  bool EvCommandEnable(int id);

  // The list refilled from the slot (the run thread asks for it through the
  // list editor's redraw request while running).
  void affiche_ladder();
  int slot() const { return programme_; }
  int lignes_utilisees() const { return lignes_; }
  const std::vector<int>& selection() const { return selection_; }
  maliste* liste() const { return liste_; }
  platform::Menu* menu() const { return menu_.get(); }
  lad_instr* dialogue_ouvert() const { return dialogue_instruction_.data(); }
  QDialog* dialogue_commentaire() const { return dialogue_commentaire_.data(); }

  // Lines made the selection (indexes ascending), in the list box too.
  void selectionne(std::vector<int> lignes);

  // The commands.
  void insere_instructions(uint8_t code);
  void copie_instructions();
  void coupe_instructions();
  void colle_instructions();
  void colle_increment();
  void colle_suivant();
  void modifie_instruction();
  void cherche_liste(int commande);
  void imprime_ladder();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // The action of command `id`, empty when the window has none.
  std::function<void()> commande(int id);
  bool clavier(QKeyEvent* e);
  void clic(bool droit, QPoint global);
  void roulette(int touche_virtuelle);
  void menu_clic_droit(QPoint global);
  // What Paint does: a refill while editing, a redraw request while running.
  void invalide();
  void texte_position();
  void selection_lue();
  bool en_edition() const;
  // Puts `n` staged lines on the clipboard (CF_LADDER), closed by a line of code
  // 0 when `fermeture`.
  void presse_papier_ladder(int n, bool fermeture);
  void colle_lignes(const std::vector<ligne_programme>& lignes);
  void duplique(bool increment);

  int32_t programme_ = 0;
  int32_t lignes_ = 0;
  std::vector<int> selection_;
  tampon_ladder tampon_;
  QPointer<lad_instr> dialogue_instruction_;
  QPointer<QDialog> dialogue_commentaire_;
  maliste* liste_ = nullptr;
  QMenuBar* barre_ = nullptr;
  std::unique_ptr<platform::Menu> menu_;
  bool installee_ = false;
  bool fermee_ = false;
  bool remplissage_ = false;
};

// The editor that is open (GUI thread), if any.
liste_ladder* liste_ladder_ouverte();
