#pragma once
// The main window: client of the frame, owner of the four menus, the status bar
// and the view windows placed right of the navigator.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt/menus.h"
#include "platform/qt/window_timers.h"
#include "shell/navigateur/arbre_navigateur.h"
#include "shell/navigateur/historique_vues.h"
#include "shell/projet/etat_run.h"

class mabarre;
class navigateur;
struct operande;

enum menu_principal : int { MENU_INI = 0, MENU_STP = 1, MENU_RUN = 2, MENU_RUN_FORM = 3 };

// Indexes of the views and of their open flags.
enum vue_fenetre : int {
  vue_synoptique, vue_variables, vue_liste, vue_grafcet, vue_fonctions, vue_chrono, vue_scenario,
  vue_litteral, nombre_vues
};

struct options_demarrage {
  // The About box shown (modally) during the setup; tests turn it off, and so
  // does the environment variable DOR32_SANS_A_PROPOS=1.
  bool a_propos = true;
};

class dor32_win : public QWidget {
 public:
  explicit dor32_win(options_demarrage options = {});
  ~dor32_win() override;

  void SetupWindow();
  bool CanClose();
  // The user's session ends (a logout, a shutdown, the desktop's save request):
  // the run stops, the project is saved and closed as Stop and Close do, and the
  // program ends.
  void fin_de_session();
  void EvCommand(int id);
  // True for the commands the window answers (the others are greyed).
  bool EvCommandEnable(int id);
  // The action of command `id`, empty when the window has none.
  std::function<void()> commande(int id);
  void timer_principal(int id);

  void place_vues();
  void titre_fenetre();
  void ouvre_doc_pdf(int page);
  void affiche_menu(menu_principal m);
  platform::Menu* menu(menu_principal m) const { return menus_[m].get(); }
  menu_principal menu_affiche() const { return menu_affiche_; }
  platform::WindowTimers& timers() { return *timers_; }
  mabarre* barre() const { return barre_; }

  // The view area in screen coordinates (dialogs open at its top-left corner).
  QRect rect_vues_ecran() const;
  int largeur_vues() const { return rect_vues_.width(); }
  void zero_taille_vues() { rect_vues_ = QRect(); }

  int32_t largeur_client = 0, hauteur_client = 0;
  int32_t premieres_lignes[7] = {};
  uint8_t copie_verrou = 0;
  QPointer<::navigateur> navigateur;
  // The id of the tree item last selected or acted on.
  std::optional<int32_t> noeud_courant;
  QPointer<QWidget> listes[3];
  QPointer<QWidget> vues[nombre_vues];
  int32_t vue_avant_run = 0;
  int32_t vue_courante = 0;
  int32_t vues_ouvertes[nombre_vues] = {};
  int32_t listes_ouvertes[3] = {};
  ::historique_vues historique_vues;

  // Navigator and view dispatcher.
  // Builds (or rebuilds) the tree of the open project and reads the preferences;
  // the project open sequence calls it once the project is read.
  void construit_navigateur();
  // Close: the tree goes and nothing is selected any more.
  void detruit_navigateur();
  bool navigateur_construit = false;
  // The items of the tree, the Preferences subtree being the preferences' schema.
  liste_navigateur arbre;
  void selectionne_noeud(int32_t base, int32_t index);
  void empile_vue(int genre, int32_t id);
  void ferme_vue(int genre);
  void affiche_vue(int32_t id);
  // A report shows each page it prints through the dispatcher's steps (synoptic
  // pages, programs, GRAFCET pages, the function page); the view window shown,
  // null when none was (an empty program is skipped).
  QWidget* montre_vue_rapport(int32_t id);
  // The variables page run modally on the operand's kind; `ligne` 0..31 is shown
  // and selected, -1 reopens the kind where it was left.
  void ouvre_page_var(QWidget* parent, const operande& o, int ligne = -1);
  bool preferences_ini(bool lecture);

  // Run control keeps the navigator out of view while running.
  bool navigateur_hors_vue_run = false;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  // The steps of the session's end, until every dialog has closed and returned,
  // the run has ended and the project has closed; past the bound, what is left
  // is saved and the program ends at once.
  void etape_fin_session();
  [[noreturn]] void fin_session_forcee();
  static constexpr std::chrono::seconds attente_fin_session{10};
  // SetupWindow has ended; fin_demandee_: a session end is under way (one asked
  // before the set-up waits for it); arret_fin_session_: it has asked the run to stop.
  bool prete_ = false, fin_demandee_ = false, arret_fin_session_ = false;
  // The view dispatcher's steps.
  void dispatche_vue(int32_t id, etat_run etat);
  void montre_vue(int genre, int32_t id, bool nouveau);
  // False when the program slot was not shown (an empty one whose chooser was cancelled).
  bool affiche_programme(int32_t id);
  void dialogue_configuration(int32_t id);
  void rapport();
  void edite_journal();
  void edite_preference(int32_t id);
  bool affichage_en_cours_ = false;
  // A view the history gives back while a dispatch runs: shown once it has ended.
  int32_t vue_a_rendre_ = -1;
  void rend_vue(int32_t id);
  bool selection_en_cours_ = false;

  void a_propos();
  void reset_messages();
  void priorite();
  void choix_ecran();
  void fenetre_instance(int slot);
  void quitter();
  void deplace_vues();

  // The project session: its commands (empty when `id` is not one), its timers
  // (true when handled whole), and what opening and closing ask of this window.
  std::function<void()> commande_projet(int id);
  bool timer_session(int id);
  void installe_liaisons_session();
  bool ferme_vues_fenetres(bool fermer);
  void detruit_vues();


  options_demarrage options_;
  std::unique_ptr<platform::Menu> menus_[4];
  menu_principal menu_affiche_ = MENU_INI;
  platform::WindowTimers* timers_ = nullptr;
  mabarre* barre_ = nullptr;
  QRect rect_vues_;
};

// Flags of the main window shared with the other windows.
extern bool fenetre_peinte;
extern bool navigateur_cache;
extern int32_t largeur_navigateur;
// The modal dialog a command of the main window has open.
extern QPointer<QWidget> dialogue_courant;
extern std::string titre_cadre;
