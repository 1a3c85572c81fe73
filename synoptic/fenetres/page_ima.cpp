/*
 * page_ima owns a shared rendu_page holding the back buffer, geometry and edit state, which the
 * run thread also draws into under the drawing lock. The child surface_page only copies that
 * buffer to the screen and passes mouse and wheel input to the edit handlers first and the run
 * handlers second. Installation is lazy: demande_installation records a page, and expose then runs
 * SetupWindow, which builds surfaces, menus and working copies. Requests from the drawing side are
 * posted back to the GUI thread behind QPointer guards. CanClose ends the graphics layer under the
 * lock before the buffer is marked dead.
 */
#include "synoptic/fenetres/page_ima.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cstdio>

#include "platform/qt/menu_background.h"
#include "platform/qt/view_window.h"
#include "platform/bytes.h"
#include "platform/gui_post.h"
#include "platform/text_codec.h"
#include "shared/fiche_3d.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "synoptic/animation/objets_changes.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/clavier_page.h"
#include "synoptic/fenetres/commandes_edition.h"
#include "synoptic/fenetres/impression_page.h"
#include "synoptic/fenetres/menu_contextuel_page.h"
#include "synoptic/fenetres/souris_page_edition.h"
#include "synoptic/fenetres/souris_page_run.h"
#include "synoptic/fenetres/saisie_page.h"
#include "synoptic/fenetres/service_run_synoptique.h"
#include "synoptic/commandes/objet_tenu.h"
#include "synoptic/objets/copies_travail.h"
#include "synoptic/objets/liste_objets.h"
#include "synoptic/rendu/formats_ecran.h"
#include "runtime/run/run_en_cours.h"
#include "enregistrements/types_objets.h"

// CanClose writes this when closing in run_accepte; SetupWindow reapplies it when editing if it is
// not 100.
std::atomic<int32_t> zoom_memorise{100};

namespace {


int genre_vue() { return liaisons_page_ima().genre_vue_active(); }

}  // namespace

// The client area: it only copies the back buffer to the screen.
class surface_page : public QWidget {
 public:
  explicit surface_page(page_ima& page) : QWidget(&page), page_(page) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Focus stays on the page_ima, so keys reach its keyPressEvent.
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    // Nothing is painted while the project is between run states, except in run_accepte.
    if (const etat_run e = projet().etat.load(); en_transition(e) && e != etat_run::run_accepte) return;
    rendu_page& r = page_.rendu();
    QPainter p(this);
    const geometrie_page& g = r.geometrie;
    // At 100 % the buffer paints the damaged rectangle itself; when zoomed, the stretched screen
    // image is drawn if the layer blits.
    if (g.zoom_100) {
      r.tampon->paint(p, e->rect(), e->rect());
    } else if (r.graphique.blit_to_screen()) {
      // A zoomed page reaches the screen through the graphics layer's stretch.
      p.drawImage(e->rect(), r.ecran, e->rect());
    } else if (r.gdip_pret.load()) {
      r.tampon->invalidate(e->rect());  // the drawing lock was busy: paint again soon
    }
  }
  // Every resize is forwarded; the window ignores it until its surfaces exist or after it is
  // closed.
  void resizeEvent(QResizeEvent*) override { page_.client_redimensionne(width(), height()); }
  // Showing the surface runs any pending installation through expose.
  void showEvent(QShowEvent*) override { page_.expose(); }
  // While the application runs the mouse works the plant.
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    const Qt::KeyboardModifiers m = e->modifiers();
    const touches_souris touches{(m & Qt::ShiftModifier) != 0, (m & Qt::ControlModifier) != 0,
                                 (m & Qt::AltModifier) != 0};
    // Edit handlers get the first chance at left and right presses. A press they decline goes to
    // the run handler, and the base class sees only presses that neither handler used.
    if (e->button() == Qt::LeftButton && souris_presse_edition(page_, p.x(), p.y(), touches)) return;
    if (e->button() == Qt::RightButton && souris_droite_edition(page_, p.x(), p.y(), touches)) return;
    if (!souris_presse_run(page_, p.x(), p.y(), e->button() == Qt::LeftButton,
                           (e->modifiers() & Qt::ShiftModifier) != 0))
      QWidget::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && souris_relache_edition(page_, p.x(), p.y())) return;
    if (!souris_relache_run(page_, e->button() == Qt::LeftButton)) QWidget::mouseReleaseEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (souris_deplace_edition(page_, p.x(), p.y(), (e->modifiers() & Qt::ShiftModifier) != 0)) return;
    if (!souris_deplace_run(page_, p.x(), p.y())) QWidget::mouseMoveEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    // Only a left double click is handled, edit first and run only if edit declines.
    if (e->button() != Qt::LeftButton || !(double_clic_edition(page_) || double_clic_run(page_, p.x(), p.y())))
      QWidget::mouseDoubleClickEvent(e);
  }
  void wheelEvent(QWheelEvent* e) override {
    const QPoint d = e->angleDelta();
    const Qt::KeyboardModifiers m = e->modifiers();
    // The vertical delta is used, or the horizontal one when there is no vertical part; the event
    // still reaches the base class.
    roulette_page(page_, d.y() != 0 ? d.y() : d.x(), (m & Qt::ControlModifier) != 0, (m & Qt::ShiftModifier) != 0);
    QWidget::wheelEvent(e);
  }

 private:
  page_ima& page_;
};

