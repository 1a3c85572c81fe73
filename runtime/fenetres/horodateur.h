#pragma once
// The chart window (view 202): one day of time-stamp records as curves against
// the time of day, with ten zoom levels, cursor bars and a rubber band, day by day
// navigation, settings per preset, a text export and a polynomial fit. While the
// application records, today's chart follows the recorder's ring once a second.
//
// A large day file is read off the GUI thread, the chart showing the progress;
// the window stays usable meanwhile.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enregistrements/bloc_fonction.h"
#include "platform/qt/graphics.h"
#include "runtime/horodatage/calendrier_horo.h"
#include "runtime/horodatage/echelle_horo.h"
#include "runtime/horodatage/export_horo.h"
#include "runtime/horodatage/parametres_horo.h"
#include "runtime/horodatage/trace_horo.h"

class QMenuBar;
class dor32_win;
class surface_horo;
struct chargement_horo;
namespace platform {
class Dc;
class Menu;
class WindowTimers;
}

enum commande_horo : int {
  CM_HORO_BARRE_H = 750, CM_HORO_BARRE_V = 751, CM_HORO_TEMPS_REEL = 752, CM_HORO_LISTE = 753,
  CM_HORO_EXTREMAS = 754, CM_HORO_AIDE = 755, CM_HORO_INFLEXIONS = 756, CM_HORO_POLYNOME = 757,
  CM_HORO_IMPRIMER = 758, CM_HORO_FERMER = 759, CM_HORO_SEUIL_BAS = 760, CM_HORO_SEUIL_HAUT = 761,
  CM_HORO_VUE = 762, CM_HORO_OUTILS = 763, CM_HORO_EXPORT = 764, CM_HORO_DATE = 765,
  CM_HORO_JOUR_PRECEDENT = 766, CM_HORO_JOUR_SUIVANT = 767, CM_HORO_MOYENNES = 768, CM_HORO_GROS_STYLO = 769,
  CM_HORO_EXPORT_JOUR = 770, CM_HORO_EXPORT_MOIS = 771, CM_HORO_EXPORT_ANNEE = 772, CM_HORO_POINTS = 773,
  CM_HORO_GRILLE = 774, CM_HORO_VARIABLES = 776, CM_HORO_PARAMETRES = 777, CM_HORO_PARAM_SAUVE = 780,
  CM_HORO_PARAM_CHARGE = 781, CM_HORO_COPIE_ECRAN = 782,
  // Channel c and preset n of the pop-ups built at run time.
  CM_HORO_VOIE = 25000, CM_HORO_PRESET = 26000,
};
enum timer_horo : int { timer_horo_direct = 5000, timer_horo_progression = 5001 };
constexpr int presets_horo_max = 30;

class horodateur;

// The dialogs of other windows the chart calls; an empty entry takes the one named
// beside it (tests answer them here).
struct services_horodateur {
  // Caption, 8-bit text in and out, at most `longueur` characters: true on OK. Empty: saisie_txt.
  std::function<bool(QWidget*, const QString& titre, std::string& texte, int longueur)> saisie_texte;
  // A colour in and out: true on OK. Empty: col_choix.
  std::function<bool(QWidget*, uint32_t& couleur)> choix_couleur;
  // The variables page opened on (kind, index): the variable chosen, kind 128 for none.
  // Empty: the main window's variables page and the codec's last symbol.
  std::function<std::pair<int, int>(QWidget*, int type, int index)> choix_variable;
  // The couples of a Polynomial block edited in place; installed by the function
  // page's dialogs. Empty: the block goes out as it was fitted.
  std::function<void(QWidget*, bloc_fonction&)> couples;
};
services_horodateur& services_horo();

// The chart's picture printed as one page (kind 10).
void imprime_horodateur(const QImage& image);

class horodateur : public QWidget {
 public:
  enum class charge { rien, faite, en_cours };

  explicit horodateur(dor32_win* principale);
  ~horodateur() override;

  void SetupWindow();
  void EvCommand(int id);
  // True for the commands the window answers (the others are greyed).
  bool EvCommandEnable(int id);
  bool CanClose();
  // The dispatcher shows the window again.
  void montre();

  // The day shown: loaded with the file dialog while asked for (Date), or the
  // ordinary reload. `synchrone`: read even a large file at once (the exports).
  charge charge_jour(bool synchrone = false);
  charge recharge_jour(bool synchrone = false);
  // Previous (766) or next (767) day with data, trying up to ten days.
  void jour_change(int commande);
  void echelle_horo();
  void trace_horo();
  void sauve_param_horo(bool demande);
  // Source 0 NAME.INI, 1 a chosen file, 2 the preset `nom`.
  // False when the file dialog was cancelled.
  bool lit_param_horo(int source, const std::string& nom = {});

