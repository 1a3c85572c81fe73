#pragma once
// The run thread's service of the synoptic pages, step by step of its cycle:
// the redraw request of the page, the animation of the shown page and of the
// objects of the other pages, and the held cursor of each display period.
#include <cstdint>
#include <functional>
#include <span>

#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/objets_changes.h"
#include "synoptic/rafraichissement/strategie_dessin.h"

struct contexte_clic;
struct etat_page;

// The shown page window as the run thread sees it.
class page_animee {
 public:
  virtual ~page_animee() = default;
  virtual etat_page& etat() = 0;
  // Runs f on the page's working copies, marks and page number while the GUI
  // thread keeps off them (the drawing lock of the page window); false, without
  // running it, when the lock could not be had in time.
  virtual bool sous_verrou(const std::function<void(etat_page&)>& f) = 0;
  // The whole page redrawn (a served redraw request).
  virtual void retrace() = 0;
  // The listed objects refreshed by whole page or by zones.
  virtual void rafraichit(std::span<const int32_t> liste, bool page_entiere) = 0;
  // An in-place entry is open or opening: no whole-page refresh.
  virtual bool saisie_ouverte() const = 0;
};

// The mapped shared blocks "Tandoril 3D" and "Tandoril Videos", null when not mapped.
struct blocs_partages {
  uint8_t* slots_3d = nullptr;
  uint8_t* videos = nullptr;
};

class service_synoptique {
 public:
  // Run: the objects of every page that write variables, the animated pictures
  // and the videos are listed, and the strategy starts from the "Animations" setting.
  void demarre(const uint8_t* bloc, int8_t reglage_animations, uint8_t* zone_videos = nullptr);
  // Time Init: "Auto" measures again.
  void remesure(int8_t reglage_animations) { strategie.remesure(reglage_animations); }

  // Redraw request of the synoptic page: the page redrawn, and its group frames
  // applied again in the next cycle.
  void redessin(page_animee& page, const uint8_t* bloc, int32_t page_vue);

  // Animation step. `page` is null while no synoptic page is shown. True when
  // the strategy was chosen in this cycle (the page is to be redrawn).
  bool anime(page_animee* page, uint8_t* bloc, int32_t page_vue, int32_t dt_ms, contexte_animation& contexte,
             const std::function<uint32_t()>& temps_ms, blocs_partages partages = {});

  // Display period: a held cursor steps; each cycle: a dragged value is posted.
  void periode(page_animee* page, contexte_clic& clic);
  void cycle_clic(contexte_clic& clic);

  liste_references animees, gifs, videos;
  liste_redessin liste;
  strategie_dessin strategie;
};
