/*
 * Builds and drives the GRAFCET page window: a Qt widget with a menu bar above a child surface
 * that paints from a shared back buffer and passes mouse presses, moves, releases and
 * double-clicks to the page. The drawing state lives in a shared rendu_grafcet, which both this
 * GUI code and the run thread's redraws use. In the edit state the page redraws itself; while
 * running it only increments run().demandes_redessin for the GRAFCET entry. SetupWindow runs once,
 * on the surface's first show, and attaches MENU_G1 or MENU_VISUDYN according to the run state;
 * until then montre_page and peint draw nothing. Menu bar and pop-up commands both go through
 * commande, whose empty result also greys an id. Closing marks the buffer dead and detaches the
 * window from the main window, so a later page request makes a new window.
 */
#include "editors/grafcet/fenetres/page_graphe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/grafcet/fenetres/enregistre_page_graphe.h"
#include "editors/grafcet/fenetres/grf_rens.h"
#include "editors/grafcet/fenetres/menus_grafcet.h"
#include "platform/gui_post.h"
#include "platform/qt/dc.h"
#include "platform/qt/keyboard.h"
#include "platform/qt/menu_background.h"
#include "platform/qt/view_window.h"
#include "platform/text_codec.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/trace_grille.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"

namespace {

constexpr int genre_grafcet = 3;  // the GRAFCET entry of the run's redraw requests

// The cursor of a placing tool: a cross with the tool's symbol beside it.
QCursor curseur_outil(int outil) {
  // A 32x32 transparent pixmap: a cross at top left centred on (7,7), which is the hotspot given
  // to QCursor, and the tool's symbol in the 14x14 square at (16,16).
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QPen(Qt::black, 1));
  g.drawLine(0, 7, 14, 7);
  g.drawLine(7, 0, 7, 14);
  const QRect r(16, 16, 14, 14);
  switch (outil) {
    // The initial step is the step's square plus an inner square 2 pixels in, so it falls through
    // to draw the outer square as well.
    case OUTIL_ETAPE_INITIALE: g.drawRect(r.adjusted(2, 2, -2, -2)); [[fallthrough]];
    case OUTIL_ETAPE: g.drawRect(r); break;
    case OUTIL_TRANSITION: g.drawLine(23, 16, 23, 30); g.drawLine(18, 23, 28, 23); break;
    case OUTIL_DESTINATION: g.drawLine(23, 16, 23, 22); g.drawPolygon(QPolygon({{18, 22}, {28, 22}, {23, 28}})); break;
    case OUTIL_ORIGINE: g.drawPolygon(QPolygon({{18, 18}, {28, 18}, {23, 24}})); g.drawLine(23, 24, 23, 30); break;
    case OUTIL_ET: g.drawLine(16, 21, 30, 21); g.drawLine(16, 24, 30, 24); break;
    case OUTIL_OU: g.drawLine(16, 23, 30, 23); break;
    case OUTIL_LIEN_BAS: g.drawLine(23, 16, 23, 30); g.drawLine(20, 20, 23, 23); g.drawLine(26, 20, 23, 23); break;
    // Any other value draws only the cross.
    default: break;
  }
  return QCursor(p, 7, 7);
}

}  // namespace

liaisons_page_graphe_t& liaisons_page_graphe() {
  // A function-local static: built on the first call and shared by every caller, so all callers
  // see one table of links.
  static liaisons_page_graphe_t liaisons;
  return liaisons;
}

page_graphe* page_graphe_ouverte() {
  // A value of 1 in vues_ouvertes marks the view as open; any other value, such as the 2 that
  // CanClose writes, gives null. The dynamic_cast also gives null when the stored view is not a
  // page_graphe.
  if (!fenetre_principale || fenetre_principale->vues_ouvertes[vue_grafcet] != 1) return nullptr;
  return dynamic_cast<page_graphe*>(fenetre_principale->vues[vue_grafcet].data());
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_page_graphe_t& amorce = liaisons_page_graphe();
}  // namespace

