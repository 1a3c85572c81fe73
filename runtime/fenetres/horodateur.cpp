/*
 * Drives the monitoring chart view: it loads one day of recorded samples, draws them into a back
 * buffer shown by surface_horo, and lets the mouse zoom, the keys pan and the wheel change day. A
 * day comes either from its HVS file, read on the GUI thread when small or by a thread of its own
 * when large, or from the recorder's ring when the recorder is writing that very file, in which
 * case a one-second timer refreshes it. Each load passes through termine_chargement, which resets
 * the zoom stack and draws. generation_ and tache_ make sure only the latest load's result is
 * applied. SetupWindow runs once, at the first expose of a surface larger than one pixel.
 */
#include "runtime/fenetres/horodateur.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <thread>

#include "platform/directory.h"
#include "platform/files.h"
#include "platform/gui_post.h"
#include "platform/menu_table.h"
#include "platform/qt/dc.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/menu_background.h"
#include "platform/qt/menus.h"
#include "platform/qt/view_window.h"
#include "platform/qt/window_timers.h"
#include "platform/text_codec.h"
#include "runtime/horodatage/chemin_hvs.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/horodatage/fichier_jour_horo.h"
#include "runtime/horodatage/historique_symboles.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/barre_etat/texte_duree.h"
#include "shell/codec/symboles.h"
#include "shell/fenetres/controle_nomme.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/horloge.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "platform/qt/tr_text.h"
#include "runtime/fenetres/textes_horodateur.h"

// Files up to 1 MiB are read on the GUI thread; larger ones, unless a synchronous load is asked
// for, by a thread.
int64_t horodateur::taille_asynchrone = 1 << 20;

namespace {

// Pixels between two lines of a message in the chart.
constexpr int interligne_message = 16;

using platform::menu_command;
using platform::menu_end;
using platform::menu_popup;
using platform::menu_separator;

// Each Popup entry holds the items that follow it up to its menu_end; the Variables popup starts
// empty.
constexpr platform::MenuItem menu_horo[] = {
    menu_command(CM_HORO_FERMER, QT_TRANSLATE_NOOP("horodateur", "&Close")),
    menu_command(CM_HORO_IMPRIMER, QT_TRANSLATE_NOOP("horodateur", "&Print")),
    menu_command(CM_HORO_COPIE_ECRAN, QT_TRANSLATE_NOOP("horodateur", "&ScreenShot")),
    menu_command(CM_HORO_LISTE, QT_TRANSLATE_NOOP("horodateur", "&List Manage")),
    menu_command(CM_HORO_JOUR_PRECEDENT, QT_TRANSLATE_NOOP("horodateur", "&<< Day")),
    menu_command(CM_HORO_DATE, QT_TRANSLATE_NOOP("horodateur", "&Date")),
    menu_command(CM_HORO_JOUR_SUIVANT, QT_TRANSLATE_NOOP("horodateur", "Day >&>")),
    {platform::MenuKind::Popup, CM_HORO_EXPORT, QT_TRANSLATE_NOOP("horodateur", "&Export")},
    menu_command(CM_HORO_EXPORT_JOUR, QT_TRANSLATE_NOOP("horodateur", "&Day")),
    menu_command(CM_HORO_EXPORT_MOIS, QT_TRANSLATE_NOOP("horodateur", "&Month")),
    menu_command(CM_HORO_EXPORT_ANNEE, QT_TRANSLATE_NOOP("horodateur", "&Year")),
    menu_end,
    // Filled with the channels of the day once one is loaded.
    {platform::MenuKind::Popup, CM_HORO_VARIABLES, QT_TRANSLATE_NOOP("horodateur", "&Variables")},
    menu_end,
    {platform::MenuKind::Popup, CM_HORO_VUE, QT_TRANSLATE_NOOP("horodateur", "&View")},
    menu_command(CM_HORO_GRILLE, QT_TRANSLATE_NOOP("horodateur", "&Grid")),
    menu_command(CM_HORO_BARRE_V, QT_TRANSLATE_NOOP("horodateur", "&Vertical Bar")),
    menu_command(CM_HORO_BARRE_H, QT_TRANSLATE_NOOP("horodateur", "&Horizontal Bar")),
    menu_separator,
    menu_command(CM_HORO_GROS_STYLO, QT_TRANSLATE_NOOP("horodateur", "Large &Pen")),
    menu_command(CM_HORO_POINTS, QT_TRANSLATE_NOOP("horodateur", "P&oint to point")),
    menu_separator,
    menu_command(CM_HORO_TEMPS_REEL, QT_TRANSLATE_NOOP("horodateur", "&Real Time")),
    menu_command(CM_HORO_MOYENNES, QT_TRANSLATE_NOOP("horodateur", "&Mean Values")),
    menu_separator,
    menu_command(CM_HORO_SEUIL_HAUT, QT_TRANSLATE_NOOP("horodateur", "High &Threshold")),
    menu_command(CM_HORO_SEUIL_BAS, QT_TRANSLATE_NOOP("horodateur", "Lo&w Threshold")),
    menu_separator,
    menu_command(CM_HORO_EXTREMAS, QT_TRANSLATE_NOOP("horodateur", "&Extremas")),
    menu_command(CM_HORO_INFLEXIONS, QT_TRANSLATE_NOOP("horodateur", "&Inflections")),
    menu_end,
    {platform::MenuKind::Popup, CM_HORO_PARAMETRES, QT_TRANSLATE_NOOP("horodateur", "Parameters")},
    menu_command(CM_HORO_PARAM_SAUVE, QT_TRANSLATE_NOOP("horodateur", "Store")),
    menu_command(CM_HORO_PARAM_CHARGE, QT_TRANSLATE_NOOP("horodateur", "Load")),
    menu_end,
    {platform::MenuKind::Popup, CM_HORO_OUTILS, QT_TRANSLATE_NOOP("horodateur", "&Tools")},
    menu_command(CM_HORO_POLYNOME, QT_TRANSLATE_NOOP("horodateur", "&Polynomial (1 var)")),
    menu_end,
    menu_command(CM_HORO_AIDE, QT_TRANSLATE_NOOP("horodateur", "&Help")),
};

constexpr int page_aide = 105;
// jour_change tries at most this many days before giving up.
constexpr int jours_cherches = 10;

bool en_edition() { return projet().etat.load() == etat_run::edition; }
// The chart answers the mouse and refreshes only while editing or running.
bool actif() { return en_edition() || projet().etat.load() == etat_run::en_marche; }

bool verrouille() { return projet().verrou_actif.load() != 0; }

date_horo date_horloge() {
  const platform::SystemTime h = horloge_locale();
  return {h.year, h.month, h.day};
}

QAction* action_popup(platform::Menu& m, int id) {
  QMenu* p = m.popup(id);
  return p ? p->menuAction() : nullptr;
}

}  // namespace