page_ima::page_ima(QWidget* parent, std::recursive_timed_mutex* verrou)
    : QWidget(parent), rendu_(std::make_shared<rendu_page>(verrou)) {
  setFocusPolicy(Qt::StrongFocus);
  QVBoxLayout* l = nullptr;
  // add_view_menu_bar sets l to the layout below the menu bar; stretch 1 gives the surface all the
  // remaining room.
  barre_ = platform::add_view_menu_bar(*this, l);
  surface_ = new surface_page(*this);
  l->addWidget(surface_, 1);
  timers_ = new platform::WindowTimers(this, [this](int id) { timer(id); });

  rendu_page& r = *rendu_;
  r.tampon->set_widget(surface_);
  // Colours and grid settings are read only with a project block open; otherwise rendu_page's own
  // values stand.
  if (projet().bloc) {
    const couleurs_pages& c = couleurs_des_pages(projet().bloc);
    r.etat.couleur_trait_defaut = c.trait();
    r.etat.couleur_fond_defaut = c.remplissage();
    r.couleur_grille = c.grille();
    // The low byte is the grid step and the next byte the magnetism step. Zero means 5 for the
    // grid and the grid step for magnetism, so 0x0A00 gives 5 and 10, and 0 gives 5 and 5.
    const int pas = static_cast<uint8_t>(c.pas_grille() & 0xFF), magnetisme = static_cast<uint8_t>(c.pas_grille() >> 8);
    r.pas_grille = static_cast<int16_t>(pas == 0 ? 5 : pas);
    r.pas_magnetisme = static_cast<int16_t>(magnetisme == 0 ? r.pas_grille : magnetisme);
    r.grille_visible = c.options_grille() & couleurs_pages::grille_visible;
    r.magnetisme = c.options_grille() & couleurs_pages::grille_magnetique;
    r.etat.police_defaut = entete(projet().bloc).police_objets();
  }

  // Work the drawing asks of the window reaches it on the GUI thread, if it is still there.
  QPointer<page_ima> moi(this);
  // boite may be called off the GUI thread; the call is posted and dropped if the window is gone
  // by then.
  r.liens.boite = [moi](int objet, int ouvre) {
    platform::post_to_gui([moi, objet, ouvre] {
      if (moi) moi->message_boite(objet, ouvre);
    });
  };
  r.liens.ferme_widgets = [moi] {
    platform::post_to_gui([moi] {
      // Open edits and lists close first, then the other windows' widgets, as in CanClose.
      if (moi) ferme_saisies(*moi, 1, 2);
      if (moi) liaisons_page_ima().ferme_widgets();
    });
  };
  // One pending post at most: the run thread may redraw faster than the GUI runs.
  const platform::CoalescedPost montre([moi] {
    if (moi) moi->active();
  });
  r.liens.montre_page = [montre] { montre.post(); };
}