// The client area: it copies the back buffer and hands the mouse to the window.
class surface_grafcet : public QWidget {
 public:
  explicit surface_grafcet(page_graphe& page) : QWidget(&page), page_(page) {
    // Each paint covers its whole rectangle from the buffer, so Qt does not need to clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The surface never takes focus, so keys stay with the page, whose keyPressEvent handles them.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    // Copies the exposed rectangle from the back buffer to the same place on screen; all drawing
    // happens in the buffer.
    page_.rendu_->tampon->paint(p, e->rect(), e->rect());
  }
  void resizeEvent(QResizeEvent*) override {
    // A new size recomputes the cell geometry and the buffer size, then draws the page again into
    // the resized buffer.
    page_.place_geometrie();
    page_.peint();
  }
  void showEvent(QShowEvent*) override {
    // Setup waits for the first show, so the geometry comes from the real size; installee_ makes
    // it happen only once.
    if (!page_.installee_) page_.SetupWindow();
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint q = e->position().toPoint();
    // Only left and right presses are passed on; other buttons are dropped.
    if (e->button() == Qt::LeftButton) page_.presse_gauche({q.x(), q.y()});
    else if (e->button() == Qt::RightButton) page_.presse_droite({q.x(), q.y()});
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint q = e->position().toPoint();
    // Mouse tracking is off, so moves arrive only while a button is held.
    page_.deplace_souris({q.x(), q.y()});
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint q = e->position().toPoint();
    if (e->button() == Qt::LeftButton) page_.relache_gauche({q.x(), q.y()});
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    const QPoint q = e->position().toPoint();
    if (e->button() == Qt::LeftButton) page_.double_clic({q.x(), q.y()});
  }

 private:
  page_graphe& page_;
};

page_graphe::page_graphe(QWidget* parent, std::recursive_timed_mutex* verrou)
    : QWidget(parent), rendu_(std::make_shared<rendu_grafcet>(verrou)) {
  setFocusPolicy(Qt::StrongFocus);
  QVBoxLayout* l = nullptr;
  // add_view_menu_bar sets l to the layout it creates; the surface goes below the bar with stretch
  // 1 and takes the rest of the height.
  barre_ = platform::add_view_menu_bar(*this, l);
  platform::view_mnemonics_first(barre_);
  surface_ = new surface_grafcet(*this);
  l->addWidget(surface_, 1);
  // The buffer is tied to the surface rather than the page, so its invalidations repaint the
  // client area.
  rendu_->tampon->set_widget(surface_);
  // When a block is loaded, the set of used step numbers is built from it at once.
  if (projet().bloc) etapes.reconstruit(projet().bloc);

  contextuel_ = new QMenu(this);
  platform::menu_background(contextuel_, platform::page_menu_colour);
  // Each pop-up item carries its command id in data(): montre_contextuel finds the Paste item by
  // that id, and a triggered item goes through EvCommand just like the menu bar.
  auto item = [this](int id, const char* texte) {
    QAction* a = contextuel_->addAction(QCoreApplication::translate(contexte_grafcet, texte));
    a->setData(id);
    connect(a, &QAction::triggered, this, [this, id] { EvCommand(id); });
  };
  item(CM_GRF_POPUP_COUPER, "Cut [Ctrl][X]/[DEL]");
  item(CM_GRF_POPUP_COPIER, "Copy [Ctrl][C]/[CTRL][Inser]");
  item(CM_GRF_POPUP_COLLER, "Paste [Ctrl][V]/[SHIFT][Inser]");
  contextuel_->addSeparator();
  item(CM_GRF_PROPRIETES, "Properties");

  // The run thread's redraws ask the GUI thread for the status texts, the
  // navigator item and the focus; one pending post at most.
  QPointer<page_graphe> moi(this);
  // The flag is shared by the callback and the posted task. It is set when a post is queued and
  // cleared when the post runs, so a burst of calls queues a single call to active.
  auto en_attente = std::make_shared<std::atomic<bool>>(false);
  rendu_->montre_page = [moi, en_attente] {
    // exchange returns the old value; true means a post is already waiting, so this call adds
    // nothing.
    if (en_attente->exchange(true)) return;
    platform::post_to_gui([moi, en_attente] {
      // The flag is cleared before active runs, so a request made during active queues a new post.
      en_attente->store(false);
      // moi is a QPointer: if the window was deleted before the post ran, it is null and nothing
      // is called.
      if (moi) moi->active();
    });
  };
}