bool horodateur::actif_horo() { return actif(); }

services_horodateur& services_horo() {
  static services_horodateur s;
  return s;
}

// The load of a day file running off the GUI thread.
struct horodateur::tache_chargement {
  std::atomic<int> progression{0};
  std::atomic<bool> annule{false};
  chargement_horo resultat;
  std::thread fil;
  ~tache_chargement() {
    annule = true;
    if (fil.joinable()) fil.join();
  }
};

// The client area: it shows the back buffer with the cursor overlay and hands the
// mouse to the window.
class surface_horo : public QWidget {
 public:
  explicit surface_horo(horodateur& h) : QWidget(&h), h_(h) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    h_.peint(p, e->rect());
  }
  void resizeEvent(QResizeEvent*) override { h_.expose(); }
  void showEvent(QShowEvent*) override { h_.expose(); }
  // The window is activated before the click is handed on, so a click also brings it forward.
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    h_.active();
    if (e->button() == Qt::LeftButton) h_.presse(p.x(), p.y());
    else if (e->button() == Qt::RightButton) h_.clic_droit();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    h_.deplace(p.x(), p.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) h_.relache(p.x(), p.y());
  }
  void wheelEvent(QWheelEvent* e) override {
    if (actif()) h_.molette(e->angleDelta().y());
  }

 private:
  horodateur& h_;
};

// Menu enabling is queried through EvCommandEnable. date is set to today only when the clock gives
// a plausible date.
horodateur::horodateur(dor32_win* principale) : QWidget(principale), principale_(principale) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QVBoxLayout* l = nullptr;
  barre_ = platform::add_view_menu_bar(*this, l);
  surface_ = new surface_horo(*this);
  l->addWidget(surface_, 1);
  timers_ = new platform::WindowTimers(this, [this](int id) { timer(id); });
  menu_ = std::make_unique<platform::Menu>("MENU_HORO", contexte_horo);
  menu_->on_command([this](int id) { EvCommand(id); });
  // Attached before the day is loaded: View, Tools, Export and Print are greyed after.
  menu_->on_enable([this](int id) { return EvCommandEnable(id); });
  menu_->attach(barre_);
  const date_horo d = date_horloge();
  if (d.annee > 0 && d.mois >= 1) date = d;
}

// The load thread is joined first, while the window it posts to still exists. A view state of 2,
// left by CanClose, is reset to 0.
horodateur::~horodateur() {
  tache_.reset();
  if (fichier_export_) std::fclose(fichier_export_);
  if (principale_ && principale_->vues_ouvertes[vue_chrono] == 2) principale_->vues_ouvertes[vue_chrono] = 0;
}

QWidget* horodateur::surface() const { return surface_; }

// Setup waits until the surface has a real size, since the back buffer takes it.
void horodateur::installe() {
  if (installee_ || fermee_ || surface_->width() <= 1 || surface_->height() <= 1) return;
  SetupWindow();
}

// The first expose installs the window; later ones rebuild the buffer on a size change and redraw
// it only if a day is loaded.
void horodateur::expose() {
  if (fermee_) return;
  if (!installee_) {
    installe();
    return;
  }
  // The picture follows the window's size.
  if (surface_->size() != tampon_.size()) {
    tampon_ = QImage(surface_->size(), QImage::Format_RGB32);
    tampon_.fill(Qt::white);
    if (donnees_chargees) {
      echelle_horo();
      trace_horo();
    }
  }
  surface_->update();
}

