/*
 * Builds the 3D viewer's Qt window: a left panel of buttons, a colour box, OK and a status label,
 * with a view widget on the right. Each user event goes to the state etat_, then rafraichit
 * renders into image_ only when the view's parameters changed, and the view widget paints image_.
 * When attached, a 50 ms timer drives tic, which can close the window, show a colour the slot
 * chose or render a separate capture_ for delivery. closeEvent asks the state whether to close and
 * otherwise minimises.
 */
#include "viewer3d/fenetres/fenetre_dor3d.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "viewer3d/capture_3d.h"
#include "viewer3d/scene_3d.h"

// The view: paints the last image over the window's background and passes the
// mouse on to the viewer's state.
class vue_dor3d : public QWidget {
 public:
  // The view is a child of the window, so Qt deletes it with the window.
  explicit vue_dor3d(fenetre_dor3d* f) : QWidget(f), f_(f) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, f_->image_);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Mouse tracking is off, so moves arrive only while a button is held. Release ends the drag
    // without redrawing.
    f_->etat_.presse(e->position().toPoint().x(), e->position().toPoint().y(), glisse_vue);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    f_->etat_.deplace(e->position().toPoint().x(), e->position().toPoint().y());
    f_->rafraichit();
  }
  void mouseReleaseEvent(QMouseEvent*) override { f_->etat_.relache(); }

 private:
  fenetre_dor3d* f_;
};

namespace {

constexpr int periode_horloge_ms = 50;

// Compares field by field, the light by its r, g and b only. This decides whether rafraichit may
// skip rendering.
bool meme_vue(const vue_3d& a, const vue_3d& b) {
  auto meme_couleur = [](const couleur_3d& x, const couleur_3d& y) { return x.r == y.r && x.g == y.g && x.b == y.b; };
  return a.echelle == b.echelle && a.angles == b.angles && meme_couleur(a.lumiere, b.lumiere) &&
         a.disques == b.disques && a.opacites == b.opacites;
}

// A 16 x 16 square of the colour, used as a list item's icon.
QIcon pastille(const QColor& c) {
  QPixmap p(16, 16);
  p.fill(c);
  return QIcon(p);
}

}  // namespace

// The images and the panel must exist before rafraichit, which writes the buttons' texts and
// updates vue_. horloge_ stays null when not attached, hence the null checks in tic and
// closeEvent.
fenetre_dor3d::fenetre_dor3d(modele_3d modele, visionneuse etat, std::string chemin_gif, int slot)
    : modele_(std::move(modele)), etat_(std::move(etat)), chemin_gif_(std::move(chemin_gif)) {
  setWindowTitle(QString::fromStdString(titre_visionneuse(chemin_gif_, slot)));
  setFixedSize(largeur_panneau + largeur_vue, hauteur_vue);
  image_ = QImage(largeur_vue, hauteur_vue, QImage::Format_ARGB32);
  capture_ = QImage(largeur_vue, hauteur_vue, QImage::Format_ARGB32);
  construit_panneau();
  vue_ = new vue_dor3d(this);
  vue_->setGeometry(largeur_panneau, 0, largeur_vue, hauteur_vue);
  vue_->setMouseTracking(false);
  if (QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  ecrit_textes();
  rafraichit();
  if (etat_.attachee()) {
    horloge_ = new QTimer(this);
    horloge_->setInterval(periode_horloge_ms);
    connect(horloge_, &QTimer::timeout, this, [this] { tic(); });
    horloge_->start();
  }
}

void fenetre_dor3d::construit_panneau() {
  auto* panneau = new QWidget(this);
  panneau->setGeometry(0, 0, largeur_panneau, hauteur_vue);
  QFont police = font();
  police.setPixelSize(16);
  struct description {
    int tag, x, y;
    const char* couleur;
  };
  // Each entry gives the tag, the position and the text colour; zoom keeps the default colour.
  const description d[4] = {{axe_x, 8, 56, "blue"}, {axe_y, 7, 120, "forestgreen"}, {axe_z, 7, 184, "red"},
                            {bouton_zoom, 7, 288, nullptr}};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(panneau);
    b->setGeometry(d[i].x, d[i].y, 105, 33);
    b->setFont(police);
    if (d[i].couleur) b->setStyleSheet(QString("color: %1").arg(d[i].couleur));
    const int tag = d[i].tag;
    connect(b, &QPushButton::clicked, this, [this, tag] {
      etat_.clic_bouton(tag);
      rafraichit();
    });
    // The window filters each button's events to catch double clicks (see eventFilter).
    b->installEventFilter(this);
    boutons_[size_t(i)] = b;
  }
  couleur_ = new QComboBox(panneau);
  couleur_->setGeometry(7, 360, 105, 49);
  for (const QString& nom : QColor::colorNames()) {
    const QColor c = QColor::fromString(nom);
    // Each item holds its colour's RGBA value as data, so montre_couleur can find it by value.
    couleur_->addItem(pastille(c), nom, QVariant::fromValue(uint(c.rgba())));
  }
  couleur_->setCurrentIndex(couleur_->findText("white"));
  connect(couleur_, &QComboBox::activated, this, [this](int i) {
    etat_.change_couleur(couleur_->itemData(i).toUInt());
    rafraichit();
  });
  couleur_->installEventFilter(this);
  ok_ = new QPushButton("OK", panneau);
  ok_->setGeometry(7, 440, 105, 33);
  ok_->setFont(police);
  connect(ok_, &QPushButton::clicked, this, [this] { enregistre_gif_seul(); });
  comm_ = new QLabel(QString::fromStdString(etat_.etat), panneau);
  // Two lines across the panel: the French error does not fit on one.
  comm_->setGeometry(4, 504, largeur_panneau - 8, 50);
  comm_->setAlignment(Qt::AlignCenter);
  comm_->setWordWrap(true);
  comm_->setStyleSheet("color: red");
}

