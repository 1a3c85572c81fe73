/*
 * The function page window: a view menu bar above a client surface that paints a shared back
 * buffer and passes the mouse on to the page. While editing, the page redraws the block table into
 * the buffer, draws the XOR band and the selection grid over it, and changes the table through the
 * edition helpers. While running, it only asks the run thread to redraw, and it handles entering a
 * sub-page, showing a curve and going back up. State shared with the run thread and with printing
 * lives in rendu_ (geometry, buffer, page levels) and in run(). SetupWindow must run once the
 * surface has a real size, before any Paint does something.
 */
#include "editors/fonctions/fenetres/page_fonction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cstring>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/fenetres/fonction_choix.h"
#include "editors/fonctions/fenetres/dessin_fonctions.h"
#include "editors/fonctions/fenetres/menus_fonction.h"
#include "editors/fonctions/ordre_blocs.h"
#include "editors/fonctions/textes_fonctions.h"
#include "platform/qt/keyboard.h"
#include "platform/qt/menu_background.h"
#include "platform/qt/message_box.h"
#include "platform/qt/view_window.h"
#include "platform/text_codec.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/fenetres/presse_papier_fonctions.h"
#include "enregistrements/enreg_scenario.h"
#include "runtime/run/clavier_run.h"
#include "runtime/run/fichier_scenario.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/projet/sauve_projet.h"

namespace {

// The id of the main timer that Ctrl+F9 arms.
constexpr int timer_run = 35000;
// Scenario classes of the function page: into a sub-page, back out of it.
constexpr uint8_t classe_zoom_avant = enreg_scenario::zoom_entre, classe_zoom_arriere = enreg_scenario::zoom_entre + 1;

// The message given when Paste is used while running.
constexpr const char* texte_collage_en_marche = "Paste refused: the application is running";

bool en_edition() { return projet().etat.load() == etat_run::edition; }
bool en_marche() { return projet().etat.load() == etat_run::en_marche; }
// The page windows act only while editing or running.
bool actif() { return en_edition() || en_marche(); }

bloc_fonction* table() { return table_blocs_projet(); }

QString tr_page(const char* t) { return QCoreApplication::translate(contexte_page_fonction, t); }

}  // namespace

// A function-local static, built on first use and shared by every page and by the installers that
// fill its slots.
liaisons_page_fonction_t& liaisons_page_fonction() {
  static liaisons_page_fonction_t liaisons;
  return liaisons;
}

page_fonction* page_fonction_ouverte() {
  // A value of 1 means the page is set up: SetupWindow sets 1, CanClose sets 2, and the destructor
  // turns 2 back into 0. Any other value gives null.
  if (!fenetre_principale || fenetre_principale->vues_ouvertes[vue_fonctions] != 1) return nullptr;
  return dynamic_cast<page_fonction*>(fenetre_principale->vues[vue_fonctions].data());
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_page_fonction_t& amorce = liaisons_page_fonction();
}  // namespace

// The client area: it copies the back buffer to the screen and hands the mouse
// to the window.
class surface_fonction : public QWidget {
 public:
  // The surface is a child of the page. It takes no focus, so keys reach the page, and it tracks
  // the mouse, so moves without a button reach survol for the hover.
  explicit surface_fonction(page_fonction& page) : QWidget(&page), page_(page) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    // In Bode diagram mode the stored image is drawn at the diagram rectangle on white, and the
    // buffer is not used.
    if (page_.edition_.mode == MODE_BODE_DIAGRAMME && !page_.diagramme.isNull()) {
      p.fillRect(rect(), Qt::white);
      const rectangle_entier& d = page_.rendu_->diagramme;
      p.drawImage(d.gauche, d.haut, page_.diagramme);
      return;
    }
    // Only the damaged rectangle is copied from the buffer.
    page_.rendu_->tampon->paint(p, e->rect(), e->rect());
  }
  // A resize or a show goes through expose, which sets the page up on its first real size and
  // redraws it.
  void resizeEvent(QResizeEvent*) override { page_.expose(); }
  void showEvent(QShowEvent*) override { page_.expose(); }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) page_.presse(p.x(), p.y());
    else if (e->button() == Qt::RightButton) page_.clic_droit(p.x(), p.y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    page_.deplace(p.x(), p.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) page_.relache(p.x(), p.y());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) page_.double_clic(p.x(), p.y(), (e->modifiers() & Qt::ShiftModifier) != 0);
  }

 private:
  page_fonction& page_;
};

// rendu_ is shared, so that the run thread and printing can reach the buffer and geometry through
// page_fonctions_montree.
page_fonction::page_fonction(QWidget* parent, std::recursive_timed_mutex* verrou)
    : QWidget(parent), rendu_(std::make_shared<rendu_fonctions>(verrou)) {
  setFocusPolicy(Qt::StrongFocus);
  QVBoxLayout* l = nullptr;
  barre_ = platform::add_view_menu_bar(*this, l);
  platform::view_mnemonics_first(barre_);
  surface_ = new surface_fonction(*this);
  l->addWidget(surface_, 1);
  rendu_->tampon->set_widget(surface_);
  // The edition state and the render use the same page levels, so entering or leaving a sub-page
  // on either side shows on both.
  edition_.niveaux = rendu_->niveaux;
  // A table of a damaged file keeps its blocks together.
  if (projet().bloc && en_edition()) edition_.nombre_blocs = compacte_blocs(table());
  else if (projet().bloc) edition_.nombre_blocs = compte_blocs(table());
}

