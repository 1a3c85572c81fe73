#pragma once
// The function page window: one page of the tree of function-block pages at a
// time, the editor of the blocks while the application is stopped and their
// live view while it runs. At most one exists; the view dispatcher creates it
// for view 701.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/fonctions/edition_fonctions.h"
#include "editors/fonctions/fenetres/service_run_fonctions.h"
#include "platform/qt/menus.h"
#include "shell/liaisons/liaison.h"

class QMenuBar;
class surface_fonction;
class page_fonction;

// Command ids of the window, its menus and its pop-up menu.
enum commande_fonction : int {
  CM_FCT_VISUDYN = 690, CM_FCT_AIDE = 700, CM_FCT_COLLER = 701, CM_FCT_COPIER = 702, CM_FCT_COUPER = 703,
  CM_FCT_CREER = 704, CM_FCT_PERIODE = 706, CM_FCT_IMPRIMER = 707, CM_FCT_FERMER = 708, CM_FCT_SATURATION = 710,
  CM_FCT_ZOOM_AVANT = 711, CM_FCT_ZOOM_ARRIERE = 713, CM_FCT_FERMER_2 = 506,
  CM_FCT_POP_COUPER = 20000, CM_FCT_POP_COPIER = 20001, CM_FCT_POP_COLLER = 20002, CM_FCT_POP_CREER = 20003,
  CM_FCT_POP_ZOOM_AVANT = 20004, CM_FCT_POP_ZOOM_ARRIERE = 20005,
};

// The dialogs and tools of other windows the function page calls, and the hooks
// tests answer; a link not installed takes the default named beside it.
struct liaisons_page_fonction_t {
  static constexpr const char* table = "liaisons_page_fonction";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GUI thread: the block chooser on a zeroed record: true when a type was
  // chosen. Without it, a list of the catalogue.
  liaison<bool(QWidget* parent, bloc_fonction& bloc)> fonction_choix{table, "fonction_choix", fil::graphique,
                                                                    besoin::requise};
  // GUI thread: the properties dialog on the work record: true on OK. Without
  // it, the block keeps what it has.
  liaison<bool(QWidget* parent, bloc_fonction& bloc)> renseigne_fct{table, "renseigne_fct", fil::graphique,
                                                                   besoin::requise};
  // GUI thread: the Bode tool on block `bloc` (links resolved).
  liaison<void(page_fonction& page, int bloc)> bode_trace{table, "bode_trace", fil::graphique, besoin::requise};
  // GUI thread: printing of the page, of the diagram or of the curve.
  liaison<void(page_fonction& page)> imprime_fonctions{table, "imprime_fonctions", fil::graphique, besoin::requise};
  // GUI thread: the entry dialog (caption, 8-bit text in and out, length): true
  // on OK. Without it, saisie_txt (tests answer in its place).
  liaison<bool(QWidget* parent, const QString& titre, std::string& texte, int longueur)> saisie_texte{
      table, "saisie_texte", fil::graphique, besoin::facultative};
  // GUI thread: the pop-up menu of the right button: the id chosen, 0 for none.
  // Without it, a menu at the pointer (tests answer in its place).
  liaison<int(const std::vector<std::pair<int, QString>>& articles)> menu_contextuel{table, "menu_contextuel",
                                                                                     fil::graphique,
                                                                                     besoin::facultative};
};
liaisons_page_fonction_t& liaisons_page_fonction();

// The title of the window's menus and texts in the translations.
constexpr const char* contexte_page_fonction = "page_fonction";

class page_fonction : public QWidget {
 public:
  // `verrou` is the instance's drawing lock: both threads draw the page under it.
  page_fonction(QWidget* parent, std::recursive_timed_mutex* verrou);
  ~page_fonction() override;

  void SetupWindow();
  void EvCommand(int id);
  // True for the commands the window answers (the others are greyed).
  bool EvCommandEnable(int id);
  bool CanClose();
  void CloseWindow();
  // What closing keeps, the page left open (a save, an end the program does not
  // choose): a gesture under way is left (a move's blocks go back where they
  // were) and, except between Run and Stop, the table takes its execution order.
  // Nothing is asked; the page is drawn again once the event loop runs.
  void garde_edition();
  // The page's paint: while editing the page is drawn again; while running the
  // run thread is asked to (when the function page is in front).
  void Paint();
  // The dispatcher shows the window (view 701).
  void montre();
  // The client area's size is taken again (after a resize, or once the Bode sweep,
  // which keeps the diagram's place while it draws, has ended) and the page painted.
  void expose();
  // A Curve block's curve is shown while running.
  bool courbe_montree() const { return edition_.glisse; }

  // Mouse and keys, in client coordinates; what Qt's events call.
  void presse(int x, int y);
  void deplace(int x, int y);
  void relache(int x, int y);
  void double_clic(int x, int y, bool shift);
  void clic_droit(int x, int y);
  // True when the key was used.
  bool touche(int touche_qt, bool ctrl, bool shift);

  edition_fonctions& edition() { return edition_; }
  rendu_fonctions& rendu() { return *rendu_; }
  std::shared_ptr<rendu_fonctions> rendu_partage() const { return rendu_; }
  QWidget* surface() const;
  platform::Menu* menu() const { return menu_.get(); }
  bool installee() const { return installee_; }
  // The 640 x 350 image of the Bode diagram (mode 2).
  QImage diagramme;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // The action of command `id`, empty when the window has none.
  std::function<void()> commande(int id);
  friend class surface_fonction;
  void installe();
  void active();
  dialogues_fonctions dialogues();
  void apres_redessin(const chemin_fonctions& chemin);
  void selectionne_sous_souris(int x, int y);
  void dessine_bande();
  void dessine_grille_selection(const selection_cellules& s);
  int couleur_sous(int x, int y);
  void survol(int x, int y);
  void copie();
  void colle();
  void signale_limite();
  void coupe();
  void cree();
  void run_presse(int x, int y);
  void run_double_clic(int x, int y);
  void run_clic_droit();
  void enregistre_zoom(uint8_t classe, int index);
  void visudyn();

  edition_fonctions edition_;
  std::shared_ptr<rendu_fonctions> rendu_;
  QMenuBar* barre_ = nullptr;
  surface_fonction* surface_ = nullptr;
  std::unique_ptr<platform::Menu> menu_;
  bool installee_ = false;
  bool fermee_ = false;
  bool surbrillance_ = false;
  bool limite_signalee_ = false;
};

// The function page the main window shows, if any (GUI thread).
page_fonction* page_fonction_ouverte();