// Tags map to boutons_ in the order of construit_panneau's table; any other tag gives null.
QPushButton* fenetre_dor3d::bouton(int tag) const {
  switch (tag) {
    case axe_x: return boutons_[0];
    case axe_y: return boutons_[1];
    case axe_z: return boutons_[2];
    case bouton_zoom: return boutons_[3];
    default: return nullptr;
  }
}

void fenetre_dor3d::montre_au_demarrage() {
  if (!etat_.attachee()) {
    show();
  } else if (!etat_.masque) {
    showMinimized();
  }
}

void fenetre_dor3d::rafraichit() {
  ecrit_textes();
  const vue_3d v = etat_.vue(true);
  // The clock calls this every 50 ms: the view is drawn again only when it changed.
  if (vue_rendue_ && meme_vue(*vue_rendue_, v)) return;
  rend_scene(modele_, v, rasteriseur_, image_);
  vue_rendue_ = v;
  vue_->update();
}

void fenetre_dor3d::ecrit_textes() {
  const auto textes = etat_.textes_boutons();
  for (size_t i = 0; i < textes.size(); ++i) boutons_[i]->setText(QString::fromStdString(textes[i]));
  // A save error stays shown until the state's text differs from the one it had when the error
  // occurred.
  if (etat_.etat != etat_avant_erreur_) erreur_.clear();
  comm_->setText(erreur_.isEmpty() ? QString::fromStdString(etat_.etat) : erreur_);
}

// A colour set through the slot may be missing from the list. It is then added under its #rrggbb
// name and selected; findData picks the first item with that value.
void fenetre_dor3d::montre_couleur() {
  const QColor c = QColor::fromRgba(etat_.couleur_boite());
  int i = couleur_->findData(QVariant::fromValue(uint(etat_.couleur_boite())));
  if (i < 0) {
    couleur_->addItem(pastille(c), c.name(), QVariant::fromValue(uint(etat_.couleur_boite())));
    i = couleur_->count() - 1;
  }
  couleur_->setCurrentIndex(i);
}

// When the state's tic returns false, the timer stops and close() runs, which still goes through
// closeEvent's check.
void fenetre_dor3d::tic() {
  if (!etat_.tic()) {
    if (horloge_) horloge_->stop();
    close();
    return;
  }
  if (etat_.couleur_a_montrer()) montre_couleur();
  if (etat_.image_due()) prend_image();
  // Snapshots are still taken while hidden; only the on-screen view is skipped.
  if (!etat_.masque) rafraichit();
}

// The snapshot goes to capture_, so the shown image_ and the vue_rendue_ cache stay valid.
void fenetre_dor3d::prend_image() {
  rend_scene(modele_, etat_.vue(false), rasteriseur_, capture_);
  etat_.livre_image(capture_);
}

// The state handles OK first; the GIF is written only when ok() returns true. Clearing the error
// beforehand means a message shows again only if this save fails too.
void fenetre_dor3d::enregistre_gif_seul() {
  const bool seul = etat_.ok();
  erreur_.clear();
  rafraichit();
  if (!seul) return;
  rend_scene(modele_, etat_.vue(false), rasteriseur_, capture_);
  // A snapshot that could not be written says so where the viewer shows its state.
  if (!enregistre_gif(capture_, rect_visible(capture_), chemin_gif_)) {
    erreur_ = QCoreApplication::translate("Dor3D", "GIF Save Error");
    etat_avant_erreur_ = etat_.etat;
    ecrit_textes();
  }
}

void fenetre_dor3d::closeEvent(QCloseEvent* e) {
  if (etat_.peut_fermer()) {
    e->accept();
    if (horloge_) horloge_->stop();
    // The fermee callback runs only for an accepted close.
    if (fermee) fermee();
    return;
  }
  ecrit_textes();
  e->ignore();
  showMinimized();
}

void fenetre_dor3d::wheelEvent(QWheelEvent* e) {
  etat_.molette(e->angleDelta().y(), e->modifiers().testFlag(Qt::ControlModifier));
  rafraichit();
}

// The filter does not consume events: it returns the base result, so a button still gets its press
// and click.
bool fenetre_dor3d::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    for (int tag : {axe_x, axe_y, axe_z, bouton_zoom}) {
      if (objet != bouton(tag)) continue;
      etat_.double_clic_bouton(tag);
      rafraichit();
    }
  } else if (e->type() == QEvent::MouseButtonPress && objet == couleur_) {
    // A click on the colour box is the OK button too.
    enregistre_gif_seul();
  }
  return QWidget::eventFilter(objet, e);
}