// The buffer is shared through rendu_ and can outlive the window, so it is marked dead here as
// well as in CanClose.
page_ima::~page_ima() {
  rendu_->tampon->mark_dead();
}

QWidget* page_ima::surface() const { return surface_; }

void page_ima::cree_surfaces() {
  rendu_page& r = *rendu_;
  geometrie_page& g = r.geometrie;
  // Sizes are held to at least 1 pixel while the surface has no layout size yet.
  g.largeur_client = std::max(1, surface_->width());
  g.hauteur_client = std::max(1, surface_->height());
  char ligne[64];
  std::snprintf(ligne, sizeof ligne, "WorkSize for synoptics %dx%d", g.largeur_client, g.hauteur_client);
  message_journal("", ligne, AVIS);

  g.echelle = 1.0f;
  g.zoom_100 = true;
  float s = 1.0f;
  // In animation mode 1 the scale fits the header's screen format into the view size, taken from
  // taille_vues or else the window size. An unknown format switches the mode to 2 and keeps scale
  // 1.
  if (mode_animation.load() == 1) {
    const int f = projet().bloc ? entete(projet().bloc).limites_ecran() : 0;
    if (auto format = taille_format_ecran(f)) {
      const QSize vue = liaisons_page_ima().taille_vues ? liaisons_page_ima().taille_vues() : size();
      s = echelle_ajustee(*format, vue.width(), vue.height());
    } else {
      mode_animation = 2;
    }
  }
  applique_echelle(g, s);
  prepare_surfaces(r);
  if (r.gdip_pret.load()) visite_objets_ouverture();
  // Set last, so installee() and client_redimensionne see a window whose surfaces exist.
  surfaces_faites_ = true;
}

void page_ima::visite_objets_ouverture() {
  if (!projet().bloc) return;
  rendu_page& r = *rendu_;
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    for (int i = 0; i < objets_par_page; ++i) {
      objet_graphique& o = objet_bloc(projet().bloc, p, i);
      const int t = o.type_objet();
      if (t == 1503 || t == 1507) {
        // Every slot of every page is walked. Codes 1503 and 1507 store the layer's cache index
        // for their label in police when the project is starting, else -1.
        const int32_t index = projet().etat.load() == etat_run::demarrage ? r.graphique.image_cache(o.libelle(), projet().dossier) : -1;
        o.police(static_cast<int16_t>(index));
      } else if (t == objet_graphique::type_obj3d) {
        liaisons_page_ima().lance_objet3d(p, i);
      }
    }
  }
}

void page_ima::SetupWindow() {
  etat_page& e = rendu_->etat;
  // -1 marks no undo page.
  for (int32_t& p : e.pages_annulation) p = -1;
  e.annulation_recente = e.annulation_reference = -1;
  numero_cherche = -1;
  // The page set up anew holds nothing: a push button still held gets its release.
  lache_objet_tenu();
  e.nb_selection = 0;
  // Surfaces are made only at the first setup; later setups reuse them.
  if (!surfaces_faites_) cree_surfaces();
  rendu_->copie_ecran_due = false;
  e.annulation_armee = false;
  bouton_gauche = false;

  enregistre_menus_page();
  enregistre_commandes_edition();
  menu_.reset();
  const etat_run etat = projet().etat.load();
  if (etat != etat_run::edition) {
    // Outside editing, a superviseur_page() window gets no menu, and the bar is hidden below.
    if (!superviseur_page()) menu_ = std::make_unique<platform::Menu>("MENU_VISUDYN", contexte_menus_page);
  } else {
    menu_ = std::make_unique<platform::Menu>("MENU_I1", contexte_menus_page);
  }
  if (menu_) {
    menu_->on_command([this](int id) { EvCommand(id); });
    menu_->on_enable([this](int id) { return EvCommandEnable(id); });
    menu_->attach(barre_);
    platform::menu_background(barre_, platform::page_menu_colour);
  }
  barre_->setVisible(menu_ != nullptr);

  charge_page_ima(e, projet().bloc, false, etat);
  // A zoom kept from the last accepted run is reapplied only when editing.
  if (etat == etat_run::edition && zoom_memorise.load() != 100) {
    rendu_->geometrie.zoom = zoom_memorise.load();
    applique_zoom(*rendu_, 0);
  }
}