// Only the buffer is marked dead; the rendu_grafcet itself stays alive while other shared_ptr
// holders keep it.
page_graphe::~page_graphe() { rendu_->tampon->mark_dead(); }

QWidget* page_graphe::surface() const { return surface_; }

bool page_graphe::edition() const { return projet().etat.load() == etat_run::edition; }

void page_graphe::place_geometrie() {
  // Pass takes the buffer for at most 2 s; when it cannot be had, the old geometry and buffer size
  // are kept.
  platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(2000));
  if (!passe) return;
  // The cells are laid out on the view area, the menu bar included.
  rendu_->geometrie = geometrie_vue(width(), height());
  // Width and height are kept at 1 or more, so a surface shrunk to nothing still gets a valid
  // image; the palette's WHITE entry is given as the colour.
  rendu_->tampon->resize(std::max(1, surface_->width()), std::max(1, surface_->height()),
                         programme().palette[WHITE]);
}

void page_graphe::SetupWindow() {
  // Set first, so a show that arrives during setup does not run setup again.
  installee_ = true;
  place_geometrie();
  // Any press, drag or block left over from before starts out cleared.
  drapeau_deplacement = drapeau_bloc = drapeau_presse = 0;
  bloc_copie.efface();
  // The menus must be registered before platform::Menu is built from one of them by name.
  enregistre_menus_grafcet();
  // The resource is chosen only here: a running project gets MENU_VISUDYN, otherwise MENU_G1.
  // marque_outil checks this name before it ticks tools.
  menu_ = std::make_unique<platform::Menu>(en_route(projet().etat.load()) ? "MENU_VISUDYN" : "MENU_G1",
                                           contexte_grafcet);
  menu_->on_command([this](int id) { EvCommand(id); });
  // The enable callback greys each id for which commande returns no action.
  menu_->on_enable([this](int id) { return EvCommandEnable(id); });
  menu_->attach(barre_);
  platform::menu_background(barre_, platform::page_menu_colour);
  // The edit state draws at once; in any other state the run side is asked to redraw the GRAFCET
  // page.
  if (edition()) grafcet_redessine(true);
  else ++run().demandes_redessin[genre_grafcet];
}

void page_graphe::montre_page(int page) {
  // Page numbers outside 0..nombre_pages_grafcet-1 are ignored.
  if (page < 0 || page >= nombre_pages_grafcet) return;
  // Put back on the page it was cut from, before another page is shown.
  remet_deplacement();
  // While the properties dialog is open the current page is not changed; the flags below are
  // cleared either way.
  if (!dialogue_) rendu_->page_courante = page;
  drapeau_bloc = drapeau_presse = 0;
  // Before setup the page number is only stored, and SetupWindow draws it later.
  if (!installee_) return;
  if (edition()) {
    peint();
    // A fault that Check found on this page is outlined now that the page is shown.
    montre_faute();
  }
  else if (projet().etat.load() == etat_run::en_marche) ++run().demandes_redessin[genre_grafcet];
}

void page_graphe::active() {
  // Does nothing on a closed window, while a dialog is open, or while masque_impression is
  // non-zero.
  if (fermee_ || dialogue_courant || projet().masque_impression != 0) return;
  const int32_t vue = vue_active.load();
  // Acts only when the GRAFCET view, or no view, is active, so another view keeps its status bar
  // text and navigator item.
  if (vue != ACTIVE_GRAFCET && vue != ACTIVE_AUCUNE) return;
  const etat_run etat = projet().etat.load();
  if (etat == etat_run::edition && projet().bloc) {
    // The page name is read from the block as fixed-size 8-bit text and converted from CP-1252; a
    // page named P1 shows as the translated "Grafcet" followed by " P1".
    const std::string nom = platform::cp1252_to_utf8(
        platform::get_text(adresse_nom_page_grafcet(projet().bloc, page()), taille_nom_page));
    const QByteArray grafcet = QCoreApplication::translate(contexte_grafcet, "Grafcet").toUtf8();
    textes_barre_etat(grafcet.toStdString() + " " + nom, "");
  }
  if ((etat == etat_run::edition || etat == etat_run::en_marche) && fenetre_principale)
    fenetre_principale->selectionne_noeud(VUE_GRAFCET, page() + 1);
  setFocus();
}