// Every chart option returns to its default here, before the first day is loaded.
void horodateur::SetupWindow() {
  installee_ = true;
  etat_export = EXPORT_AUCUN;
  enregistrements.clear();
  rafraichit_ = donnees_chargees = trace_polynome_ = selection = false;
  echelle.donnees = false;
  parametres.temps_reel = true;
  parametres.points_seuls = parametres.gros_stylo = false;
  parametres.grille = true;
  parametres.moyenne = 0;
  largeur_stylo_ = 1;
  demande_fichier_ = true;
  if (principale_) principale_->vues_ouvertes[vue_chrono] = 1;

  tampon_ = QImage(surface_->size(), QImage::Format_RGB32);
  tampon_.fill(Qt::white);
  textes_prets_ = textes_.start(&tampon_, QFont(), [](const std::string& titre, const std::string& texte, int couleur) {
    message_journal(titre.c_str(), texte.c_str(), couleur);
  });

  etat_menus(false);
  // List Manage is hidden unless the project is being edited.
  if (QAction* liste = menu_->action(CM_HORO_LISTE); liste && !en_edition()) liste->setVisible(false);
  construit_parametres();
  if (QAction* v = action_popup(*menu_, CM_HORO_VARIABLES)) v->setVisible(false);
  platform::menu_background(barre_, platform::page_menu_colour);

  // recharge_jour loads the dated file without a file dialog; when today has no file, the previous
  // days are searched.
  if (recharge_jour() == charge::rien) jour_change(CM_HORO_JOUR_PRECEDENT);
  active();
}

// View, Tools, Export and Print: usable once a day is loaded.
void horodateur::etat_menus(bool actifs) {
  for (int id : {CM_HORO_VUE, CM_HORO_OUTILS, CM_HORO_EXPORT})
    if (QAction* a = action_popup(*menu_, id)) a->setEnabled(actifs);
  if (QAction* a = menu_->action(CM_HORO_IMPRIMER)) a->setEnabled(actifs);
}

// Presets are the files of the project folder named base_name.INI, compared in CP1252 upper case;
// for base "APPLI" the file "appli_night.ini" gives "night". Names are sorted, capped at
// presets_horo_max and get ids from CM_HORO_PRESET on.
void horodateur::construit_parametres() {
  presets_.clear();
  QMenu* p = menu_->popup(CM_HORO_PARAMETRES);
  if (!p || !projet().bloc) return;
  const std::string base = base_projet(projet().fichier) + "_";
  std::vector<std::string> noms;
  for (const std::string& n : platform::list_directory(projet().dossier)) {
    const std::string haut = platform::cp1252_upper(n), base_haut = platform::cp1252_upper(base);
    // The size test requires at least one character between the base and ".INI".
    if (haut.size() > base_haut.size() + 4 && haut.compare(0, base_haut.size(), base_haut) == 0 &&
        haut.compare(haut.size() - 4, 4, ".INI") == 0)
      noms.push_back(n.substr(base.size(), n.size() - base.size() - 4));
  }
  std::sort(noms.begin(), noms.end());
  if (noms.size() > presets_horo_max) noms.resize(presets_horo_max);
  if (!noms.empty()) p->addSeparator();
  for (size_t n = 0; n < noms.size(); ++n) {
    presets_.push_back(noms[n]);
    menu_->insert_item(CM_HORO_PARAMETRES, CM_HORO_PRESET + static_cast<int>(n),
                       QString::fromStdString(platform::any_to_utf8(noms[n])));
  }
}

// Brings the check marks back in line with parametres and with each channel's visibility.
void horodateur::coches() {
  menu_->set_checked(CM_HORO_POINTS, parametres.points_seuls);
  menu_->set_checked(CM_HORO_TEMPS_REEL, parametres.temps_reel);
  menu_->set_checked(CM_HORO_MOYENNES, parametres.moyenne != 0);
  menu_->set_checked(CM_HORO_GROS_STYLO, parametres.gros_stylo);
  menu_->set_checked(CM_HORO_GRILLE, parametres.grille);
  menu_->set_checked(CM_HORO_BARRE_V, parametres.barre_verticale != 0);
  menu_->set_checked(CM_HORO_BARRE_H, parametres.barre_horizontale != 0);
  menu_->set_checked(CM_HORO_INFLEXIONS, parametres.inflexions != 0);
  menu_->set_checked(CM_HORO_EXTREMAS, parametres.extremas != 0);
  for (size_t c = 0; c < voies.size(); ++c)
    menu_->set_checked(CM_HORO_VOIE + static_cast<int>(c), voies[c].visible() != 0);
}

bool horodateur::point_aujourdhui() const { return date == date_horloge(); }