bool page_ima::CanClose() {
  if (projet().etat.load() == etat_run::run_accepte) zoom_memorise = rendu_->geometrie.zoom;
  // The open edit gives its typed value; the open list is dropped.
  ferme_saisies(*this, 1, 2);
  liaisons_page_ima().ferme_widgets();
  // An open entry or properties dialog refuses the close.
  if (dialogue_ouvert || proprietes_ouvertes) return false;
  if (rendu_->gdip_pret.load()) {
    {
      // The run thread may be drawing: the layer ends only under the drawing
      // lock, or the window stays open and the close is given again later.
      platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(2000));
      if (!passe) {
        message_journal("GDI+", "Access Error(END)", ERREUR);
        return false;
      }
      // gdip_pret is cleared before end, so paintEvent no longer asks the layer to repaint.
      rendu_->gdip_pret = false;
      rendu_->graphique.end();
    }
    // Objects are visited after the lock's scope ends.
    visite_objets_fermeture();
  }
  timers_->kill(timer_objets_3d);
  liaisons_page_ima().ferme_vue();
  // From here no thread draws into the buffer any more.
  rendu_->tampon->mark_dead();
  return true;
}

void page_ima::visite_objets_fermeture() {
  if (!projet().bloc) return;
  // In tache_finie the run marks are removed from the block first.
  if (projet().etat.load() == etat_run::tache_finie) retire_marques_run(projet().bloc);
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    const int n = compte_objets(projet().bloc, p);
    for (int i = 0; i < n; ++i) {
      objet_graphique& o = objet_bloc(projet().bloc, p, i);
      // Only counted objects are visited here; image and GIF objects lose their cache index.
      if (o.type_objet() == OBJ_IMAGE || o.type_objet() == OBJ_GIF) o.police(-1);
    }
  }
  const contexte_3d* c3d = rendu_->slots_3d;
  if (!c3d || !c3d->bloc) return;
  for (int n = 0; n < fiche_3d::nombre; ++n) {
    fiche_3d f = fiche_3d::dans(c3d->bloc, n);
    // Only 3D records owned by this instance are released. Their object's police becomes -1 when
    // page and object are in range, and the record's owner and flags are cleared.
    if (f.proprietaire() != c3d->instance) continue;
    if (f.page() >= 0 && f.page() < nombre_pages_synoptique && f.objet() >= 0 && f.objet() < objets_par_page)
      objet_bloc(projet().bloc, f.page(), f.objet()).police(-1);
    f.proprietaire(-1);
    f.indicateurs(0);
  }
  // A viewer still starting would attach after the project closed, when the
  // block may be gone, and stay alone for good.
  liaisons_page_ima().arrete_visionneuses_rendues();
}

void page_ima::CloseWindow() { close(); }

void page_ima::closeEvent(QCloseEvent* e) {
  // close_view runs CanClose, which may refuse and keep the window open.
  platform::close_view(*this, e, fermee_, [this] { return CanClose(); });
}

void page_ima::client_redimensionne(int largeur, int hauteur) {
  if (!surfaces_faites_ || fermee_) return;
  redimensionne_client(*rendu_, largeur, hauteur);
  expose();
}

// What Windows would repaint on its own: the edit state redraws the page, the
// run thread is asked to while running.
void page_ima::demande_installation(int page) {
  page_a_installer_ = page;
  // The page is recorded even while hidden; the surface's showEvent runs the setup through expose.
  if (isVisible() && surface_->isVisible()) expose();
}

