#pragma once
// The synoptic page window: one page of the application at a time, the editor
// of the page in the edit state and the live view while running. At most one
// exists; the view dispatcher creates it for the views 301..316 and shows
// other pages in the same window.
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

#include "platform/qt/menus.h"
#include "platform/qt/window_timers.h"
#include "synoptic/fenetres/rendu_page.h"

class QMenuBar;
class surface_page;

// Timers of the window: the 3D viewers' changes, the blink of a found object.
enum timer_page : int { timer_objets_3d = 1511, timer_clignotement = 5000 };

// The zoom kept while the window is closed and made again at Run.
extern std::atomic<int32_t> zoom_memorise;

// What the page window asks of other windows: liaisons_page_ima().

// Commands of the editing Parts (undo, clipboard, properties, search...) join
// the response table here.
using commande_page_ima = std::function<void(class page_ima&)>;
void enregistre_commande_page(int id, commande_page_ima commande);

class page_ima : public QWidget {
 public:
  // `verrou` is the instance's drawing lock (the page draws into its buffer under it).
  page_ima(QWidget* parent, std::recursive_timed_mutex* verrou);
  ~page_ima() override;

  void SetupWindow();
  bool CanClose();
  void CloseWindow();
  void EvCommand(int id);
  bool EvCommandEnable(int id);
  // Shows page 0..15 (view id - 301); reuses the window.
  void montre_page(int page);
  // The first page of a new window: the window is set up once it is shown at
  // its size, then shows the page.
  void demande_installation(int page);
  void timer(int id);
  // Private message 99999.
  void message_boite(int objet, int ouvre);
  void visudyn();

  // Set up once its client size was known.
  bool installee() const { return surfaces_faites_; }
  rendu_page& rendu() { return *rendu_; }
  std::shared_ptr<rendu_page> rendu_partage() const { return rendu_; }
  QWidget* surface() const;
  platform::Menu* menu() const { return menu_.get(); }
  platform::WindowTimers& timers() { return *timers_; }

  // Fields of the window that are not the drawing's.
  int32_t operation = 0;
  int32_t modificateur = 1;
  int32_t clignotements = 0;
  int32_t mode_groupe = 0, mode_groupe_prec = 0;
  int32_t numero_cherche = -1;
  QPointer<QWidget> saisie_en_cours, liste_en_cours;
  QPointer<QWidget> dialogue_ouvert, proprietes_ouvertes;
  bool bouton_gauche = false;
  bool colle_sans_variables = false;
  int32_t point_ancre[2] = {}, point_souris[2] = {}, point_droit[2] = {};
  rect_zone rect_glisse;  // the dotted box about the objects being dragged

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend class surface_page;
  void client_redimensionne(int largeur, int hauteur);
  void expose();
  void active();
  void cree_surfaces();
  void montre_numero_page(int page);
  void visite_objets_ouverture();
  void visite_objets_fermeture();
  void releve_objets_3d();
  void clignote();

  std::shared_ptr<rendu_page> rendu_;
  QMenuBar* barre_ = nullptr;
  surface_page* surface_ = nullptr;
  std::unique_ptr<platform::Menu> menu_;
  platform::WindowTimers* timers_ = nullptr;
  bool surfaces_faites_ = false;
  int page_a_installer_ = -1;
  bool fermee_ = false;
};