page_fonction::~page_fonction() {
  // The buffer is marked dead before the widget goes, and the shown page is cleared only when it
  // is still this page's render.
  rendu_->tampon->mark_dead();
  if (page_fonctions_courante() == rendu_) page_fonctions_montree(nullptr);
  if (fenetre_principale && fenetre_principale->vues_ouvertes[vue_fonctions] == 2)
    fenetre_principale->vues_ouvertes[vue_fonctions] = 0;
}

QWidget* page_fonction::surface() const { return surface_; }

void page_fonction::SetupWindow() {
  if (fenetre_principale) fenetre_principale->vues_ouvertes[vue_fonctions] = 1;
  // The geometry of the view area, the buffer of the client area.
  rendu_fonctions& r = *rendu_;
  // Both sizes are at least 1, so the buffer is never sized to zero.
  r.largeur = std::max(1, surface_->width());
  r.hauteur = std::max(1, surface_->height());
  // The grid geometry comes from the whole window, while the buffer takes the surface's size below
  // the menu bar.
  r.geometrie = geometrie_de_vue(width(), height());
  edition_.geometrie = r.geometrie;
  // The 640 x 350 diagram is centred: a window of 800 x 600 gives left 80, top 125, and the
  // rectangle (80,125)-(720,475).
  const int gauche = (width() - 640) / 2, haut = (height() - 350) / 2;
  r.diagramme = {gauche, haut, gauche + 640, haut + 350};
  r.tampon->resize(r.largeur, r.hauteur, couleur_palette(WHITE));
  // After setup no curve is shown.
  run().courbe_montree = -1;

  enregistre_menus_fonction();
  // MENU_F1 while the run state is even (edit, ended, stop asked), MENU_VISUDYN while odd.
  const bool impair = (static_cast<int32_t>(projet().etat.load()) & 1) != 0;
  // e.g. the edit state gives MENU_F1, and the running state gives MENU_VISUDYN.
  menu_ = std::make_unique<platform::Menu>(impair ? "MENU_VISUDYN" : "MENU_F1", contexte_page_fonction);
  menu_->on_command([this](int id) { EvCommand(id); });
  menu_->on_enable([this](int id) { return EvCommandEnable(id); });
  menu_->attach(barre_);
  platform::menu_background(barre_, platform::page_menu_colour);
  installee_ = true;
  // The page becomes the one the run thread draws, and only after its geometry and buffer are set.
  page_fonctions_montree(rendu_);
  // Once the window is up: a box over a window not yet shown would come first.
  QMetaObject::invokeMethod(this, [this] { signale_limite(); }, Qt::QueuedConnection);
  // Opened by Run: the run thread draws it in its first cycle.
  if (en_route(projet().etat.load())) run().demandes_redessin[ACTIVE_FONCTIONS].fetch_add(1);
}

void page_fonction::installe() {
  // A page that is hidden, closed or not yet laid out (width of 1 or less) waits; the next resize
  // or show calls expose again.
  if (installee_ || fermee_ || !isVisible() || surface_->width() <= 1) return;
  SetupWindow();
}

void page_fonction::expose() {
  if (fermee_) return;
  if (!installee_) {
    installe();
    if (!installee_) return;
  } else if (!en_marche() && edition_.mode != MODE_BODE_BALAYAGE) {
    // The run thread reads the geometry while it runs, the Bode sweep draws at the
    // diagram's place: a new size waits for Stop or for the sweep's end.
    rendu_fonctions& r = *rendu_;
    if (surface_->width() != r.largeur || surface_->height() != r.hauteur) {
      // Setup is redone from scratch for the new surface size: the geometry, the diagram
      // rectangle, the buffer size and the menu.
      installee_ = false;
      SetupWindow();
    }
  }
  // Each expose ends in a Paint, which only acts when the page is set up.
  Paint();
}

void page_fonction::montre() {
  if (!installee_) {
    installe();
    return;
  }
  // While running, drawing belongs to the run thread, so showing the page only increases its
  // request counter.
  if (en_marche()) run().demandes_redessin[ACTIVE_FONCTIONS].fetch_add(1);
  else Paint();
  active();
}

