/*
 * Runs the colour picker over a 32-entry palette shown sixteen cells at a time: paintEvent draws a
 * 4×4 grid from the offset demi_palette plus an example square, and the mouse handlers hand a
 * click position to prend. prend turns the position into a palette index through indice_sous,
 * stores the colour and records which colour changed. choisit builds the dialog, runs it modally
 * and copies the results back to the caller, while enregistre_col_choix wraps it for the view
 * dispatcher with a palette index in and out.
 */
#include "shell/fenetres/col_choix.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/dc.h"
#include "shell/choix/grille_couleurs.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/palette.h"
#include "shell/fenetres/controle_nomme.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("col_choix", t); }

constexpr int largeur_client = 330, hauteur_client = 220;


}  // namespace

col_choix::col_choix(QWidget* parent, uint32_t couleur_a, uint32_t couleur_b, bool deux_couleurs)
    : QDialog(parent), a_(couleur_a), b_(couleur_b), deux_couleurs_(deux_couleurs) {
  // The fixed size keeps every button position and the example square below at fixed coordinates.
  setFixedSize(largeur_client, hauteur_client);
  // Right of the grid, above and below the example square.
  auto* bascule = nomme(new QPushButton(tr_("Switch palette"), this), id_bascule);
  bascule->setGeometry(215, 7, 108, 24);
  auto* ok = nomme(new QPushButton(tr_("OK"), this), id_ok);
  auto* annuler = nomme(new QPushButton(tr_("Cancel"), this), id_annuler);
  ok->setGeometry(215, 160, 108, 24);
  annuler->setGeometry(215, 188, 108, 24);
  ok->setDefault(true);
  // The title and the grid both depend on demi_palette, so both are refreshed after the switch.
  QObject::connect(bascule, &QPushButton::clicked, this, [this] {
    bascule_demi_palette();
    titre();
    update();
  });
  QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  titre();
}

int col_choix::choisit(QWidget* parent, uint32_t& a, uint32_t& b, bool deux_couleurs, int* indice,
                       uint32_t& changements) {
  // Cleared first so a failure to build or run the dialog still reports no change.
  changements = 0;
  col_choix d(parent, a, b, deux_couleurs);
  const int r = d.exec() == QDialog::Accepted ? 1 : 0;
  // Flags and index are copied even on Cancel; only the colours wait for OK.
  changements = d.changements();
  if (indice && d.indice() >= 0) *indice = d.indice();
  if (r == 1) {
    a = d.couleur_a();
    if (deux_couleurs) b = d.couleur_b();
  }
  return r;
}

QWidget* col_choix::controle(int id) const { return controle_nomme(*this, id); }

void col_choix::titre() { setWindowTitle(tr_(demi_palette == 0 ? "System palette" : "User palette")); }

void col_choix::paintEvent(QPaintEvent*) {
  QPainter p(this);
  platform::Dc dc(p);
  const int h = height();
  dc.set_bk_mode(platform::bk_transparent);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Cell (r, c) shows entry demi_palette + 4r + c, so row 2, column 3 shows entry demi_palette
      // + 11.
      const int indice = demi_palette + 4 * r + c;
      const case_couleur k = case_de(r, c, h);
      const COLORREF couleur = programme().palette[indice];
      dc.select_pen({platform::ps_solid, 1, couleurs_standard[BLACK]});
      dc.select_brush(platform::Brush::make_solid(couleur));
      dc.rectangle(k.gauche, k.haut, k.gauche + k.cote, k.haut + k.cote);
      // The index is written in white when couleur_palette_proche of the cell colour is below
      // YELLOW, otherwise in black.
      dc.set_text_color(couleur_palette_proche(couleur) < YELLOW ? couleurs_standard[WHITE] : couleurs_standard[BLACK]);
      QRect zone(k.gauche, k.haut, k.cote, k.cote);
      dc.draw_text(QString::number(indice), zone, platform::dt_center | platform::dt_vcenter | platform::dt_singleline);
    }
  }
  // The example: colour A, and B inside it in two-colour mode.
  const int b = h / 3, x = 2 * width() / 3;
  dc.select_pen({platform::ps_solid, 1, couleurs_standard[BLACK]});
  dc.select_brush(platform::Brush::make_solid(a_));
  dc.rectangle(x, b, x + b, b + b);
  if (deux_couleurs_) {
    const int retrait = b / 5;
    dc.select_brush(platform::Brush::make_solid(b_));
    dc.rectangle(x + retrait, b + retrait, x + b - retrait, b + b - retrait);
  }
}

// Returns false and changes nothing when the point is outside the grid. In two-colour mode a left
// pick sets only A and a right pick only B. In one-colour mode either button sets both A and B, so
// both flags are raised.
bool col_choix::prend(int x, int y, bool couleur_b) {
  const std::optional<int> i = indice_sous(x, y, height());
  if (!i) return false;
  const uint32_t couleur = programme().palette[*i];
  indice_ = *i;
  if (!couleur_b || !deux_couleurs_) {
    a_ = couleur;
    changements_ |= change_a;
  }
  if (couleur_b || !deux_couleurs_) {
    b_ = couleur;
    changements_ |= change_b;
  }
  update();
  return true;
}

void col_choix::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (e->button() == Qt::LeftButton) prend(p.x(), p.y(), false);
  else if (e->button() == Qt::RightButton) prend(p.x(), p.y(), true);
}

// A double click still accepts the dialog when it lands off the grid, and the colours then stay as
// they were.
void col_choix::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (e->button() != Qt::LeftButton) return;
  prend(p.x(), p.y(), false);
  accept();
}

void enregistre_col_choix() {
  // The dispatcher's chooser works on one palette index: the colour of that
  // entry in, the index of the picked one out (the initial one when none was).
  enregistre_dialogue(DIALOGUE_CHOIX_COULEUR,
                      {[](QWidget* parent, int initiale) -> QDialog* {
                         // An out-of-range index falls back to entry 0, so 40 or -1 opens on entry
                         // 0. The dialog runs in one-colour mode.
                         const int i = initiale >= 0 && initiale < 32 ? initiale : 0;
                         auto* d = new col_choix(parent, programme().palette[i], programme().palette[i], false);
                         d->setProperty("initiale", i);
                         return d;
                       },
                       [](QDialog* d) {
                         auto* c = static_cast<col_choix*>(d);
                         // The starting index is stored as a property so that closing with no pick
                         // returns it unchanged.
                         return c->indice() >= 0 ? c->indice() : c->property("initiale").toInt();
                       }});
}
