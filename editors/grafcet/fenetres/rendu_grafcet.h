#pragma once
// What the GRAFCET window and the run thread draw with: the window's back
// buffer, the page drawn and its cell geometry, and the step cells that the
// run marked for redrawing. The window owns it through a shared_ptr and so may
// the run thread: once the window has closed the buffer is dead and nothing
// draws any more.
//
// Every drawing runs inside one pass of the back buffer, under the instance's
// drawing lock; the geometry and the page drawn change only under that lock.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "editors/grafcet/fenetres/case_grafcet_dessine.h"
#include "editors/grafcet/selection_cases.h"
#include "runtime/grafcet/grille_grafcet.h"
#include "platform/qt/back_buffer.h"

struct rendu_grafcet {
  explicit rendu_grafcet(std::recursive_timed_mutex* verrou_instance);

  std::shared_ptr<platform::BackBuffer> tampon;
  // Under the buffer's lock.
  geometrie_grafcet geometrie;
  int32_t page_dessin = 0;
  // The page the window shows (0..7); the next redraw draws it.
  std::atomic<int32_t> page_courante{0};

  // Any thread: the cell of a step whose activity changed, on whatever page.
  void marque(int page, int colonne, int rangee);
  bool marques_en_attente() const;

  // The status texts, navigator item and focus of a redraw of the page in
  // front: the window installs it, and it runs on the GUI thread.
  std::function<void()> montre_page;

  // The marked cells of the page drawn, one bit a cell (column x 20 + row).
  static constexpr int mots_marques = (colonnes_grafcet * rangees_grafcet + 31) / 32;
  std::atomic<uint32_t> marques[mots_marques] = {};
};

// The view of the drawing: the project's page drawn with the geometry, and the
// run state. Under a pass.
vue_cellules vue_de(const rendu_grafcet& r);

// Draws the page: a full redraw fills the client area with white first and
// draws every cell; otherwise the cells of `plage` (none: nothing). The grid
// is drawn while editing. Columns go from the last to the first so that a text
// running right is not painted over. Takes the pass itself; false when the
// buffer is dead or busy.
bool dessine_page(rendu_grafcet& r, bool complet, const selection_cases& plage, bool edition);

// The cells marked by the run (on the page drawn) drawn again; the marks cleared.
void dessine_marques(rendu_grafcet& r);

// The pixel rectangle of a range of cells, grid lines included.
QRect rect_cases(const geometrie_grafcet& g, const selection_cases& s);