void page_graphe::marque_outil() {
  // Tool ticks exist only in MENU_G1; with MENU_VISUDYN, or before setup, nothing happens.
  if (!menu_ || menu_->resource() != "MENU_G1") return;
  // All tool items from 620 to 627 are unticked first, so only the current tool stays ticked;
  // CM_GRF_SELECTION (619) is outside this loop.
  for (int id = CM_GRF_ETAPE_INITIALE; id <= CM_GRF_LIEN_BAS; ++id) menu_->set_checked(id, false);
  if (outil >= OUTIL_ETAPE_INITIALE && outil <= OUTIL_LIEN_BAS) {
    // choix_outil stores outil as id minus CM_GRF_ETAPE_INITIALE, so adding that back gives the
    // menu id: CM_GRF_TRANSITION 622 gives outil 2, which ticks 620 + 2.
    menu_->set_checked(CM_GRF_ETAPE_INITIALE + outil, true);
    surface_->setCursor(curseur_outil(outil));
  } else {
    // Outside the placing tools the plain arrow is used.
    surface_->setCursor(Qt::ArrowCursor);
  }
}

void page_graphe::grafcet_redessine(bool complet) {
  // The status bar, navigator item and focus are refreshed before each redraw.
  active();
  const bool e = edition();
  if (e) marque_outil();
  dessine_page(*rendu_, complet, selection, e);
  selection.efface();
  // Drawing here answers any pending run-side requests, so their count goes back to zero.
  run().demandes_redessin[genre_grafcet] = 0;
}

void page_graphe::peint() {
  if (!installee_ || fermee_) return;
  const etat_run etat = projet().etat.load();
  // Every repaint in these states puts the tool back to selection, so a peint after a cut or paste
  // also ends a placing tool.
  if (etat == etat_run::edition || etat == etat_run::en_marche) outil = OUTIL_SELECTION;
  if (etat == etat_run::edition) {
    // The whole page is redrawn, then the overlays still in use are drawn on top again: the rubber
    // band of a press, the dialog cell's cursor and the block's magenta grid.
    grafcet_redessine(true);
    if (drapeau_presse) trace_elastique();
    if (drapeau_dialogue) curseur_cellule(dernier_point);
    if (drapeau_bloc && !bloc_copie.vide()) trace_grille_selection(bloc_copie);
  } else if (etat == etat_run::en_marche) {
    const int32_t vue = vue_active.load();
    // While running, the run side draws the page; this only counts a request, and only when this
    // view is active.
    if (vue == ACTIVE_GRAFCET || vue == ACTIVE_AUCUNE) ++run().demandes_redessin[genre_grafcet];
  }
}

void page_graphe::trace_grille_selection(const selection_cases& s) {
  // An empty selection draws nothing and invalidates nothing.
  if (s.vide()) return;
  const QRect r = rect_cases(rendu_->geometrie, s);
  {
    // The grid is drawn inside the pass, which ends at the close of the block before the
    // invalidation; if the buffer cannot be had within 500 ms, nothing is drawn.
    platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(500));
    if (!passe) return;
    platform::Dc dc(passe.image());
    trace_grille(dc, r.left(), r.top(), r.right(), r.bottom(), rendu_->geometrie.cote, rendu_->geometrie.cote,
                 programme().palette[MAGENTA]);
  }
  // One pixel is added on every side, so grid lines on the rectangle's border are repainted too.
  rendu_->tampon->invalidate(r.adjusted(-1, -1, 1, 1));
}

