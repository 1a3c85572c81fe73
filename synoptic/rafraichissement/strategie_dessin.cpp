/*
 * Picks whole-page or zone redrawing for each refresh cycle, either fixed by the setting or by
 * timing ten cycles of each and keeping the cheaper one.
 */
#include "synoptic/rafraichissement/strategie_dessin.h"

#include <cstdio>

#include "shell/journal/message_journal.h"

void strategie_dessin::depart(int8_t reglage) {
  somme_page = somme_zones = 0;
  if (reglage == 10) valeur = STRATEGIE_PAGE_AJUSTEE;
  else if (reglage > 10) valeur = STRATEGIE_ZONES;
  else valeur = STRATEGIE_MESURE;
  page_entiere = valeur != STRATEGIE_ZONES;
}

void strategie_dessin::remesure(int8_t reglage) {
  if (reglage <= 9) depart(reglage);
}

bool strategie_dessin::rafraichit(const std::function<void()>& page, const std::function<void()>& zones,
                                  const std::function<uint32_t()>& temps_ms, bool saisie_ouverte) {
  if (valeur >= 0) {
    if (!page_entiere) zones();
    else if (!saisie_ouverte) page();
    return false;
  }
  const uint32_t debut = temps_ms();
  // valeur counts up from -20: cycles at -20..-11 time the whole page, cycles at -10..-1 time the
  // zones, and the twentieth increment reaches 0.
  if (valeur < -10) {
    page_entiere = true;
    if (!saisie_ouverte) page();
    somme_page += temps_ms() - debut;
  } else {
    page_entiere = false;
    zones();
    somme_zones += temps_ms() - debut;
  }
  if (++valeur < 0) return false;
  // A tie picks zones; each sum covers ten cycles, so dividing it by ten logs an average per
  // cycle.
  valeur = somme_zones > somme_page ? STRATEGIE_PAGE : STRATEGIE_ZONES;
  page_entiere = valeur == STRATEGIE_PAGE;
  char texte[96];
  std::snprintf(texte, sizeof texte, "Draw %s selected Page=%dms Objects=%dms", page_entiere ? "Page" : "Objects",
                static_cast<int>(somme_page / 10), static_cast<int>(somme_zones / 10));
  message_journal("RUNTIME", texte, AVIS);
  return true;
}