// Only in the edit state does it recount the table and redraw the whole page into the buffer. It
// then draws again the overlays that the full redraw wiped out, in this order: the reselection
// grid, the band and the active selection's grid.
void page_fonction::Paint() {
  if (!installee_ || fermee_ || !projet().bloc) return;
  // The Bode modes only repaint the surface, which draws the stored diagram image.
  if (edition_.mode == MODE_BODE_DIAGRAMME || edition_.mode == MODE_BODE_BALAYAGE) {
    surface_->update();
    return;
  }
  if (en_marche() || projet().etat.load() == etat_run::demarrage) {
    // While starting or running, a request is counted only when this view is the active one.
    if (vue_active.load() == ACTIVE_FONCTIONS) run().demandes_redessin[ACTIVE_FONCTIONS].fetch_add(1);
    return;
  }
  if (!en_edition()) return;
  edition_.nombre_blocs = compte_blocs(table());
  chemin_fonctions chemin;
  // When the redraw fails, the caption, the selection and the overlays are left as they were.
  if (!redessine_page(*rendu_, table(), edition_.nombre_blocs, true, &chemin)) return;
  apres_redessin(chemin);
  if (edition_.reselection) selectionne_sous_souris(edition_.dernier_point[0], edition_.dernier_point[1]);
  // The band is drawn in XOR; drawn once over the fresh image, it is visible again.
  if (edition_.glisse) dessine_bande();
  if (edition_.selection_active) dessine_grille_selection(edition_.cadre);
}

// After a whole redraw: the caption, the navigator's item and the focus.
void page_fonction::apres_redessin(const chemin_fonctions& chemin) {
  edition_.chemin = chemin.chemin;
  edition_.nom_sous_page = chemin.nom_sous_page;
  // The full redraw dropped what was drawn on the old image, so the link state, the selection and
  // the hover highlight are reset.
  edition_.etat_lien = SOURIS_SANS_LIEN;
  edition_.selection = {};
  surbrillance_ = false;
  textes_barre_etat(chemin.chemin, "");
  const int32_t v = vue_active.load();
  // The navigator item and the focus are only taken when this page or no page is active, no dialog
  // is open and no print mask is set.
  if ((v == ACTIVE_FONCTIONS || v == ACTIVE_AUCUNE) && !dialogue_courant && projet().masque_impression == 0) {
    if (fenetre_principale && fenetre_principale->navigateur_construit)
      fenetre_principale->selectionne_noeud(VUE_FONCTIONS, 1);
    if (isVisible()) setFocus();
  }
}

void page_fonction::dessine_grille_selection(const selection_cellules& s) {
  // Waits up to 2 s for the buffer; if it cannot get it, no grid is drawn.
  platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(2000));
  if (!passe) return;
  platform::Dc dc(passe.image());
  trace_grille(dc, edition_.geometrie, s, couleur_palette(BLACK));
  // The whole client area is marked for repaint, not only the grid's rectangle.
  rendu_->tampon->invalidate(QRect(0, 0, rendu_->largeur, rendu_->hauteur));
}

void page_fonction::dessine_bande() {
  platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(2000));
  if (!passe) return;
  platform::Dc dc(passe.image());
  const int32_t* b = edition_.bande;
  // When a link is being drawn, the line of the link is drawn instead of the rubber band.
  trace_bande(dc, b[0], b[1], b[2], b[3], edition_.etat_lien != SOURIS_SANS_LIEN);
  rendu_->tampon->invalidate(QRect(0, 0, rendu_->largeur, rendu_->hauteur));
}

// The cell under the pointer becomes the selection (clamped to the grid) unless
// it lies in the selection already; the grid of the selection is drawn.
void page_fonction::selectionne_sous_souris(int x, int y) {
  // The cell is clamped to the grid (last argument false), unlike the run-time lookups, which pass
  // true.
  const case_grille c = cellule_sous_point(edition_.geometrie, x, y, false);
  if (edition_.selection.contient(c.colonne, c.rangee)) return;
  // The old grid is erased by a full Paint. Reselection and the active selection are switched off
  // around that Paint, so that Paint neither draws the old grids again nor calls this method back
  // through reselection.
  if (edition_.selection.existe()) {
    const bool reselection = edition_.reselection;
    edition_.reselection = false;
    const bool active = edition_.selection_active;
    edition_.selection_active = false;
    Paint();
    edition_.selection_active = active;
    edition_.reselection = reselection;
  }
  // A one-cell selection, from column to column and from row to row.
  edition_.selection = {c.colonne, c.colonne, c.rangee, c.rangee};
  dessine_grille_selection(edition_.selection);
}

void page_fonction::active() {
  // Acts only for an open, unmasked page that is the active view, and only while editing or
  // running.
  if (fermee_ || projet().masque_impression != 0 || vue_active.load() != ACTIVE_FONCTIONS) return;
  if (projet().etat.load() != etat_run::edition && !en_marche()) return;
  if (fenetre_principale && fenetre_principale->navigateur_construit)
    fenetre_principale->selectionne_noeud(VUE_FONCTIONS, 1);
  if (dialogue_courant) dialogue_courant->raise();
  else if (isVisible()) setFocus();
}

void page_fonction::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Each time the window becomes active, active() runs again.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) active();
}

