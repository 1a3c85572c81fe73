/*
 * Owner-draws the instruction list and passes its input to the editor through the std::function
 * hooks. A delegate paints each item from its three roles: a dark blue or white fill for the
 * selection state, the label at the left, and the text at retrait_texte, in an Arial font of
 * hauteur_texte. fixe_dimensions sets that height and the grid size that every item reports. Key,
 * mouse and wheel events go first to clavier, clic and roulette when these are set, and Qt's own
 * handling runs only where the code calls the base class.
 */
#include "editors/ladder/fenetres/maliste.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "editors/ladder/items_ladder.h"
#include "platform/keys.h"
#include "platform/qt/gdi_font.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"

namespace {

QColor couleur(int index) {
  // Only the low five bits of the index are used, so index 33 reads palette entry 1. The COLORREF
  // is split with rouge, vert and bleu.
  const COLORREF c = programme().palette[static_cast<size_t>(index & 31)];
  return QColor(rouge(c), vert(c), bleu(c));
}

class dessin_item : public QStyledItemDelegate {
 public:
  explicit dessin_item(maliste& liste) : QStyledItemDelegate(&liste), liste_(liste) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool choisi = option.state & QStyle::State_Selected;
    const int genre = index.data(maliste::ROLE_GENRE).toInt();
    p->save();
    p->fillRect(option.rect, couleur(choisi ? D_BLUE : WHITE));
    // A selected item is white text on dark blue. Any other item uses the colour couleur_item
    // gives its kind under the project preferences.
    p->setPen(couleur(choisi ? WHITE : couleur_item(genre, programme().preferences)));
    // The font is rebuilt on every paint, so a new hauteur_texte shows at the next repaint.
    QFont f = platform::make_font("Arial", -liste_.hauteur_texte).qfont;
    f.setWeight(QFont::Normal);
    p->setFont(f);
    const QRect r = option.rect;
    p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data(maliste::ROLE_LABEL).toString());
    const QString texte = index.data(maliste::ROLE_TEXTE).toString();
    // An item with empty text draws only its label. Otherwise the text starts retrait_texte pixels
    // in, 55 by default.
    if (!texte.isEmpty())
      p->drawText(r.adjusted(liste_.retrait_texte, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texte);
    p->restore();
  }
  // Every item reports the grid size, which matches setUniformItemSizes.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return liste_.gridSize(); }

 private:
  maliste& liste_;
};

}  // namespace

maliste::maliste(QWidget* owner) : QListWidget(owner), owner_(owner) {
  // The object name is the control number 650 as text.
  setObjectName(QString::number(id_liste));
  setItemDelegate(new dessin_item(*this));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setFlow(QListView::TopToBottom);
  // Top-to-bottom flow with wrapping lays the items out in columns.
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setSortingEnabled(false);
  setFocusPolicy(Qt::StrongFocus);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void maliste::fixe_dimensions(int hauteur, int largeur_colonne) {
  hauteur_texte = hauteur;
  // Each row is 6 pixels taller than the text. With a height of 15 the grid is largeur_colonne by
  // 21.
  setGridSize(QSize(largeur_colonne, hauteur + 6));
}

void maliste::keyPressEvent(QKeyEvent* e) {
  // The list handles the key itself only when no clavier hook is set or the hook returns false.
  // apres_touche runs in both cases, after any selection change.
  if (!clavier || !clavier(e)) QListWidget::keyPressEvent(e);
  if (apres_touche) apres_touche();
}

void maliste::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    // While editing, a right press selects as a left one does before the menu opens.
    if (projet().etat.load() == etat_run::edition) QListWidget::mousePressEvent(e);
    if (clic) clic(true, e->globalPosition().toPoint());
    return;
  }
  QListWidget::mousePressEvent(e);
  // The hook gets a left press only after the list has updated its selection.
  if (e->button() == Qt::LeftButton && clic) clic(false, e->globalPosition().toPoint());
}

void maliste::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  // The base class is never called here, so the list does not scroll by itself with the wheel.
  if (delta == 0 || !roulette) return;
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  using namespace platform;
  // Toward the user: down (right with Ctrl); away: up (left).
  roulette(delta < 0 ? (ctrl ? VK_RIGHT : VK_DOWN) : (ctrl ? VK_LEFT : VK_UP));
}