void page_graphe::curseur_cellule(point_grafcet p) {
  dernier_point = p;
  // The point's cell is clamped to the grid, so a point outside it selects the nearest edge cell;
  // a column of -1 becomes 0.
  const int32_t x = std::clamp(colonne_du_point(rendu_->geometrie, p.x), 0, colonnes_grafcet - 1);
  const int32_t y = std::clamp(rangee_du_point(rendu_->geometrie, p.y), 0, rangees_grafcet - 1);
  // A cell inside the current selection keeps it. A new cell first redraws the old selection's
  // cells to erase their grid, then becomes the single-cell selection.
  if (!selection.contient(x, y)) {
    grafcet_redessine(false);
    selection = selection_cases::cellule(x, y);
  }
  trace_grille_selection(selection);
}

// A dotted rectangle and a square about the press point, in XOR: drawn twice
// it is gone.
void page_graphe::trace_elastique() {
  // The corners are copied before drawing.
  const point_grafcet a = elastique[0], b = elastique[1];
  QRect zone;
  {
    platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(500));
    if (!passe) return;
    platform::Dc dc(passe.image());
    // Each set_ and select_ call returns the previous value; they are restored below in reverse
    // order.
    const int rop = dc.set_rop2(platform::r2_xorpen);
    const int fond = dc.set_bk_mode(platform::bk_transparent);
    const platform::Pen pen = dc.select_pen({platform::ps_dot, 1, programme().palette[MAGENTA]});
    const platform::Brush brosse = dc.select_brush(platform::Brush::make_hollow());
    const int g = std::min(a.x, b.x), h = std::min(a.y, b.y), d = std::max(a.x, b.x), bas = std::max(a.y, b.y);
    // The band's far corner is taken one past the larger coordinates; the second rectangle spans
    // 10 pixels on each side of the press point a.
    dc.rectangle(g, h, d + 1, bas + 1);
    dc.rectangle(a.x - 10, a.y - 10, a.x + 10, a.y + 10);
    dc.select_brush(brosse);
    dc.select_pen(pen);
    dc.set_bk_mode(fond);
    dc.set_rop2(rop);
    // The zone joins the band and the 21x21 square: a press at (100,100) with a corner at
    // (140,120) gives (100,100)-(141,121) joined with the square from (90,90).
    zone = QRect(QPoint(g, h), QPoint(d + 1, bas + 1)) | QRect(a.x - 10, a.y - 10, 21, 21);
  }
  rendu_->tampon->invalidate(zone);
}

void page_graphe::choix_outil(int id) {
  // A move in progress is undone before the tool changes.
  remet_deplacement();
  // The tool is the id's offset from CM_GRF_ETAPE_INITIALE: 620 gives 0, and CM_GRF_SELECTION 619
  // gives -1.
  outil = id - CM_GRF_ETAPE_INITIALE;
  // A half-made AND/OR link, whose first click is already stored, is forgotten.
  premier_clic = clic_cellule{};
  drapeau_deplacement = drapeau_bloc = drapeau_presse = 0;
  bloc_copie.efface();
  grafcet_redessine(true);
}

// The menu bar and the pop-up share this table. An empty function means the window does not handle
// the id, and EvCommandEnable greys it.
std::function<void()> page_graphe::commande(int id) {
  switch (id) {
    case CM_GRF_FERMER:
    case CM_GRF_FERMER_2: return [this] { CloseWindow(); };
    case CM_GRF_IMPRIMER: return [this] { imprime_grafcet(); };
    case CM_GRF_VERIFIER: return [this] { verifie_grafcet(); };
    case CM_GRF_RENUMEROTER: return [this] { renumerote_etapes(); };
    case CM_GRF_PROPRIETES: return [this] { proprietes_cellule(); };
    case CM_GRF_COUPER:
    case CM_GRF_POPUP_COUPER: return [this] { coupe_cellules(); };
    case CM_GRF_COPIER:
    case CM_GRF_POPUP_COPIER: return [this] { copie_cellules(); };
    case CM_GRF_COLLER:
    case CM_GRF_POPUP_COLLER: return [this] { colle_cellules(); };
    case CM_GRF_AIDE:
      return [] {
        if (fenetre_principale) fenetre_principale->ouvre_doc_pdf(61);
      };
    case CM_GRF_VISUDYN:
      return [] {
        if (fenetre_principale) fenetre_principale->affiche_vue(vue_page_synoptique(derniere_page_ima.load()));
      };
    default:
      // Only ids from CM_GRF_SELECTION to CM_GRF_LIEN_BAS select tools; any other id, such as 605,
      // gets no action.
      if (id >= CM_GRF_SELECTION && id <= CM_GRF_LIEN_BAS) return [this, id] { choix_outil(id); };
      return {};
  }
}