dialogues_fonctions page_fonction::dialogues() {
  dialogues_fonctions d;
  liaisons_page_fonction_t& s = liaisons_page_fonction();
  d.choix = [this, &s](bloc_fonction& b) {
    // Without an installed chooser, the built-in tree dialog is used.
    return s.fonction_choix ? s.fonction_choix(this, b) : choisit_type_bloc(this, b);
  };
  // Properties stay empty when no slot is installed.
  if (s.renseigne_fct) d.proprietes = [this, &s](bloc_fonction& b) { return s.renseigne_fct(this, b); };
  d.saisie = [this, &s](const std::string& titre, std::string& texte, int longueur) {
    const QString t = QString::fromStdString(titre);
    if (s.saisie_texte) return s.saisie_texte(this, t, texte, longueur);
    // Without an input slot, the text is copied into a zeroed buffer of longueur + 1 bytes.
    // strncpy copies at most longueur bytes, so the last byte stays 0: for longueur 8,
    // "ABCDEFGHIJ" becomes "ABCDEFGH". The text is read back whatever the dialog's result.
    std::vector<char> tampon(static_cast<size_t>(longueur) + 1, 0);
    std::strncpy(tampon.data(), texte.c_str(), static_cast<size_t>(longueur));
    saisie_txt dialogue(this, t, tampon.data(), longueur + 1, false);
    const int r = dialogue.Execute();
    texte = tampon.data();
    return r == 1;
  };
  // The whole project is saved, and true is returned only when the save succeeded.
  d.sauve_projet = [] { return sauvegarde_reussie(sauve_projet(SAUVER)); };
  d.bode = [this, &s](int bloc) {
    s.bode_trace(*this, bloc);
  };
  return d;
}

// The table is full: said once, until it has room again.
void page_fonction::signale_limite() {
  // The table is full only while editing with a table loaded, and when the counted blocks reach
  // blocs_max.
  const bool pleine = projet().bloc && en_edition() && compte_blocs(table()) >= blocs_max;
  if (!pleine) {
    // Clearing the flag lets the next time the table fills warn again.
    limite_signalee_ = false;
    return;
  }
  if (limite_signalee_) return;
  limite_signalee_ = true;
  const QString texte = tr_page("The Limit of ") + QString::number(blocs_max) + tr_page(" functions is reach...");
  platform::message_box(this, texte, tr_page("Function Editor"), platform::MB_OK | platform::MB_ICONWARNING);
}

void page_fonction::copie() {
  // The copied blocks' bytes go to the function clipboard.
  pose_octets_fonctions(copie_blocs(edition_, table()));
}

void page_fonction::colle() {
  const std::optional<std::vector<uint8_t>> o = octets_presse_papier_fonctions();
  if (!o) return;
  // The page is repainted only when something was pasted; the limit is checked in either case.
  if (colle_blocs(edition_, table(), *o)) Paint();
  signale_limite();
}

void page_fonction::coupe() {
  std::vector<uint8_t> o;
  const bool coupe = coupe_blocs(edition_, table(), o);
  pose_octets_fonctions(o);
  // The page is repainted only when blocks were cut.
  if (coupe) Paint();
}

void page_fonction::cree() {
  if (cree_renseigne_bloc(edition_, table(), dialogues())) Paint();
  signale_limite();
}

// Returns the action for a menu id, or an empty function for an id it does not know.
// EvCommandEnable uses that emptiness, so every known id stays enabled, and the action itself
// checks the mode and the state when it runs.
std::function<void()> page_fonction::commande(int id) {
  switch (id) {
    case CM_FCT_FERMER:
    case CM_FCT_FERMER_2:
      return [this] {
        // Close does nothing during the sweep. From the diagram it goes back to the blocks instead
        // of closing.
        if (edition_.mode == MODE_BODE_BALAYAGE) return;
        if (edition_.mode == MODE_BODE_DIAGRAMME) {
          edition_.mode = MODE_BLOCS;
          Paint();
          return;
        }
        CloseWindow();
      };
    case CM_FCT_VISUDYN: return [this] { visudyn(); };
    case CM_FCT_AIDE:
      return [] {
        if (fenetre_principale) fenetre_principale->ouvre_doc_pdf(64);
      };
    case CM_FCT_IMPRIMER: return [this] { liaisons_page_fonction().imprime_fonctions(*this); };
    default: break;
  }
  std::function<void()> edite;
  switch (id) {
    case CM_FCT_COPIER:
    case CM_FCT_POP_COPIER: edite = [this] { copie(); }; break;
    case CM_FCT_CREER:
    case CM_FCT_POP_CREER: edite = [this] { cree(); }; break;
    case CM_FCT_PERIODE:
      edite = [this] {
        if (commande_periode(edition_, table(), dialogues())) Paint();
      };
      break;
    case CM_FCT_SATURATION:
      edite = [this] {
        if (commande_saturation(edition_, table(), dialogues())) Paint();
      };
      break;
    case CM_FCT_COLLER:
    case CM_FCT_POP_COLLER: edite = [this] { colle(); }; break;
    case CM_FCT_COUPER:
    case CM_FCT_POP_COUPER: edite = [this] { coupe(); }; break;
    case CM_FCT_ZOOM_AVANT:
    case CM_FCT_POP_ZOOM_AVANT:
      edite = [this] {
        if (zoom_avant(edition_, table(), dialogues())) Paint();
      };
      break;
    case CM_FCT_ZOOM_ARRIERE:
    case CM_FCT_POP_ZOOM_ARRIERE:
      edite = [this] {
        if (zoom_arriere(edition_)) Paint();
      };
      break;
    default: return {};
  }
  // The table is edited only while the run thread is not working on it; Copy
  // only reads it, and Paste says why it does nothing.
  const bool copie = id == CM_FCT_COPIER || id == CM_FCT_POP_COPIER;
  const bool colle = id == CM_FCT_COLLER || id == CM_FCT_POP_COLLER;
  return [this, edite, copie, colle] {
    // Edit commands act only on the blocks. e.g. Cut while running does nothing, and Paste while
    // running gives the refusal message.
    if (edition_.mode != MODE_BLOCS) return;
    if (en_edition() || (copie && en_marche())) edite();
    else if (colle && en_marche()) refus_fonctions(texte_collage_en_marche);
  };
}

