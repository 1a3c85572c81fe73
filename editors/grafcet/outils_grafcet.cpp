/*
 * Applies the editor's placing, link-down and AND/OR tools to grid cells. init_cellule resets a
 * cell's kind, links and operand, and reserves a step number from etapes_utilisees first, so a
 * failure leaves the cell untouched. liaison_et_ou takes the first entry of regles whose tool and
 * upper and lower kinds match the two clicks. It then writes half-links along one row between the
 * two columns.
 */
#include "editors/grafcet/outils_grafcet.h"

#include <cstdlib>

#include "enregistrements/fiche_variable.h"
#include "shell/variables/lecture_operande.h"

bool init_cellule(case_grafcet& c, uint8_t genre, etapes_utilisees& etapes) {
  int32_t numero = 0;
  if (genre & CASE_ETAPE_INITIALE) {
    numero = etapes.numero_nouvelle_etape();
    if (numero < 0) return false;
  }
  // The number is read from the cell's operand, so an emptied step gives it back before its kind
  // is overwritten.
  if (genre == CASE_VIDE && est_etape(c)) etapes.libere(c.variable().valeur());
  c.nature(genre == CASE_INITIALE ? uint8_t{CASE_ETAPE_INITIALE} : genre);
  c.lien_haut_g(LIEN_AUCUN);
  c.lien_haut_d(LIEN_AUCUN);
  c.lien_bas_g(LIEN_AUCUN);
  c.lien_bas_d(LIEN_AUCUN);
  if (genre & (CASE_ETAPE_INITIALE | CASE_DESTINATION | CASE_ORIGINE)) {
    // Only kinds with the CASE_ETAPE_INITIALE bit carry the number reserved above; the other
    // step-like kinds start at 0.
    init_operande(c.variable(), T_STEP, ETAPE, M_INHIBE, (genre & CASE_ETAPE_INITIALE) ? numero : int32_t{0});
  } else if (genre == CASE_TRANSITION) {
    init_operande(c.variable(), T_BOOL, TRANSITION, 0, 0);
  }
  return true;
}

bool lien_bas(case_grafcet& c) {
  if (c.nature() != CASE_VIDE) return false;
  c.nature(CASE_CONTINUATION);
  return true;
}

namespace {

enum bord : int { BORD_HAUT, BORD_BAS };

struct regle_liaison {
  int32_t outil;
  uint8_t haut, bas;  // the bits the upper (first) and lower (second) cells must have one of
  uint8_t code;
  bord cote;
  bool rangee_premier;  // the line lies on the first click's row, else on the second's
};

// The first matching row decides.
constexpr regle_liaison regles[] = {
    {OUTIL_ET, CASE_TRANSITION, CASE_ETAPE | CASE_DESTINATION, LIEN_ET, BORD_BAS, true},
    {OUTIL_ET, CASE_ETAPE, CASE_TRANSITION, LIEN_ET, BORD_HAUT, false},
    {OUTIL_OU, CASE_ETAPE, CASE_TRANSITION, LIEN_OU, BORD_HAUT, false},
    {OUTIL_OU, CASE_TRANSITION | CASE_ORIGINE, CASE_ETAPE | CASE_DESTINATION, LIEN_OU, BORD_BAS, true},
};

bool dans_la_page(clic_cellule c) {
  return c.colonne >= 0 && c.colonne < colonnes_grafcet && c.rangee >= 0 && c.rangee < rangees_grafcet;
}

}  // namespace

bool liaison_et_ou(uint8_t* bloc, int page, int32_t outil, clic_cellule premier, clic_cellule second) {
  if (!dans_la_page(premier) || !dans_la_page(second) || second.rangee != premier.rangee + 1 ||
      second.colonne == premier.colonne)
    return false;
  const uint8_t a = case_lue(bloc, page, premier.colonne, premier.rangee).nature();
  const uint8_t b = case_lue(bloc, page, second.colonne, second.rangee).nature();
  const regle_liaison* regle = nullptr;
  for (const regle_liaison& r : regles) {
    // Kinds are bit masks: a cell matches when it has any one of the rule's bits.
    if (r.outil == outil && (a & r.haut) && (b & r.bas)) {
      regle = &r;
      break;
    }
  }
  if (!regle) return false;

  const int32_t rangee = regle->rangee_premier ? premier.rangee : second.rangee;
  const int32_t pas = second.colonne > premier.colonne ? 1 : -1;
  // Example: first click at column 2, second at 5. Column 2 gets only its right half, columns 3
  // and 4 get both halves and column 5 only its left half; step and destination cells on the way
  // are left alone.
  for (int32_t x = premier.colonne;; x += pas) {
    case_grafcet& c = case_bloc(bloc, page, x, rangee);
    if (!(c.nature() & (CASE_ETAPE | CASE_DESTINATION))) {
      // The half toward the second click, and the half back toward the first.
      const bool vers_droite = pas > 0;
      auto pose = [&](bool droite) {
        if (regle->cote == BORD_HAUT) (droite ? c.octets[case_grafcet::LIEN_HAUT_D] : c.octets[case_grafcet::LIEN_HAUT_G]) = regle->code;
        else (droite ? c.octets[case_grafcet::LIEN_BAS_D] : c.octets[case_grafcet::LIEN_BAS_G]) = regle->code;
      };
      if (x != second.colonne) pose(vers_droite);
      if (x != premier.colonne) pose(!vers_droite);
      // CASE_LIEE is added to the kind, and its other bits are kept.
      c.nature(static_cast<uint8_t>(c.nature() | CASE_LIEE));
    }
    if (x == second.colonne) break;
  }
  return true;
}