// The recorder writes the very file shown.
bool horodateur::est_direct_enregistreur() const {
  return run().enregistreur && run().enregistreur->ouvert() && run().enregistreur->chemin_partage() == chemin_;
}

// Live only when the date shown is today and the recorder writes that same path.
void horodateur::calcule_direct() {
  aujourdhui_ = point_aujourdhui();
  direct = aujourdhui_ && est_direct_enregistreur();
}

// Joining any load and bumping generation_ makes a completion posted by an older load fail its
// generation test.
void horodateur::vide_donnees() {
  tache_.reset();
  ++generation_;
  enregistrements.clear();
  enregistrements.shrink_to_fit();
  if (donnees_chargees) {
    donnees_chargees = false;
    if (QMenu* v = menu_->popup(CM_HORO_VARIABLES)) v->clear();
    if (QAction* v = action_popup(*menu_, CM_HORO_VARIABLES)) v->setVisible(false);
    etat_menus(false);
  }
  echelle.donnees = false;
}

void horodateur::message_chart(const QString& texte) { message_chart(QStringList{texte}); }

// The whole buffer is wiped, then the lines are written from y=5, interligne_message pixels apart.
void horodateur::message_chart(const QStringList& lignes) {
  tampon_.fill(Qt::white);
  platform::Dc dc(tampon_);
  dc.select_font(platform::make_font("Arial", -11));
  dc.set_bk_mode(platform::bk_transparent);
  dc.set_text_color(couleurs_standard[BLACK]);
  for (int i = 0; i < lignes.size(); ++i) dc.text_out(marge_gauche_horo, 5 + interligne_message * i, lignes[i]);
  surface_->update();
}

// demande_fichier_ is false for this one load, so no file dialog opens; charge_jour sets it true
// again afterwards.
horodateur::charge horodateur::recharge_jour(bool synchrone) {
  demande_fichier_ = false;
  return charge_jour(synchrone);
}

// Nothing happens while locked or without project blocks. The live timer stops and the old day is
// emptied before the new path is built.
horodateur::charge horodateur::charge_jour(bool synchrone) {
  if (verrouille() || !projet().bloc) return charge::rien;
  timers_->kill(timer_horo_direct);
  const std::string dossier = dossier_horodatage(projet().dossier, date.annee);
  vide_donnees();
  date_heure d;
  d.annee = static_cast<uint16_t>(date.annee);
  d.mois = static_cast<uint16_t>(date.mois);
  d.jour = static_cast<uint16_t>(date.jour);
  chemin_ = chemin_fichier_hvs(dossier, projet().fichier, d);
  if (demande_fichier_) {
    const QString choisi =
        platform::open_file_dialog(this, platform::tr_text(contexte_horo, "Load Monitoring File"),
                                   QString::fromStdString(dossier + "/" + base_projet(projet().fichier) + "_*.HVS"),
                                   platform::tr_text(contexte_horo, "Monitoring Files (*.HVS)"));
    // A cancelled dialog keeps the dated path. A chosen file whose name gives no date keeps the
    // current date and is logged.
    if (!choisi.isEmpty()) {
      chemin_ = choisi.toStdString();
      if (const auto lue = date_fichier_hvs(chemin_)) {
        date = *lue;
      } else {
        message_journal(chemin_.c_str(), "Irregular File Name (APPLI_YYYY-MM-DD.HVS)", ERREUR);
      }
    }
  }
  demande_fichier_ = true;
  calcule_direct();
  // charge_en_direct_ records the route taken, so rafraichit_direct can tell when the file has
  // become live.
  charge_en_direct_ = direct;
  nombre_corrige_ = -1;
  copie_jour_ = copie_jour::inutile;
  return direct ? charge_direct() : charge_fichier(synchrone);
}

// Records are kept only for visible channels with an index below voies.size(), at most
// taille_anneau_hvs, then put in order.
horodateur::charge horodateur::charge_direct() {
  const enregistreur_hvs& r = *run().enregistreur;
  entete = r.entete();
  voies = r.voies();
  if (voies.size() > max_voies_hvs) voies.resize(max_voies_hvs);
  std::vector<enreg_hvs> anneau;
  r.copie_anneau(anneau);
  for (const enreg_hvs& e : anneau)
    if (e.voie() < voies.size() && voies[e.voie()].visible() && enregistrements.size() < taille_anneau_hvs)
      enregistrements.push_back(e);
  ordonne_enregistrements(enregistrements);
  nombre_fichier_ = entete.nombre_enregistrements();
  parametres.seuil_bas = entete.seuil_bas();
  parametres.seuil_haut = entete.seuil_haut();
  parametres.extremas = entete.option(entete_hvs::EXTREMAS);
  parametres.inflexions = entete.option(entete_hvs::INFLEXIONS);
  parametres.barre_verticale = entete.option(entete_hvs::BARRE_VERTICALE);
  parametres.barre_horizontale = entete.option(entete_hvs::BARRE_HORIZONTALE);
  termine_chargement();
  // donnees_chargees is set by termine_chargement only when at least one record and one channel
  // remain.
  return donnees_chargees ? charge::faite : charge::rien;
}