void page_fonction::EvCommand(int id) {
  if (auto action = commande(id)) action();
}

bool page_fonction::EvCommandEnable(int id) { return static_cast<bool>(commande(id)); }

void page_fonction::visudyn() {
  // & 15 keeps the last synoptic page in 0..15.
  if (fenetre_principale) fenetre_principale->affiche_vue(vue_page_synoptique(derniere_page_ima.load() & 15));
}

// Returns true when the key was used; an unused key goes on to QWidget's default handling.
bool page_fonction::touche(int touche_qt, bool ctrl, bool shift) {
  // Outside the blocks mode every key is swallowed.
  if (edition_.mode != MODE_BLOCS) return true;
  if (en_marche()) {
    // While running, the run keyboard gets the key first, and a nonzero result means it used the
    // key.
    if (clavier_run(platform::virtual_key(touche_qt, ctrl ? Qt::ControlModifier : Qt::NoModifier)) != 0) return true;
    // Copy and Paste keep their keys while running.
    const bool copie = ctrl && (touche_qt == Qt::Key_C || touche_qt == Qt::Key_Insert);
    const bool colle = (ctrl && touche_qt == Qt::Key_V) || (shift && !ctrl && touche_qt == Qt::Key_Insert);
    if (copie) EvCommand(CM_FCT_COPIER);
    if (colle) EvCommand(CM_FCT_COLLER);
    return copie || colle;
  }
  // Keys are swallowed in the states other than running and editing.
  if (!en_edition()) return true;
  const geometrie_fonctions& g = edition_.geometrie;
  switch (touche_qt) {
    case Qt::Key_Return:
    case Qt::Key_Enter: EvCommand(CM_FCT_ZOOM_AVANT); return true;
    case Qt::Key_Escape: EvCommand(CM_FCT_ZOOM_ARRIERE); return true;
    case Qt::Key_Space:
    case Qt::Key_F2: EvCommand(CM_FCT_CREER); return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
      // An arrow key moves the last click point by one cell and replays a press and a release
      // there: with cells 80 wide, Right from x 100 clicks at 180.
      int x = edition_.point_clic[0], y = edition_.point_clic[1];
      if (touche_qt == Qt::Key_Left) x -= g.largeur_cellule;
      if (touche_qt == Qt::Key_Right) x += g.largeur_cellule;
      if (touche_qt == Qt::Key_Up) y -= g.hauteur_cellule;
      if (touche_qt == Qt::Key_Down) y += g.hauteur_cellule;
      presse(x, y);
      relache(x, y);
      return true;
    }
    case Qt::Key_Insert:
      if (ctrl) EvCommand(CM_FCT_COPIER);
      else if (shift) EvCommand(CM_FCT_COLLER);
      return ctrl || shift;
    case Qt::Key_C:
      if (ctrl) EvCommand(CM_FCT_COPIER);
      return ctrl;
    case Qt::Key_V:
      if (ctrl) EvCommand(CM_FCT_COLLER);
      return ctrl;
    case Qt::Key_X:
      if (ctrl) EvCommand(CM_FCT_COUPER);
      return ctrl;
    case Qt::Key_Delete: EvCommand(CM_FCT_COUPER); return true;
    case Qt::Key_F9:
      // Ctrl+F9 arms timer_run with 100.
      if (ctrl) arme_timer_principal(timer_run, 100);
      return ctrl;
    default: return false;
  }
}

void page_fonction::keyPressEvent(QKeyEvent* e) {
  if (!touche(e->key(), (e->modifiers() & Qt::ControlModifier) != 0, (e->modifiers() & Qt::ShiftModifier) != 0))
    QWidget::keyPressEvent(e);
}