  // Mouse and keys in the chart's client coordinates.
  void presse(int x, int y);
  void deplace(int x, int y);
  void relache(int x, int y);
  void clic_droit();
  void molette(int delta);
  void touche(int touche_qt);

  // A load under way ends now (tests, and the exports).
  void attend_chargement();
  bool chargement_en_cours() const;
  // The live refresh of timer 5000.
  void rafraichit_direct();

  // What the window shows, for the dialogs of the list and of the settings, and for tests.
  date_horo date;
  parametres_horo parametres;
  entete_hvs entete;
  std::vector<voie_hvs> voies;
  std::vector<enreg_hvs> enregistrements;  // the records of visible channels, in time order
  std::array<zoom_horo, niveaux_zoom> zooms{};
  int niveau = 0;
  echelle_trace echelle;
  bool donnees_chargees = false;
  bool direct = false;
  int etat_export = EXPORT_AUCUN;
  std::array<float, 12> coefficients{};
  // The modal dialog of the chart that is open; the window refuses to close meanwhile.
  QPointer<QWidget> dialogue;

  const std::string& chemin_jour() const { return chemin_; }
  const std::string& chemin_export_ouvert() const { return chemin_export_; }
  const QImage& tampon() const { return tampon_; }
  // The picture as the screen shows it: the back buffer and the cursor overlay.
  QImage image_ecran() const;
  const QString& texte_statut() const { return statut_; }
  platform::Menu* menu() const { return menu_.get(); }
  platform::WindowTimers& timers() { return *timers_; }
  QWidget* surface() const;
  QPoint origine_trace() const;
  // Cursor: selection corner and cursor position inside the plot, selecting.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool selection = false;

  // Small files are read at once; above this size off the GUI thread.
  static int64_t taille_asynchrone;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // The action of command `id`, empty when the window has none.
  std::function<void()> commande(int id);
  // The header and channels back into the day file shown (not live).
  void ecrit_jour();
  friend class surface_horo;
  // The mouse and the live refresh act while editing or running.
  static bool actif_horo();
  void installe();
  void expose();
  void active();
  void peint(QPainter& p, const QRect& zone);
  void timer(int id);
  void calcule_direct();
  bool est_direct_enregistreur() const;
  void vide_donnees();
  void message_chart(const QString& texte);
  // One line under the other.
  void message_chart(const QStringList& lignes);
  charge charge_direct();
  charge charge_fichier(bool synchrone);
  void applique_chargement(chargement_horo&& c);
  void termine_chargement();
  void construit_variables();
  void construit_parametres();
  void etat_menus(bool actifs);
  void trace_fond(platform::Dc& dc);
  void coches();
  std::string chemin_parametres() const;
  bool saisie(const QString& titre, std::string& texte, int longueur);
  void bascule(int id);
  void seuil_horo(int id);
  void moyennes();
  void exporte(int id);
  void ouvre_export();
  void polynome_horo();
  void liste_variables();
  void copie_ecran();
  int largeur() const { return tampon_.width(); }
  int hauteur() const { return tampon_.height(); }
  QRect boite_esc() const;
  bool point_aujourdhui() const;
  void ecrit_statut(bool texte_aussi);
  std::pair<int, int> position_bornee(int x, int y) const;

  dor32_win* principale_;
  QMenuBar* barre_ = nullptr;
  surface_horo* surface_ = nullptr;
  std::unique_ptr<platform::Menu> menu_;
  platform::WindowTimers* timers_ = nullptr;
  QImage tampon_;
  // Vertical time labels; ready once started on the picture.
  platform::ChartGraphics textes_;
  bool textes_prets_ = false;
  bool installee_ = false, fermee_ = false;
  bool demande_fichier_ = true;
  bool aujourdhui_ = false;
  bool charge_en_direct_ = false;
  bool rafraichit_ = false;
  bool trace_polynome_ = false;
  float echelle_polynome_ = 1.0f;
  int largeur_stylo_ = 1;
  std::string chemin_, chemin_export_, texte_debut_;
  std::vector<std::string> presets_;
  QString statut_;
  etat_trace etat_trace_;
  int32_t nombre_fichier_ = 0;  // the header's count as the file's size gives it
  // The day file's record count found wrong at loading: the next settings write
  // puts this one in its place (-1: the file's count is right).
  int32_t nombre_corrige_ = -1;
  // A day file the loading found damaged is copied aside before the first write
  // repairs it; when the copy cannot be made it is not written at all.
  enum class copie_jour { inutile, due, refusee };
  copie_jour copie_jour_ = copie_jour::inutile;
  FILE* fichier_export_ = nullptr;

  // The load under way off the GUI thread; its generation tells a late result apart.
  struct tache_chargement;
  std::shared_ptr<tache_chargement> tache_;
  int generation_ = 0;
};

// Registers the window with the view dispatcher and its menu.
void enregistre_horodateur();
