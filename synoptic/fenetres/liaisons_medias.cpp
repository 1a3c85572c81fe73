#include "synoptic/fenetres/liaisons_medias.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include "platform/media/mpv_player.h"
#include "platform/sound.h"
#include "shell/fenetres/dor32_win.h"
#include "synoptic/animation/echange_video.h"
#include "synoptic/fenetres/liaisons_page_ima.h"

namespace {

void note_origine(dor32_win& w) {
  const QPoint p = w.rect_vues_ecran().topLeft();
  origine_vues(p.x(), p.y());
}

// Found again by its name: the class has no meta-object of its own, so a lookup
// by type would take any child of the window for it.
constexpr char nom_suivi[] = "suivi_vues";

class suivi_vues : public QObject {
 public:
  explicit suivi_vues(dor32_win* w) : QObject(w), fenetre_(w) {
    setObjectName(nom_suivi);
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    const QEvent::Type t = e->type();
    // Noted once the window has placed its view area for the new size, not before.
    if (objet == fenetre_ && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show))
      QMetaObject::invokeMethod(this, [this] { note_origine(*fenetre_); }, Qt::QueuedConnection);
    return false;
  }

 private:
  dor32_win* fenetre_;
};

}  // namespace

void installe_liaisons_medias() {
  platform::install_sound_service(platform::make_mpv_sound_service(platform::null_media_requested()));
  liaisons_page_ima().joue_son = &platform::play_sound;
}

void suit_zone_vues(dor32_win* principale) {
  if (!principale) return;
  note_origine(*principale);
  if (!principale->findChild<QObject*>(nom_suivi, Qt::FindDirectChildrenOnly)) new suivi_vues(principale);
}