bool page_fonction::CanClose() {
  // A window in the sweep refuses to close. Otherwise the page leaves the diagram mode, gives up
  // being active and shown, and hides any curve.
  if (edition_.mode == MODE_BODE_BALAYAGE) return false;
  if (edition_.mode == MODE_BODE_DIAGRAMME) edition_.mode = MODE_BLOCS;
  if (vue_active.load() == ACTIVE_FONCTIONS) vue_active = ACTIVE_AUCUNE;
  page_fonctions_montree(nullptr);
  run().courbe_montree = -1;
  rendu_->tampon->mark_dead();
  if (fenetre_principale) {
    fenetre_principale->vue_courante = -1;
    // State 2 marks the page as closed; the destructor turns it back into 0.
    fenetre_principale->vues_ouvertes[vue_fonctions] = 2;
    fenetre_principale->vues[vue_fonctions] = nullptr;
    fenetre_principale->ferme_vue(HISTO_FONCTIONS);
  }
  return true;
}

void page_fonction::CloseWindow() { close(); }

void page_fonction::garde_edition() {
  // Keeps the table in a form that can be saved: any gesture in progress is abandoned, and the
  // blocks are ordered unless links hold indexes.
  if (!projet().bloc) return;
  // Whether a gesture was in progress is read before abandonne_geste runs.
  const bool geste = edition_.deplacement || edition_.etat_lien != SOURIS_SANS_LIEN;
  abandonne_geste(edition_, table());
  // Between Run and Stop the links hold block indexes: the order is kept as it is.
  if (!run().liens_indices.load()) blocs_ordonne(table(), compte_blocs(table()));
  // With the display gone the loop never runs again: nothing is drawn then.
  if (geste) QMetaObject::invokeMethod(this, [this] { Paint(); }, Qt::QueuedConnection);
}

void page_fonction::closeEvent(QCloseEvent* e) {
  // garde_edition runs before CanClose, while the page's state still exists.
  platform::close_view(*this, e, fermee_, [this] {
    garde_edition();
    return CanClose();
  });
}

// Mouse while editing (mode 0) and running; nothing in the other states.

int page_fonction::couleur_sous(int x, int y) {
  // Ports are recognised by colour: the pixel under the pointer is mapped to the nearest palette
  // index. A point outside the image, or a buffer not obtained within 200 ms, gives WHITE.
  platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(200));
  if (!passe) return WHITE;
  const QImage& i = passe.image();
  if (!i.rect().contains(x, y)) return WHITE;
  return couleur_palette_proche(platform::to_colorref(i.pixelColor(x, y)));
}

void page_fonction::presse(int x, int y) {
  // A press acts only in the blocks mode, and only while editing or running.
  if (edition_.mode != MODE_BLOCS || !actif()) return;
  if (en_marche()) {
    run_presse(x, y);
    return;
  }
  edition_fonctions& e = edition_;
  e.point_clic[0] = x;
  e.point_clic[1] = y;
  // Without an active selection, the previous frame is forgotten.
  if (!e.selection_active) e.cadre = {};
  bool deplacement = false;
  if (e.selection_active) {
    const rectangle_entier r = rect_selection(e.geometrie, e.cadre);
    // A press inside the active frame starts a move: its blocks are cut to the clipboard, and the
    // band takes the frame's rectangle.
    if (x >= r.gauche && x < r.droite && y >= r.haut && y < r.bas) {
      e.dernier_point[0] = x;
      e.dernier_point[1] = y;
      std::vector<uint8_t> o;
      // A frame whose blocks cannot be cut (none, or a full sub-page) moves nothing.
      if (coupe_blocs(e, table(), o)) {
        pose_octets_fonctions(o);
        e.deplacement = deplacement = true;
        e.bande[0] = r.gauche;
        e.bande[1] = r.haut;
        e.bande[2] = r.droite;
        e.bande[3] = r.bas;
        e.glisse = true;
        // Paint removes the cut blocks and, since glisse is set, draws the band itself, which is
        // why this path returns before the band is drawn below.
        Paint();
        return;
      }
    }
    // A press outside the frame, or a failed cut, drops the selection.
    e.selection_active = false;
    e.cadre = {};
  }
  if (!deplacement) {
    // A new band starts as a point at the press after a full redraw. presse_port may then start a
    // link when the colour under the press is a port.
    Paint();
    e.bande[0] = e.bande[2] = x;
    e.bande[1] = e.bande[3] = y;
    e.glisse = true;
    presse_port(e, table(), couleur_sous(x, y), x, y);
  }
  // Draws the new band once (XOR).
  dessine_bande();
}

