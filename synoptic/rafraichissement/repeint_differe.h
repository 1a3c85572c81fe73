#pragma once
// The run thread's copies to the screen become repaints of the page window on
// the GUI thread, coalesced: however many zones a cycle (or several cycles)
// copies, at most one repaint waits, for the union of them all.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "synoptic/rafraichissement/surface_page.h"

// Held by a shared_ptr: a repaint still posted when the window goes finds it gone.
class repeint_differe : public std::enable_shared_from_this<repeint_differe> {
 public:
  // `repeint` runs on the GUI thread with the rectangle to repaint (null: the whole page).
  explicit repeint_differe(std::function<void(const rectangle_page*)> repeint);

  // Any thread: the rectangle (null: all) joins the waiting repaint, which is
  // posted to the GUI thread only when none waits yet.
  void ajoute(const rectangle_page* r);
  // GUI thread: takes what waits and repaints it.
  void execute();
  bool en_attente() const;

 private:
  mutable std::mutex verrou_;
  std::function<void(const rectangle_page*)> repeint_;
  bool poste_ = false;
  bool tout_ = false;
  std::optional<rectangle_page> zone_;
};
