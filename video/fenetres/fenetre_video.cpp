/*
 * Builds the viewer's window: a native display widget for the player to draw into, with a track
 * bar below it. The window hands itself and its player to a visionneuse that carries the
 * behaviour. A 100 ms timer calls that visionneuse's tic, and track-bar moves and presses go to it
 * too. The visionneuse calls back through the fenetre_visionneuse overrides to set the caption,
 * frame, place, bar range and timer. When no player is passed and make_mpv_player gives none, a
 * player that does nothing takes its place.
 */
#include "video/fenetres/fenetre_video.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/media/mpv_player.h"

namespace {

// Stands in when libmpv cannot be started: the viewer still answers its
// record, with nothing to show.
class lecteur_absent : public platform::MediaPlayer {
 public:
  void load(const std::string&) override {}
  void play() override {}
  void stop() override {}
  int64_t duration() const override { return 0; }
  int64_t position() const override { return 0; }
  void seek(int64_t) override {}
  platform::VideoSize size() const override { return {}; }
  void on_loaded(std::function<void()>) override {}
};

// Margin around the contents and the track bar's fixed height, in pixels.
constexpr int marge = 2, hauteur_barre = 19;

}  // namespace

fenetre_video::fenetre_video(const ecrans_video& ecrans, std::unique_ptr<platform::MediaPlayer> lecteur)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(marge, marge, marge, marge);
  colonne->setSpacing(0);
  affichage_ = new QWidget(this);
  // mpv draws into the display's own X11 window.
  affichage_->setAttribute(Qt::WA_NativeWindow);
  affichage_->setAttribute(Qt::WA_DontCreateNativeAncestors);
  // mpv paints it: Qt never does.
  affichage_->setAttribute(Qt::WA_NoSystemBackground);
  affichage_->setAttribute(Qt::WA_OpaquePaintEvent);
  colonne->addWidget(affichage_, 1);
  barre_ = new QSlider(Qt::Horizontal, this);
  barre_->setFixedHeight(hauteur_barre);
  barre_->hide();
  barre_->installEventFilter(this);
  colonne->addWidget(barre_);
  resize(805, 406);

  if (!lecteur) {
    platform::MediaOutput sortie;
    sortie.null_video = sortie.null_audio = platform::null_media_requested();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
      sortie.window = [this] { return static_cast<int64_t>(affichage_->winId()); };
    lecteur = platform::make_mpv_player(sortie);
  }
  lecteur_ = lecteur ? std::move(lecteur) : std::make_unique<lecteur_absent>();
  // The visionneuse holds references to the player and to this window, so it must go before either
  // of them; the destructor resets it first.
  visionneuse_ = std::make_unique<visionneuse>(*lecteur_, *this, ecrans);

  minuterie_.setInterval(100);
  connect(&minuterie_, &QTimer::timeout, this, [this] { visionneuse_->tic(); });
  connect(barre_, &QSlider::valueChanged, this, [this](int v) { visionneuse_->barre_deplacee(v); });
}

// Stopping the timer first keeps a pending timeout from reaching a visionneuse that is being
// destroyed.
fenetre_video::~fenetre_video() {
  minuterie_.stop();
  visionneuse_.reset();
}

void fenetre_video::legende(const std::string& texte) { setWindowTitle(QString::fromStdString(texte)); }

void fenetre_video::cadre_redimensionnable(bool barre_suivi) {
  // In Qt, changing the window flags hides a shown window, so it is shown again if it was visible.
  const bool visible = isVisible();
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  if (barre_suivi) barre_->show();
  if (visible) show();
}

void fenetre_video::place(const rect_video& r) {
  move(r.x, r.y);
  // Nothing loaded yet (or a zero scale): the window keeps its size, as mpv
  // stops drawing into a window that had none.
  if (r.largeur > 0 && r.hauteur > 0) resize(r.largeur, r.hauteur);
}

rect_video fenetre_video::rectangle() const { return {x(), y(), width(), height()}; }

void fenetre_video::barre_maximum(int32_t dixiemes) {
  // The blocker keeps this change in code from emitting valueChanged, which would seek the player
  // through barre_deplacee.
  const QSignalBlocker sans_recherche(barre_);
  // A negative duration gives an empty range.
  barre_->setMaximum(std::max(dixiemes, 0));
}

void fenetre_video::barre_valeur(int32_t dixiemes) {
  const QSignalBlocker sans_recherche(barre_);
  barre_->setValue(dixiemes);
}

void fenetre_video::minuterie(bool active) {
  // start() on a running QTimer restarts it, so the timer is started only when it is idle.
  if (active && !minuterie_.isActive()) minuterie_.start();
  if (!active) minuterie_.stop();
}

void fenetre_video::montre_affichage() { affichage_->show(); }

void fenetre_video::ferme() { close(); }

void fenetre_video::closeEvent(QCloseEvent* e) {
  // Every close goes through fermeture, whether it comes from the user or from ferme; fermeture
  // returns at once if the viewer is already closed.
  visionneuse_->fermeture();
  e->accept();
}

bool fenetre_video::eventFilter(QObject* objet, QEvent* e) {
  // A press on the bar toggles playback. The event then goes on, so the slider still moves.
  if (objet == barre_ && e->type() == QEvent::MouseButtonPress) visionneuse_->barre_cliquee();
  return QWidget::eventFilter(objet, e);
}
