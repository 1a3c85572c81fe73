#pragma once
// The scenario window (view 203): turns NAME.SVA into its text form, lets the
// user edit it in the text editor and turns it back (Edit), or loads a text file
// as the scenario (Load). Busy while either runs; it cannot close then.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QMenuBar;
class dor32_win;
namespace platform {
class Menu;
}

enum commande_scenario : int { CM_SCENARIO_AIDE = 2010, CM_SCENARIO_EDITER = 2011, CM_SCENARIO_FERMER = 2012,
                               CM_SCENARIO_CHARGER = 2013 };

class scenario : public QWidget {
 public:
  explicit scenario(dor32_win* parent);
  ~scenario() override;

  void EvCommand(int id);
  // True for the commands the window answers (the others are greyed).
  bool EvCommandEnable(int id);
  bool CanClose();
  // The window in front (shown, or shown again from another view): its status
  // texts, its navigator item and the focus.
  void montre_devant();
  bool occupe() const { return occupe_; }
  // The line Load writes after a success ("Scenario %s loaded"), empty before.
  const QString& ligne_chargee() const { return ligne_chargee_; }

  // NAME.SVA and NAME.TXT of the open project.
  static std::string chemin_scenario();
  static std::string chemin_texte();

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void closeEvent(QCloseEvent*) override;

 private:
  // The action of command `id`, empty when the window has none.
  std::function<void()> commande(int id);
  void edite_scenario();
  void charge_scenario();
  // The text editor on `chemin`, the window kept alive until it ends.
  bool edite_texte(const QString& chemin);
  void active();

  dor32_win* principale_;
  QMenuBar* barre_ = nullptr;
  std::unique_ptr<platform::Menu> menu_;
  bool occupe_ = false;
  QString ligne_chargee_;
};

// Registers the window with the view dispatcher.
void enregistre_scenario();