void page_fonction::deplace(int x, int y) {
  if (edition_.mode != MODE_BLOCS || !en_edition()) return;
  edition_fonctions& e = edition_;
  // With no band and no link, a move only updates the hover.
  if (!e.glisse && e.etat_lien == SOURIS_SANS_LIEN) {
    survol(x, y);
    return;
  }
  // The first XOR drawing erases the old band, and the second one draws the band at its new place.
  dessine_bande();
  if (e.deplacement) {
    // A move shifts the whole band by the pointer's step: from (100,50) to (110,45), dx is 10 and
    // dy is -5.
    const int dx = x - e.dernier_point[0], dy = y - e.dernier_point[1];
    e.bande[0] += dx;
    e.bande[2] += dx;
    e.bande[1] += dy;
    e.bande[3] += dy;
    e.dernier_point[0] = x;
    e.dernier_point[1] = y;
  } else {
    // Otherwise the band's second corner follows the pointer.
    e.bande[2] = x;
    e.bande[3] = y;
  }
  dessine_bande();
  if (e.etat_lien != SOURIS_SANS_LIEN) {
    // While linking, the cursor shows whether the pointer is over a port colour.
    const bool port = couleur_port(couleur_sous(x, y));
    surface_->setCursor(port ? Qt::DragLinkCursor : Qt::CrossCursor);
  }
}

void page_fonction::survol(int x, int y) {
  const int c = couleur_sous(x, y);
  if (!couleur_port(c)) {
    surface_->setCursor(Qt::ArrowCursor);
    surbrillance_ = false;
    return;
  }
  surface_->setCursor(Qt::PointingHandCursor);
  // The highlight is drawn once per hover, and only for magenta or yellow ports.
  if (surbrillance_ || (c != MAGENTA && c != YELLOW)) return;
  surbrillance_ = true;
  // The linked port and the one at the other end of its link take the other colour.
  const geometrie_fonctions& g = edition_.geometrie;
  const case_grille k = cellule_sous_point(g, x, y, true);
  // e.g. column 2 and row 1 give cell 4 + 8 + 1 = 13.
  const int cellule = 4 + k.colonne * 4 + k.rangee;
  const int i = bloc_de_cellule(edition_, table(), cellule);
  if (i < 0) return;
  const int port = port_sous_point(g, k, x, y);
  const bloc_fonction& b = table()[i];
  // A free port has no other end to highlight.
  if (b.lien(port) == bloc_fonction::port_libre) return;
  const platform::ColorRef autre = couleur_palette(c == MAGENTA ? YELLOW : MAGENTA);
  platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(200));
  if (!passe) return;
  platform::Dc dc(passe.image());
  trace_port(dc, g, cellule, port, autre);
  const int j = bloc_de_cellule(edition_, table(), b.lien(port));
  // port_lie modulo nombre_ports gives the port number at the other block, and it is drawn only
  // when a block is found for the linked cell.
  if (j >= 0) trace_port(dc, g, b.lien(port), b.port_lie(port) % bloc_fonction::nombre_ports, autre);
  rendu_->tampon->invalidate(QRect(0, 0, rendu_->largeur, rendu_->hauteur));
}

void page_fonction::relache(int x, int y) {
  if (edition_.mode != MODE_BLOCS || !en_edition()) return;
  edition_fonctions& e = edition_;
  // Nothing is released when there is no band and no link.
  if (!e.glisse && e.etat_lien == SOURIS_SANS_LIEN) return;
  // Erases the band before the result is drawn.
  dessine_bande();
  e.glisse = false;
  surface_->setCursor(Qt::ArrowCursor);
  if (e.etat_lien != SOURIS_SANS_LIEN) {
    // A link ends through relache_port, and the page is repainted only when the link changed the
    // table.
    if (relache_port(e, table(), couleur_sous(x, y), x, y)) Paint();
    return;
  }
  // The corners are put in order, so a band dragged up or left gives the same selection.
  int x1 = std::min(e.bande[0], e.bande[2]), x2 = std::max(e.bande[0], e.bande[2]);
  int y1 = std::min(e.bande[1], e.bande[3]), y2 = std::max(e.bande[1], e.bande[3]);
  // A move lands on the cell under the dragged frame's top-left corner.
  if (e.deplacement) {
    x1 = x2 = e.bande[0];
    y1 = y2 = e.bande[1];
  }
  e.selection = selection_de_bande(e.geometrie, x1, y1, x2, y2);
  // A plain drag over no cell selects nothing.
  if (!e.selection.existe() && !e.deplacement) return;
  dessine_grille_selection(e.selection);
  if (e.deplacement) {
    e.deplacement = false;
    e.selection_active = false;
    // termine_deplacement places the moved blocks at the selection.
    termine_deplacement(e, table());
    Paint();
    signale_limite();
    return;
  }
  // The selection becomes the frame, which a later press can move and which Cut and Copy use.
  e.cadre = e.selection;
  e.selection_active = true;
}

void page_fonction::double_clic(int x, int y, bool shift) {
  if (edition_.mode != MODE_BLOCS || !actif()) return;
  if (en_marche()) {
    run_double_clic(x, y);
    return;
  }
  edition_.selection_active = false;
  edition_.cadre = {};
  // During a drag the selection is not moved. A double click then runs Create, or Zoom In with
  // Shift.
  if (!edition_.glisse) selectionne_sous_souris(x, y);
  EvCommand(shift ? CM_FCT_ZOOM_AVANT : CM_FCT_CREER);
}