void page_ima::expose() {
  // The pending page is cleared before montre_page, whose nested expose would otherwise install it
  // again. The number is set under the lock before SetupWindow loads that page.
  if (page_a_installer_ >= 0 && !fermee_) {
    const int page = page_a_installer_;
    page_a_installer_ = -1;
    montre_numero_page(page);
    SetupWindow();
    montre_page(page);
    return;
  }
  if (!surfaces_faites_ || fermee_ || !projet().bloc) return;
  const etat_run etat = projet().etat.load();
  // Editing compacts and redraws here. While running, only a redraw request for the run thread is
  // counted, and only when genre_vue() is 0.
  if (etat == etat_run::edition) {
    compacte_objets(rendu_->etat, projet().bloc, rendu_->slots_3d ? *rendu_->slots_3d : contexte_3d{});
    retrace_page(*rendu_, true);
  } else if (etat == etat_run::en_marche) {
    if (genre_vue() == 0) ++rendu_->etat.demande_retrace;
  }
}

// The run thread reads the page number while it draws.
void page_ima::montre_numero_page(int page) {
  // The pass holds the buffer for up to 2 seconds while the number changes, as the run thread
  // reads it.
  platform::BackBuffer::Pass passe(*rendu_->tampon, std::chrono::milliseconds(2000));
  rendu_->etat.page = page;
}

void page_ima::montre_page(int page) {
  if (page < 0 || page >= nombre_pages_synoptique) return;
  // With an entry or properties dialog open the page number is kept, though the copies are still
  // reloaded and exposed.
  if (!dialogue_ouvert && !proprietes_ouvertes) montre_numero_page(page);
  if (surfaces_faites_) {
    charge_page_ima(rendu_->etat, projet().bloc, true, projet().etat.load());
    expose();
  }
}

// Status texts of the page in front, its navigator item and the focus.
void page_ima::active() {
  if (fermee_) return;
  liaisons_page_ima_t& s = liaisons_page_ima();
  if (s.dialogue_principal_ouvert()) return;
  // Nothing happens while printing, or when the active view kind is neither 0 nor -1.
  if (projet().masque_impression != 0 || (genre_vue() != 0 && genre_vue() != -1)) return;
  const rendu_page& r = *rendu_;
  if (projet().etat.load() == etat_run::edition && projet().bloc) {
    char texte[96];
    const std::string nom = platform::cp1252_to_utf8(
        platform::get_text(adresse_nom_page_synoptique(projet().bloc, r.etat.page), taille_nom_page));
    const QByteArray graphique = QCoreApplication::translate(contexte_menus_page, "Graphic").toUtf8();
    // For example, a page named Pump at zoom 150 reads "Graphic Pump (150%)" before translation.
    std::snprintf(texte, sizeof texte, "%s %s (%d%%)", graphique.constData(), nom.c_str(), r.geometrie.zoom);
    textes_barre_etat(texte, "");
  }
  if (!en_transition(projet().etat.load())) s.selectionne_noeud(r.etat.page);
  setFocus();
}

void page_ima::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The frame coming back to the front activates the page only when the page is
  // the view in front, not a view hidden behind another one.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && !visibleRegion().isEmpty())
    focusInEvent(nullptr);
}

void page_ima::focusInEvent(QFocusEvent* e) {
  // changeEvent passes null, so the base handler runs only for real focus events.
  if (e) QWidget::focusInEvent(e);
  liaisons_page_ima_t& s = liaisons_page_ima();
  if (projet().masque_impression == 0 && genre_vue() != 0) {
    s.active_synoptique();
    // The page number modulo the page count picks the navigator node.
    s.selectionne_noeud(rendu_->etat.page % nombre_pages_synoptique);
  }
}


void page_ima::keyPressEvent(QKeyEvent* e) {
  // Keys that touche_page does not take go to the base class.
  if (!touche_page(*this, *e)) QWidget::keyPressEvent(e);
}
