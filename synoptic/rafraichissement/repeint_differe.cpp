/*
 * Merges repaint requests from any thread under one mutex and keeps at most one GUI-thread task
 * posted; that task takes the pending whole-page flag or merged rectangle and repaints once.
 */
#include "synoptic/rafraichissement/repeint_differe.h"

#include "platform/gui_post.h"

repeint_differe::repeint_differe(std::function<void(const rectangle_page*)> repeint) : repeint_(std::move(repeint)) {}

void repeint_differe::ajoute(const rectangle_page* r) {
  bool poster = false;
  {
    std::lock_guard l(verrou_);
    if (!r) tout_ = true;
    else if (r->gauche < r->droite && r->haut < r->bas) zone_ = zone_ ? reunion(*zone_, *r) : *r;
    else return;
    // Only the first request since the last execute posts a task; later ones just widen what that
    // task will repaint.
    poster = !poste_;
    poste_ = true;
  }
  if (!poster) return;
  platform::post_to_gui([moi = weak_from_this()] {
    if (auto r = moi.lock()) r->execute();
  });
}

void repeint_differe::execute() {
  bool tout;
  std::optional<rectangle_page> zone;
  {
    std::lock_guard l(verrou_);
    tout = tout_;
    zone = zone_;
    tout_ = false;
    zone_.reset();
    poste_ = false;
  }
  if (tout) repeint_(nullptr);
  else if (zone) repeint_(&*zone);
}

bool repeint_differe::en_attente() const {
  std::lock_guard l(verrou_);
  return poste_;
}