void page_fonction::clic_droit(int x, int y) {
  if (edition_.mode != MODE_BLOCS || !actif()) return;
  if (en_marche()) {
    run_clic_droit();
    return;
  }
  edition_.selection_active = false;
  edition_.cadre = {};
  selectionne_sous_souris(x, y);
  // No menu while a link is being drawn.
  if (edition_.etat_lien != SOURIS_SANS_LIEN) return;
  std::vector<std::pair<int, QString>> articles{{CM_FCT_POP_COUPER, tr_page("Cut [Ctrl][X]/[DEL]")},
                                                {CM_FCT_POP_COPIER, tr_page("Copy [Ctrl][C]/[CTRL][Inser]")}};
  // Paste, the zooms and Create are offered only for a one-cell selection.
  if (edition_.selection.unique()) {
    articles.push_back({CM_FCT_POP_COLLER, tr_page("Paste [Ctrl][V]/[SHIFT][Inser]")});
    articles.push_back({0, QString()});
    articles.push_back({CM_FCT_POP_ZOOM_AVANT, tr_page("Zoom In")});
    articles.push_back({CM_FCT_POP_ZOOM_ARRIERE, tr_page("Zoom Out")});
    articles.push_back({0, QString()});
    articles.push_back({CM_FCT_POP_CREER, tr_page("Create/Inform")});
  }
  // The cut and copy take the cell under the pointer.
  edition_.cadre = edition_.selection;
  int choisi = 0;
  // An installed menu slot replaces the QMenu.
  if (liaisons_page_fonction().menu_contextuel) {
    choisi = liaisons_page_fonction().menu_contextuel(articles);
  } else {
    QMenu m(this);
    platform::menu_background(&m, platform::page_menu_colour);
    for (const auto& [id, texte] : articles) {
      if (id == 0) m.addSeparator();
      else m.addAction(texte)->setData(id);
    }
    // Items with id 0 are separators. Closing the menu without a choice leaves 0, and then no
    // command runs.
    if (QAction* a = m.exec(surface_->mapToGlobal(QPoint(x, y)))) choisi = a->data().toInt();
  }
  if (choisi) EvCommand(choisi);
}

// While running: a Sub Page block opens its page, a Curve block shows its curve,
// the right button goes back up (or to the synoptic page from the main page).

void page_fonction::enregistre_zoom(uint8_t classe, int index) {
  // Records only while a scenario is being recorded into an open file.
  if (run().mode_scenario != SCENARIO_ENREGISTRE || !run().scenario || !run().scenario->ouvert()) return;
  enreg_scenario r;
  // The simulated time is cut to 32 bits.
  r.temps(static_cast<uint32_t>(run().cycle.temps_simule.load()));
  r.classe(classe);
  r.index(static_cast<int16_t>(index));
  run().scenario->ajoute(r);
}

void page_fonction::run_presse(int x, int y) {
  // While running, glisse means that a curve is shown, and presses are then ignored.
  if (edition_.glisse) return;
  const case_grille c = cellule_sous_point(edition_.geometrie, x, y, true);
  const int i = bloc_de_cellule(edition_, table(), 4 + c.colonne * 4 + c.rangee);
  if (i < 0 || table()[i].type() != bloc_fonction::type_sous_page) return;
  // When entering the sub-page is refused, nothing is recorded and no redraw is asked.
  if (!edition_.niveaux->entre(table(), compte_blocs(table()), i)) return;
  enregistre_zoom(classe_zoom_avant, i);
  run().demandes_redessin[ACTIVE_FONCTIONS].fetch_add(1);
}

void page_fonction::run_double_clic(int x, int y) {
  // A double click on a shown curve prints it, unless the print mask is set.
  if (edition_.glisse) {
    if (projet().masque_impression == 0) EvCommand(CM_FCT_IMPRIMER);
    return;
  }
  const case_grille c = cellule_sous_point(edition_.geometrie, x, y, true);
  const int i = bloc_de_cellule(edition_, table(), 4 + c.colonne * 4 + c.rangee);
  if (i < 0 || table()[i].type() != B_COURBE) return;
  run().courbe_montree = i;
  // glisse marks the curve as shown until a right click.
  edition_.glisse = true;
  // The run thread's redraw of a curve shown asks its next evaluation for a whole sheet.
  run().demandes_redessin[ACTIVE_FONCTIONS].fetch_add(1);
}

void page_fonction::run_clic_droit() {
  // On the main page with no curve shown, the right button opens VisuDyn.
  if (edition_.niveaux->lit().profondeur == 0 && !edition_.glisse) {
    visudyn();
    return;
  }
  if (edition_.glisse) {
    // With a curve shown, the right button hides it and the page is drawn again.
    run().courbe_montree = -1;
    edition_.glisse = false;
    run().demandes_redessin[ACTIVE_FONCTIONS].fetch_add(1);
    return;
  }
  // Otherwise the step up is recorded and the page goes up one level, with any link state reset.
  enregistre_zoom(classe_zoom_arriere, 0);
  edition_.niveaux->remonte();
  edition_.etat_lien = SOURIS_SANS_LIEN;
  run().demandes_redessin[ACTIVE_FONCTIONS].fetch_add(1);
}