// A missing file still goes through applique_chargement, with a default-constructed result, so it
// is reported like any other outcome.
horodateur::charge horodateur::charge_fichier(bool synchrone) {
  if (!platform::file_exists(chemin_)) {
    chargement_horo absent;
    applique_chargement(std::move(absent));
    return charge::rien;
  }
  platform::BinaryFile essai;
  // A file that cannot be opened is not taken as small, so it goes to the thread unless a
  // synchronous load is asked for.
  const bool petit = essai.open(chemin_, platform::BinaryFile::Mode::read) && essai.size() <= taille_asynchrone;
  essai.close();
  if (synchrone || petit) {
    applique_chargement(charge_fichier_horo(chemin_));
    return donnees_chargees ? charge::faite : charge::rien;
  }
  // A large day: read by a thread of its own; the chart shows the progress.
  auto tache = std::make_shared<tache_chargement>();
  tache_ = tache;
  const int generation = generation_;
  QPointer<horodateur> moi(this);
  // The thread holds a raw pointer to the task; the task's destructor joins the thread before the
  // task is freed. The posted call checks that the window still exists, that no newer load began
  // and that the task is still pending.
  tache->fil = std::thread([t = tache.get(), chemin = chemin_, moi, generation] {
    t->resultat = charge_fichier_horo(chemin, &t->progression, &t->annule);
    if (t->annule.load()) return;
    platform::post_to_gui([moi, generation] {
      if (moi && moi->generation_ == generation && moi->tache_) moi->attend_chargement();
    });
  });
  // The chart shows the progress every 100 ms until attend_chargement stops it.
  timers_->arm(timer_horo_progression, 100);
  message_chart(platform::tr_text(contexte_horo, "Loading %1...").arg(QString::fromStdString(chemin_)));
  return charge::en_cours;
}

bool horodateur::chargement_en_cours() const { return tache_ != nullptr; }

// tache_ is emptied before the join, so chargement_en_cours is false at once and a second call
// returns straight away.
void horodateur::attend_chargement() {
  if (!tache_) return;
  std::shared_ptr<tache_chargement> t = std::move(tache_);
  if (t->fil.joinable()) t->fil.join();
  timers_->kill(timer_horo_progression);
  applique_chargement(std::move(t->resultat));
}

void horodateur::applique_chargement(chargement_horo&& c) {
  char texte[400];
  // Both a failed read and unreadable content end here with the day left empty; the reasons a
  // project records nothing are appended.
  if (c.acces != acces_hvs::lu || c.contenu.illisible()) {
    const QString t = platform::tr_text(contexte_horo, "File %1 access impossible").arg(QString::fromStdString(chemin_));
    QStringList lignes{t};
    // A project that records nothing is told why, and what to do.
    const std::vector<const char*> raisons = raisons_sans_horodatage(projet().bloc);
    for (const char* r : raisons) lignes << platform::tr_text(contexte_horo, r);
    message_chart(lignes);
    message_journal(t.toUtf8().constData(), c.contenu.illisible() ? texte_defauts(c.contenu.defauts).c_str() : "", ERREUR);
    for (const char* r : raisons) message_journal(r, "", AVIS);
    return;
  }
  contenu_hvs& f = c.contenu;
  // -1 when the valid count matches the header; otherwise the valid count, capped at INT32_MAX.
  nombre_corrige_ = f.nombre_valides != f.nombre_entete ? static_cast<int32_t>(std::min<int64_t>(f.nombre_valides, INT32_MAX)) : -1;
  copie_jour_ = f.defauts != 0 ? copie_jour::due : copie_jour::inutile;
  if (f.nombre_entete != f.nombre_fichier) {
    std::snprintf(texte, sizeof texte, "Correctif nombre enregistrements (%d -> %lld)", f.nombre_entete,
                  static_cast<long long>(f.nombre_fichier));
    message_journal("Horodatage", texte, ERREUR);
  }
  if (f.defauts & defauts_dommages) message_journal(chemin_.c_str(), texte_defauts(f.defauts).c_str(), ERREUR);
  if (c.desordre) {
    // Shown in time order; the file is left as it is.
    std::snprintf(texte, sizeof texte, "Probl\xE8me enregistrements (StartTime=%u -> EndTime=%u)", c.premier_temps,
                  c.dernier_temps);
    message_journal("Horodatage", platform::cp1252_to_utf8(texte).c_str(), ERREUR);
  }
  entete = f.entete;
  nombre_fichier_ = static_cast<int32_t>(f.enregistrements.size());
  voies = std::move(f.voies);
  parametres.seuil_bas = entete.seuil_bas();
  parametres.seuil_haut = entete.seuil_haut();
  parametres.extremas = entete.option(entete_hvs::EXTREMAS);
  parametres.inflexions = entete.option(entete_hvs::INFLEXIONS);
  parametres.barre_verticale = entete.option(entete_hvs::BARRE_VERTICALE);
  parametres.barre_horizontale = entete.option(entete_hvs::BARRE_HORIZONTALE);
  if (!f.enregistrements.empty() && !voies.empty()) {
    historique_symboles(historique_du_projet(projet().dossier, projet().fichier), voies.data(),
                        static_cast<int>(voies.size()));
    // lit_param_horo(0) runs before the filter below, which keeps only records of channels whose
    // visible() is set.
    lit_param_horo(0);
    enregistrements.reserve(f.enregistrements.size());
    for (const enreg_hvs& e : f.enregistrements)
      if (voies[e.voie()].visible()) enregistrements.push_back(e);
  }
  // The file's records are released once the visible ones are copied.
  f.enregistrements = {};
  if (enregistrements.empty() || voies.empty()) {
    const QString t = platform::tr_text(contexte_horo, "No Data available for selection in %1 (NbE=%2 for NbVar=%3, Tmin=%4 Tmax=%5)")
                          .arg(QString::fromStdString(chemin_))
                          .arg(nombre_fichier_)
                          .arg(voies.size())
                          .arg(QString::fromStdString(texte_duree(zooms[niveau].debut, true)))
                          .arg(QString::fromStdString(texte_duree(zooms[niveau].fin, true)));
    message_chart(t);
    message_journal(t.toUtf8().constData(), "", ERREUR);
  }
  termine_chargement();
}

