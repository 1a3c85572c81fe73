/*
 * Builds the status bar as three fixed-size text gadgets in a row, each painting its text on a
 * background chosen from the run's current situation. The constructor registers the bar as the
 * current one and hooks repeint_barre as the status bar's change notice, so a change reported from
 * any thread posts a repaint of every gadget to the GUI thread. The destructor unhooks the notice
 * only if this bar is still the current one.
 */
#include "shell/projet/projet_ouvert.h"
#include "shell/fenetres/mabarre.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPointer>

#include "platform/gui_post.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/barre_etat/couleurs_gadgets.h"
#include "shell/demarrage/table_ecrans.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_win_run.h"

namespace {

// A weak pointer: once the bar is destroyed it reads as null, so a repaint posted before that does
// nothing.
QPointer<mabarre> barre_courante;

// Any thread: the gadgets are repainted by the GUI thread.
void repeint_barre() {
  platform::post_to_gui([] {
    if (barre_courante) {
      for (int i = 0; i < nombre_gadgets; ++i) barre_courante->gadget(i)->update();
    }
  });
}

}  // namespace

txtgadg::txtgadg(int index, const QFont& police, QWidget* parent)
    : QWidget(parent), index_(index), police_(police) {
  const QPalette& p = QApplication::palette();
  couleur_texte_ = platform::to_colorref(p.color(QPalette::ButtonText));
  couleur_fond_ = platform::to_colorref(p.color(QPalette::Button));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize txtgadg::sizeHint() const {
  const int bord = 4;
  // Each gadget is a third of the frame's stored width, or 200 pixels without a frame; the height
  // is the font's line height plus 6, a 4-pixel border and 2 more.
  int largeur = cadre ? cadre->geometrie_stockee().width() / 3 : 200;
  return QSize(largeur, bord + QFontMetrics(police_).height() + 2);
}

void txtgadg::paintEvent(QPaintEvent*) {
  // Nothing is painted without a main window or while the project state is in transition.
  if (!fenetre_principale || en_transition(projet().etat.load())) return;
  QPainter painter(this);
  platform::Dc dc(painter);
  QRect interieur = dc.draw_recessed_border(rect());
  dc.select_font(police_);

  etat_gadget g = lit_gadget(index_);
  situation_gadgets s;
  s.etat = projet().etat.load();
  s.charge_uc = charge_uc_actuelle();
  s.nombre_forcages = projet().nombre_forcages.load();
  s.grille_visible = grille_synoptique_visible();
  s.cycle_en_retard = cycle_en_retard();
  fond_gadget f = fond_du_gadget(index_, g.texte, g.couleur, s);
  // When the gadget is not to be painted, only its recessed border has been drawn.
  if (!f.peint) return;
  // Each paint of the message gadget rearms the erase timer, so the message clears
  // delai_effacement after its last paint; a zero delay leaves the timer killed.
  if (index_ == gadget_message) {
    tue_timer_principal(timer_effacement_message);
    if (f.delai_effacement) arme_timer_principal(timer_effacement_message, f.delai_effacement);
  }
  // fond_propre uses the button face colour taken at creation; otherwise the colour chosen for the
  // situation.
  dc.set_bk_color(f.fond_propre ? couleur_fond_ : f.couleur);
  dc.set_text_color(couleur_texte_);
  dc.text_out_opaque_centered(interieur, interieur.left() + interieur.width() / 2, interieur.top(),
                              QString::fromUtf8(g.texte.c_str()));
}

mabarre::mabarre(QWidget* parent) : QWidget(parent) {
  // Arial of LOGPIXELSY x 240 / 1440 pixels: 12 points.
  police_ = QFont(QStringLiteral("Liberation Sans"));
  // At 96 pixels per inch this gives 96 x 240 / 1440 = 16 pixels, and never less than 1.
  police_.setPixelSize(std::max(1, programme().pixels_par_pouce_y * 240 / 1440));
  police_.setWeight(QFont::Normal);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  for (int i = 0; i < nombre_gadgets; ++i) {
    gadgets_[i] = new txtgadg(i, police_, this);
    l->addWidget(gadgets_[i]);
  }
  // The stretch keeps the fixed-width gadgets packed at the left.
  l->addStretch(1);
  barre_courante = this;
  liaisons_barre_etat().barre_changee = repeint_barre;
  barre_etat_creee(true);
}

mabarre::~mabarre() {
  // A newer bar may have become the current one; only the current bar clears the hooks, so the
  // newer bar's hooks survive.
  if (barre_courante == this) {
    barre_etat_creee(false);
    liaisons_barre_etat().barre_changee = nullptr;
  }
}
