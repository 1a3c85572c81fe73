/*
 * Copies, checks and pastes rectangles of Grafcet cells. copie_cases fills a zeroed buffer at the
 * cells' own coordinates, and verifie_bloc checks a buffer received from outside. bornes_occupees
 * shrinks a selection to its non-empty cells, and zone_libre tests that those bounds fit on empty
 * cells at the target. colle_cases then writes them there, renumbering the pasted steps against
 * the page's used-step flags.
 */
#include "editors/grafcet/bloc_grafcet.h"

#include <algorithm>
#include <cstring>

#include "enregistrements/fiche_variable.h"

namespace {

bool genre_connu(uint8_t nature) {
  // The CASE_LIEE bit is masked out, so a linked cell is judged by its kind alone.
  switch (nature & ~CASE_LIEE) {
    case CASE_VIDE: case CASE_ETAPE: case CASE_ETAPE_INITIALE: case CASE_TRANSITION: case CASE_DESTINATION:
    case CASE_ORIGINE: case CASE_CONTINUATION:
      return true;
    default:
      return false;
  }
}

bool lien_connu(uint8_t code) { return code <= LIEN_ET; }

// Steps carry their number as a bit of kind 5; links in the page only as codes.
bool cellule_correcte(const case_grafcet& c) {
  if (!genre_connu(c.nature())) return false;
  if ((c.nature() & (CASE_ETAPE | CASE_INITIALE)) && !(c.nature() & CASE_ETAPE)) return false;
  if (!lien_connu(c.lien_haut_g()) || !lien_connu(c.lien_haut_d()) || !lien_connu(c.lien_bas_g()) ||
      !lien_connu(c.lien_bas_d()))
    return false;
  const operande& v = c.variable();
  // Steps, destinations and origins must name an ETAPE variable with a valid step number. Other
  // cells with a variable type up to TRANSITION also need a valid number, and the rest pass.
  if (c.nature() & (CASE_ETAPE | CASE_DESTINATION | CASE_ORIGINE))
    return v.type() == ETAPE && numero_etape_valide(v.valeur());
  if (v.type() <= TRANSITION) return numero_etape_valide(v.valeur());
  return true;
}

}  // namespace

void copie_cases(const uint8_t* bloc, int page, const selection_cases& s, bloc_grafcet& tampon) {
  // The whole buffer is zeroed, so cells outside the selection read as empty. The selection is
  // clipped to the grid.
  std::memset(tampon.octets, 0, sizeof tampon.octets);
  if (s.vide()) return;
  for (int x = std::max(0, s.premiere_colonne); x <= std::min(colonnes_grafcet - 1, s.derniere_colonne); ++x)
    for (int y = std::max(0, s.premiere_rangee); y <= std::min(rangees_grafcet - 1, s.derniere_rangee); ++y)
      tampon.cellule(x, y) = case_lue(bloc, page, x, y);
}

defaut_bloc_grafcet verifie_bloc(std::span<const uint8_t> octets) {
  if (octets.size() != taille_bloc_grafcet) return defaut_bloc_grafcet::taille;
  const auto& b = *reinterpret_cast<const bloc_grafcet*>(octets.data());
  for (int x = 0; x < colonnes_grafcet; ++x)
    for (int y = 0; y < rangees_grafcet; ++y) {
      const case_grafcet& c = b.cellule(x, y);
      if (c.nature() != CASE_VIDE && !cellule_correcte(c)) return defaut_bloc_grafcet::contenu;
    }
  return defaut_bloc_grafcet::aucun;
}

selection_cases bornes_occupees(const uint8_t* page_cases, const selection_cases& dans) {
  selection_cases s;
  if (dans.vide()) return s;
  const auto& page = *reinterpret_cast<const bloc_grafcet*>(page_cases);
  for (int x = std::max(0, dans.premiere_colonne); x <= std::min(colonnes_grafcet - 1, dans.derniere_colonne); ++x)
    for (int y = std::max(0, dans.premiere_rangee); y <= std::min(rangees_grafcet - 1, dans.derniere_rangee); ++y) {
      if (page.cellule(x, y).nature() == CASE_VIDE) continue;
      // Columns are scanned in increasing order, so the first non-empty cell fixes the first
      // column and each later one only extends the last; rows keep their min and max.
      if (s.vide()) {
        s = selection_cases::cellule(x, y);
        continue;
      }
      s.derniere_colonne = x;
      s.premiere_rangee = std::min(s.premiere_rangee, y);
      s.derniere_rangee = std::max(s.derniere_rangee, y);
    }
  return s;
}