// One checkable item per channel, id CM_HORO_VOIE plus its index. A symbol found among the
// variables sets the channel's real flag; one not found leaves it.
void horodateur::construit_variables() {
  QMenu* v = menu_->popup(CM_HORO_VARIABLES);
  if (!v) return;
  v->clear();
  for (size_t c = 0; c < voies.size(); ++c) {
    const std::string s = voies[c].symbole();
    menu_->insert_item(CM_HORO_VARIABLES, CM_HORO_VOIE + static_cast<int>(c), texte_1252(s), voies[c].visible() != 0);
    const resultat_symbole r = cherche_symbole(s, aucune_variable, aucune_variable, aucun_prefixe);
    if (r.code >= 0) voies[c].reel(r.trouve.type == REEL ? 1 : 0);
  }
  if (QAction* a = action_popup(*menu_, CM_HORO_VARIABLES)) a->setVisible(true);
}

// Every zoom level is reset to the whole index range, and level 0 spans the first to the last
// record time.
void horodateur::termine_chargement() {
  if (enregistrements.empty() || voies.empty()) return;
  construit_variables();
  const int32_t n = static_cast<int32_t>(enregistrements.size());
  for (zoom_horo& z : zooms) z = {0, 0, 0, n};
  niveau = 0;
  zooms[0].debut = enregistrements.front().temps();
  zooms[0].fin = enregistrements.back().temps();
  texte_debut_ = texte_duree(entete.debut().ms_du_jour(), true);
  lit_param_horo(0);
  donnees_chargees = true;
  // Parameters are stored after each load except during an export.
  if (etat_export == EXPORT_AUCUN) sauve_param_horo(false);
  echelle_horo();
  trace_horo();
  if (direct) timers_->arm(timer_horo_direct, 1000);
  else timers_->kill(timer_horo_direct);
}

// A load that starts (en_cours) also ends the search. During an export each load is synchronous.
// Going back from day D, D-1 to D-10 are tried.
void horodateur::jour_change(int commande) {
  for (int i = 0; i < jours_cherches; ++i) {
    // The search stops at the current day.
    if (commande == CM_HORO_JOUR_SUIVANT) {
      if (!point_aujourdhui()) date = jour_voisin(date, +1);
    } else {
      date = jour_voisin(date, -1);
    }
    if (recharge_jour(etat_export != EXPORT_AUCUN) != charge::rien) return;
    // Going forward stops at today even when today has no file.
    if (commande == CM_HORO_JOUR_SUIVANT && point_aujourdhui()) return;
  }
}

void horodateur::echelle_horo() {
  if (!donnees_chargees) return;
  calcule_echelle(enregistrements, voies, parametres.seuil_bas, parametres.seuil_haut, largeur(), hauteur(), zooms[niveau],
          echelle);
}

// The axis is centred in the width left after the left margin.
QPoint horodateur::origine_trace() const {
  return {(largeur() - echelle.largeur_axe - marge_gauche_horo) / 2, marge_haut_horo};
}

// The Esc box runs from x = width-80 to width-51 and y = 8 to 23.
QRect horodateur::boite_esc() const { return QRect(QPoint(largeur() - 80, 8), QPoint(largeur() - 50 - 1, 24 - 1)); }

// Window coordinates become axis coordinates, clamped to 0 to the axis width and height.
std::pair<int, int> horodateur::position_bornee(int x, int y) const {
  return {std::clamp(x - origine_trace().x() - marge_gauche_horo, 0, echelle.largeur_axe),
          std::clamp(y - marge_haut_horo, 0, echelle.hauteur_axe)};
}

