#pragma once
// The main frame: caption, menu bar, the main window and the status bar below it.
// It follows the monitor it lies on and, while the application is locked, cannot
// be moved, sized or closed.
#include <QMainWindow>

class dor32_win;
class mabarre;
namespace platform { class Menu; }

class dor32_wp : public QMainWindow {
 public:
  dor32_wp(const QString& titre, dor32_win* client);

  void insere_barre(mabarre* barre);
  void affiche_menu(platform::Menu* menu);
  // WM_INITMENUPOPUP: fills the Window and dictionary pop-ups before they open.
  void init_menu_popup(platform::Menu& menu, int popup_id);
  // Frame on the work area of monitor i, maximised.
  void place_sur_ecran(int i);
  // The position and size the frame keeps (and goes back to while locked).
  const QRect& geometrie_stockee() const { return geometrie_; }
  void stocke_geometrie(const QRect& r) { geometrie_ = r; }

 protected:
  void moveEvent(QMoveEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent*) override;

 private:
  void suit_ecran();
  void retour_si_verrou();

  QWidget* zone_ = nullptr;
  QRect geometrie_;
};