bool zone_libre(const uint8_t* bloc, int page, const selection_cases& bornes, int32_t colonne, int32_t rangee) {
  // The whole rectangle must fit: bounds 3 wide placed at column colonnes_grafcet - 2 would reach
  // one column past the grid, so they are refused.
  if (bornes.vide() || colonne < 0 || rangee < 0 || colonne + bornes.largeur() - 1 >= colonnes_grafcet ||
      rangee + bornes.hauteur() - 1 >= rangees_grafcet)
    return false;
  for (int x = 0; x < bornes.largeur(); ++x)
    for (int y = 0; y < bornes.hauteur(); ++y)
      if (case_lue(bloc, page, colonne + x, rangee + y).nature() != CASE_VIDE) return false;
  return true;
}

issue_collage colle_cases(uint8_t* bloc, int page, const bloc_grafcet& tampon, const selection_cases& bornes,
                          int32_t colonne, int32_t rangee, int32_t decalage, etapes_utilisees& etapes) {
  // The numbers first, on a copy of the flags: a paste that cannot number every
  // step changes nothing.
  etapes_utilisees apres = etapes;
  int32_t nouveau[nombre_etapes_grafcet];
  bool colle[nombre_etapes_grafcet] = {};
  int32_t numeros[rangees_grafcet][colonnes_grafcet];
  for (int y = bornes.premiere_rangee; y <= bornes.derniere_rangee; ++y)
    for (int x = bornes.premiere_colonne; x <= bornes.derniere_colonne; ++x) {
      const case_grafcet& c = tampon.cellule(x, y);
      if (!est_etape(c)) continue;
      const int32_t ancien = c.variable().valeur();
      // Any offset may be typed: a sum outside 0..31 (or beyond 32 bits) refuses the paste below.
      const int64_t voulu = int64_t{ancien} + decalage;
      // Example: step 3 with an offset of 10 asks for 13. A sum outside the grid's step range
      // becomes -1.
      int32_t n = voulu >= 0 && voulu < nombre_etapes_grafcet ? static_cast<int32_t>(voulu) : -1;
      // A taken number, including one just given to an earlier cell of this same paste, is
      // replaced by apres_la_plus_haute().
      if (apres.utilisee(n)) n = apres.apres_la_plus_haute();
      // Returning here leaves the page and etapes untouched, because only the copy has been
      // marked.
      if (!numero_etape_valide(n) || !numero_etape_valide(ancien)) return issue_collage::numero_hors_limites;
      apres.marque(n);
      nouveau[ancien] = n;
      colle[ancien] = true;
      numeros[y][x] = n;
    }

  for (int y = bornes.premiere_rangee; y <= bornes.derniere_rangee; ++y)
    for (int x = bornes.premiere_colonne; x <= bornes.derniere_colonne; ++x) {
      const case_grafcet& source = tampon.cellule(x, y);
      if (source.nature() == CASE_VIDE) continue;
      // Cell (x, y) of the buffer lands shifted by the target minus the top-left corner of the
      // bounds. This pass does not test the target cells; zone_libre does that test.
      case_grafcet& c = case_bloc(bloc, page, colonne + x - bornes.premiere_colonne, rangee + y - bornes.premiere_rangee);
      c = source;
      if (est_etape(c)) {
        c.variable().valeur(numeros[y][x]);
      } else if (c.nature() & (CASE_DESTINATION | CASE_ORIGINE)) {
        const int32_t n = c.variable().valeur();
        // A destination or origin keeps its number unless the step it names was pasted too; then
        // it follows that step's new number.
        if (numero_etape_valide(n) && colle[n]) c.variable().valeur(nouveau[n]);
      }
    }
  etapes = apres;
  return issue_collage::colle;
}