// x2 pixels give pas_temps*x2/px_temps ms: with a step of 60000 ms every 50 px, x2=125 gives
// 150000 ms. The value falls by pas_valeur every px_valeur pixels from the maximum. Divisors of 0
// count as 1, and the time wraps to one day.
void horodateur::ecrit_statut(bool texte_aussi) {
  const uint32_t pas = std::max<uint32_t>(echelle.pas_temps, 1);
  const int div = std::max(echelle.px_temps, 1);
  const int64_t t = static_cast<int64_t>(pas) * x2 / div;
  const double valeur = echelle.maximum - static_cast<double>(y2) * echelle.pas_valeur / std::max(echelle.px_valeur, 1);
  char v[64];
  std::snprintf(v, sizeof v, format_valeur(echelle.pas_valeur), valeur);
  const int64_t base = parametres.temps_reel ? zooms[niveau].debut : 0;
  statut_ = QString("X=%1   Y=%2").arg(QString::fromStdString(texte_duree((t + base) % 86400000, true)), v);
  if (texte_aussi) texte_gadget(gadget_texte, statut_.toStdString());
  message_gadget(statut_.toStdString(), AVIS);
}

void horodateur::deplace(int x, int y) {
  if (!actif() || !echelle.donnees) return;
  std::tie(x2, y2) = position_bornee(x, y);
  ecrit_statut(false);
  surface_->update();
}

// Below the top margin a click starts a selection. In the top band, with a width of 800: x 680 to
// 719 is the previous day, 720 to 749 the Esc box, 755 and beyond the next day.
void horodateur::presse(int x, int y) {
  if (!actif() || !echelle.donnees) return;
  if (y >= marge_haut_horo) {
    std::tie(x1, y1) = position_bornee(x, y);
    x2 = x1;
    y2 = y1;
    ecrit_statut(true);
    selection = true;
    return;
  }
  const QRect esc = boite_esc();
  const int r = largeur();
  if (x >= esc.left() && x <= esc.right()) {
    // Esc zooms out one level, or closes the window at level 0.
    if (niveau > 0) {
      --niveau;
      echelle_horo();
      trace_horo();
    } else {
      close();
    }
  } else if (x >= r - 120 && x < esc.left()) {
    jour_change(CM_HORO_JOUR_PRECEDENT);
  } else if (x >= r - 45 && !point_aujourdhui()) {
    jour_change(CM_HORO_JOUR_SUIVANT);
  }
}

// A new level is pushed only when the point moved and a level is left; its times come from the
// selected x range converted as in ecrit_statut, from the current level's start.
void horodateur::relache(int x, int y) {
  if (!actif() || !echelle.donnees || !selection) return;
  texte_gadget(gadget_texte, statut_.toStdString());
  selection = false;
  std::tie(x2, y2) = position_bornee(x, y);
  if ((x1 != x2 || y1 != y2) && niveau <= niveaux_zoom - 2) {
    const int a = std::min(x1, x2), b = std::max(x1, x2);
    const zoom_horo& avant = zooms[niveau];
    const uint64_t pas = echelle.pas_temps;
    const int div = std::max(echelle.px_temps, 1);
    zoom_horo& z = zooms[++niveau];
    z.debut = static_cast<uint32_t>(avant.debut + pas * a / div);
    z.fin = static_cast<uint32_t>(avant.debut + pas * b / div);
    z.premier = avant.premier;
    z.fin_index = static_cast<int32_t>(enregistrements.size());
    echelle_horo();
    trace_horo();
  }
  surface_->update();
}

// Zooms out one level; at level 0 it only redraws.
void horodateur::clic_droit() {
  if (!actif()) return;
  if (niveau > 0) --niveau;
  echelle_horo();
  trace_horo();
}

void horodateur::molette(int delta) {
  if (delta > 0) jour_change(CM_HORO_JOUR_SUIVANT);
  else if (delta < 0) jour_change(CM_HORO_JOUR_PRECEDENT);
}

// Arrows move a zoomed window by one time step. Left is refused when it would start before level
// 0's start. Other keys change nothing and draw nothing.
void horodateur::touche(int touche_qt) {
  zoom_horo& z = zooms[niveau];
  if (touche_qt == Qt::Key_Right && niveau > 0) {
    z.debut += echelle.pas_temps;
    z.fin += echelle.pas_temps;
  } else if (touche_qt == Qt::Key_Left && niveau > 0 && z.debut >= uint64_t{zooms[0].debut} + echelle.pas_temps) {
    z.debut -= echelle.pas_temps;
    z.fin -= echelle.pas_temps;
    z.premier = 0;
  } else if (touche_qt == Qt::Key_Escape) {
    if (niveau > 0) --niveau;
  } else {
    return;
  }
  echelle_horo();
  trace_horo();
}

void horodateur::keyPressEvent(QKeyEvent* e) {
  touche(e->key());
  QWidget::keyPressEvent(e);
}

