#pragma once
// Whole page or zones: fixed by the "Animations" setting or, with "Auto",
// measured over the first twenty refreshing cycles of the run, ten of each.
#include <cstdint>
#include <functional>

enum : int32_t { STRATEGIE_MESURE = -20, STRATEGIE_PAGE_AJUSTEE = 1, STRATEGIE_PAGE = 2, STRATEGIE_ZONES = 3 };

struct strategie_dessin {
  int32_t valeur = STRATEGIE_MESURE;
  bool page_entiere = true;
  uint32_t somme_page = 0, somme_zones = 0;

  // At Run and Time Init: the setting's byte (10 "Page", 11 "Objects", up to 9 "Auto").
  void depart(int8_t reglage);
  // "Auto" measures again (Time Init).
  void remesure(int8_t reglage);

  // One refreshing cycle: calls the refresh chosen, timed by `temps_ms` while
  // measuring. A whole-page refresh is skipped while an in-place entry is open.
  // True when the choice has just been made (the journal has its line and the
  // page is to be redrawn).
  bool rafraichit(const std::function<void()>& page, const std::function<void()>& zones,
                  const std::function<uint32_t()>& temps_ms, bool saisie_ouverte);
};