void page_graphe::EvCommand(int id) {
  // A command given during a move finds the cells where they were.
  remet_deplacement();
  // Ids that have no action are ignored.
  if (auto action = commande(id)) action();
}

// The switch only builds lambdas and runs nothing, so enabling can query it as often as the menu
// needs.
bool page_graphe::EvCommandEnable(int id) { return static_cast<bool>(commande(id)); }

void page_graphe::montre_contextuel(point_grafcet p) {
  // Paste from the pop-up needs one cell as its target, so its item is hidden unless exactly one
  // cell is selected.
  for (QAction* a : contextuel_->actions())
    if (a->data().toInt() == CM_GRF_POPUP_COLLER) a->setVisible(selection.unique());
  contextuel_->popup(surface_->mapToGlobal(QPoint(p.x, p.y)));
}

bool page_graphe::CanClose() {
  // Closing is refused while the properties dialog is open.
  if (dialogue_) return false;
  remet_deplacement();
  // A pending move is put back first, while the page is still reachable, and only then is the view
  // marked closed.
  vue_active = ACTIVE_AUCUNE;
  if (fenetre_principale) {
    fenetre_principale->vue_courante = -1;
    // The value 2 makes page_graphe_ouverte return null from now on.
    fenetre_principale->vues_ouvertes[vue_grafcet] = 2;
    // The window goes once the event loop runs again: a page asked for before
    // then gets a new window.
    fenetre_principale->vues[vue_grafcet] = nullptr;
    fenetre_principale->ferme_vue(HISTO_GRAFCET);
  }
  // From here the run thread draws nothing more into the buffer.
  if (grafcet_montre() == rendu_) grafcet_montre(nullptr);
  rendu_->tampon->mark_dead();
  return true;
}

void page_graphe::closeEvent(QCloseEvent* e) {
  platform::close_view(*this, e, fermee_, [this] { return CanClose(); });
}

void page_graphe::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Window activation is handled as a focus gain; the null event makes focusInEvent skip the base
  // handler.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) focusInEvent(nullptr);
}

void page_graphe::focusInEvent(QFocusEvent* e) {
  // The event is null when the call comes from changeEvent.
  if (e) QWidget::focusInEvent(e);
  // Acts only when the window is open, masque_impression is zero and the project is editing or
  // running.
  if (fermee_ || projet().masque_impression != 0 || (!en_route(projet().etat.load()) && !edition())) return;
  // The focus a closing window hands on may fall on this page hidden behind the
  // view in front: that view, not this page, is the active one.
  if (visibleRegion().isEmpty()) return;
  // The navigator node is selected only when the active view actually changes, not on every focus
  // gain.
  if (vue_active.load() != ACTIVE_GRAFCET) {
    vue_active = ACTIVE_GRAFCET;
    if (fenetre_principale) fenetre_principale->selectionne_noeud(VUE_GRAFCET, page() + 1);
  }
  // An open dialog is raised back above the page.
  if (dialogue_courant) dialogue_courant->raise();
}

void page_graphe::keyPressEvent(QKeyEvent* e) {
  const int vk = platform::virtual_key(*e);
  // Keys the page does not take go to QWidget's default handling.
  if (!touche(vk, (e->modifiers() & Qt::ControlModifier) != 0, (e->modifiers() & Qt::ShiftModifier) != 0))
    QWidget::keyPressEvent(e);
}