// The timer stops once the day is no longer live. Nothing is redone while no day is loaded, while
// the recorder has written nothing (write position at its start) or while a refresh is running.
void horodateur::rafraichit_direct() {
  calcule_direct();
  if (!direct) {
    timers_->kill(timer_horo_direct);
    return;
  }
  // The recorder began this day's file after it was loaded: show it live.
  if (!charge_en_direct_) {
    recharge_jour();
    return;
  }
  const enregistreur_hvs& r = *run().enregistreur;
  if (!donnees_chargees || r.ecriture_hvs() == r.debut_hvs() || rafraichit_) return;
  rafraichit_ = true;
  std::vector<enreg_hvs> anneau;
  r.copie_anneau(anneau);
  enregistrements.clear();
  for (const enreg_hvs& e : anneau)
    if (e.voie() < voies.size() && voies[e.voie()].visible() && enregistrements.size() < taille_anneau_hvs)
      enregistrements.push_back(e);
  ordonne_enregistrements(enregistrements);
  const int32_t n = static_cast<int32_t>(enregistrements.size());
  entete.nombre_enregistrements(n);
  nombre_fichier_ = n;
  // Every level covers the new index range. Level 0 follows the newest record; the current level's
  // start moves forward in whole steps while the first record is more than one step past it, and
  // its end grows until it reaches the last record.
  for (zoom_horo& z : zooms) {
    z.premier = 0;
    z.fin_index = n;
  }
  if (n > 0) {
    zoom_horo& z = zooms[niveau];
    if (niveau == 0) z.fin = enregistrements.back().temps();
    const uint32_t pas = std::max<uint32_t>(echelle.pas_temps, 1);
    while (enregistrements.front().temps() > uint64_t{z.debut} + pas) z.debut += pas;
    while (enregistrements.back().temps() > z.fin) z.fin += pas;
  }
  echelle_horo();
  trace_horo();
  rafraichit_ = false;
}

void horodateur::timer(int id) {
  if (id == timer_horo_direct) {
    rafraichit_direct();
  } else if (id == timer_horo_progression) {
    if (!tache_) {
      timers_->kill(id);
      return;
    }
    // The percentage shown is the task's progression divided by 10.
    message_chart(platform::tr_text(contexte_horo, "Loading %1... %2%").arg(QString::fromStdString(chemin_)).arg(tache_->progression.load() / 10));
  }
}

// An inactive application stops the live refresh. The navigator node and the focus are taken only
// when this view or none is in front and no dialog is open; the timer is armed again at 1 s if its
// period differs.
void horodateur::active() {
  if (!actif()) {
    timers_->kill(timer_horo_direct);
    return;
  }
  if (vue_active.load() == ACTIVE_CHRONO || vue_active.load() == ACTIVE_AUCUNE) {
    if (principale_ && principale_->navigateur_construit && !dialogue_courant)
      principale_->selectionne_noeud(VUE_OUTILS, VUE_CHRONO - VUE_OUTILS);
    if (!dialogue_courant) setFocus();
  }
  if (timers_->period(timer_horo_direct) != 1000) timers_->arm(timer_horo_direct, 1000);
  if (en_edition()) {
    texte_gadget(gadget_etat, platform::tr_text(contexte_horo, "Monitoring").toStdString());
    texte_gadget(gadget_texte, "");
  }
  if (dialogue) dialogue->raise();
}

void horodateur::showEvent(QShowEvent*) {
  barre_->setGeometry(0, 0, width(), barre_->sizeHint().height());
  active();
}

void horodateur::montre() {
  if (installee_) active();
  surface_->update();
}

// Closing is refused while locked or while a dialog is open. Otherwise parameters are stored, data
// and any load dropped, the export file closed and the main window told the view is gone (state
// 2).
bool horodateur::CanClose() {
  if (verrouille() || dialogue) return false;
  timers_->kill(timer_horo_direct);
  if (donnees_chargees) {
    sauve_param_horo(false);
    vide_donnees();
  }
  tache_.reset();
  if (fichier_export_) {
    std::fclose(fichier_export_);
    fichier_export_ = nullptr;
  }
  vue_active = ACTIVE_AUCUNE;
  if (principale_) {
    principale_->vue_courante = -1;
    principale_->vues_ouvertes[vue_chrono] = 2;
    principale_->vues[vue_chrono] = nullptr;
    principale_->ferme_vue(HISTO_CHRONO);
  }
  return true;
}

void horodateur::closeEvent(QCloseEvent* e) { platform::close_view(*this, e, fermee_, [this] { return CanClose(); }); }

// Registers the menu table and the view: the factory builds the chart and the show callback
// re-activates it.
void enregistre_horodateur() {
  platform::register_menu("MENU_HORO", menu_horo);
  enregistre_vue(vue_chrono, {[](dor32_win& w) -> QWidget* { return new horodateur(&w); },
                              [](QWidget* vue, int32_t, bool) {
                                if (auto* h = dynamic_cast<horodateur*>(vue)) h->montre();
                              }});
  // Another view in front: the chart stops its live refresh until it is shown again.
  enregistre_suite_affichage([](dor32_win& w, int32_t id) {
    if (id == VUE_CHRONO) return;
    if (auto* h = dynamic_cast<horodateur*>(w.vues[vue_chrono].data())) h->timers().kill(timer_horo_direct);
  });
}
