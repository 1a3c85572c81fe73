#pragma once
// The GRAFCET page window: the editor of the 8 chart pages in the edit state,
// the live view of the shown page while running. At most one exists; the view
// dispatcher creates it for the views 601..608 and shows the other pages in it.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "editors/grafcet/bloc_grafcet.h"
#include "editors/grafcet/etapes_utilisees.h"
#include "editors/grafcet/fenetres/rendu_grafcet.h"
#include "editors/grafcet/geometrie_grafcet.h"
#include "editors/grafcet/outils_grafcet.h"
#include "editors/grafcet/selection_cases.h"
#include "editors/grafcet/fenetres/grf_rens.h"
#include "platform/qt/menus.h"
#include "shell/liaisons/liaison.h"

class QMenu;
class QMenuBar;
class surface_grafcet;

// What the window asks of other windows.
struct liaisons_page_graphe_t {
  static constexpr const char* table = "liaisons_page_graphe";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GUI thread: the text entry dialog 1050: title, 8-bit text in and out (at most
  // n - 1 characters); the text is read whichever button closed it. Without it,
  // the dialog (tests answer in its place).
  liaison<void(QWidget* parent, const QString& titre, char* texte, int n)> saisie_texte{table, "saisie_texte",
                                                                                      fil::graphique,
                                                                                      besoin::facultative};
  // GUI thread: printing of the current page (kind 500).
  liaison<void(class page_graphe& page)> impression{table, "impression", fil::graphique, besoin::requise};
};
liaisons_page_graphe_t& liaisons_page_graphe();

class page_graphe : public QWidget {
 public:
  // `verrou` is the instance's drawing lock.
  page_graphe(QWidget* parent, std::recursive_timed_mutex* verrou);
  ~page_graphe() override;

  void SetupWindow();
  bool CanClose();
  void CloseWindow() { close(); }
  void EvCommand(int id);
  // True for the commands the window answers (the others are greyed).
  bool EvCommandEnable(int id);
  // The dispatcher shows page 0..7 (view id - 601).
  void montre_page(int page);

  // Redraw: the whole page (with the white background) or the selection's
  // cells; the selection is then none.
  void grafcet_redessine(bool complet);
  // What the window does when it is exposed or invalidated.
  void peint();

  // The commands of the Parts other windows use.
  void copie_cellules();
  void coupe_cellules();
  void colle_cellules();
  void imprime_grafcet();
  void proprietes_cellule();
  void verifie_grafcet();
  void renumerote_etapes();
  void montre_faute();
  void choix_outil(int id);
  // A move that ends without its paste (Esc, a command, a failed paste): the cut
  // cells and their step numbers go back where they were.
  void remet_deplacement();
  // What closing keeps, the window left open (a save, an end the program does not
  // choose): a move being dragged puts its cells back where they were. Nothing is
  // asked; the page is drawn again once the event loop runs.
  void garde_edition();

  // Mouse and keys, in client coordinates; the widget's events call them.
  void presse_gauche(point_grafcet p);
  void deplace_souris(point_grafcet p);
  void relache_gauche(point_grafcet p);
  void double_clic(point_grafcet p);
  void presse_droite(point_grafcet p);
  // A virtual key; false when it goes to the default handling.
  bool touche(int vk, bool ctrl, bool shift);

  rendu_grafcet& rendu() { return *rendu_; }
  std::shared_ptr<rendu_grafcet> rendu_partage() const { return rendu_; }
  QWidget* surface() const;
  platform::Menu* menu() const { return menu_.get(); }
  QMenu* menu_contextuel() const { return contextuel_; }
  grf_rens* dialogue() const { return dialogue_; }
  const geometrie_grafcet& geometrie() const { return rendu_->geometrie; }
  int page() const { return rendu_->page_courante.load(); }

  // The state of the window.
  uint8_t drapeau_presse = 0;
  uint8_t drapeau_dialogue = 0;
  uint8_t drapeau_deplacement = 0;
  uint8_t drapeau_bloc = 0;
  point_grafcet elastique[2];  // press point and opposite corner
  point_grafcet dernier_point;
  point_grafcet point_souris;  // where a dragged block was last moved from
  selection_cases selection;
  int32_t outil = OUTIL_SELECTION;
  selection_cases bloc_copie;
  clic_cellule premier_clic;
  bloc_grafcet tampon;
  etapes_utilisees etapes;
  // The page and its step numbers before a move's cut: a refused landing puts them back.
  bloc_grafcet avant_deplacement;
  etapes_utilisees etapes_avant_deplacement;
  // The cell where Check stopped on a page not shown, outlined when it is shown.
  position_case faute_a_montrer;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The action of command `id`, empty when the window has none.
  std::function<void()> commande(int id);
  // The action of a key in the edit state, empty when the key goes on.
  std::function<void()> action_touche(int vk, bool ctrl, bool shift);
  friend class surface_grafcet;
  void marque_outil();
  void curseur_cellule(point_grafcet p);
  void trace_elastique();
  void trace_grille_selection(const selection_cases& s);
  void clic(point_grafcet p);
  void applique_outil(const selection_cases& s);
  void place_geometrie();
  void active();
  void montre_contextuel(point_grafcet p);
  // The paste of colle_cellules; false when nothing was pasted.
  bool colle_bloc();
  // The cells of a move being dragged back on their page, undrawn; false when no move was.
  bool remet_cellules();
  // The numbers offset or origin asked in the text entry; 0 for a non-number.
  int32_t demande_nombre(const char* titre);
  bool edition() const;

  std::shared_ptr<rendu_grafcet> rendu_;
  QMenuBar* barre_ = nullptr;
  surface_grafcet* surface_ = nullptr;
  std::unique_ptr<platform::Menu> menu_;
  QMenu* contextuel_ = nullptr;
  QPointer<grf_rens> dialogue_;
  bool fermee_ = false;
  bool installee_ = false;
};

// The GRAFCET window the main window shows, if any (GUI thread).
page_graphe* page_graphe_ouverte();
