/*
 * Renumbers the steps inside a selection of a page, column by column and top to bottom within each
 * column. Each step takes the lowest unused number at or above the last number given.
 * deplace_etape frees the old number, moves the references, marks the new number and carries the
 * symbol across.
 */
#include "editors/grafcet/renumerote_etapes.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "enregistrements/fiche_variable.h"
#include "enregistrements/page_litterale.h"
#include "shell/page_var/renomme_variable.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/deplace_references.h"
#include "shell/variables/tables_variables.h"

namespace {

std::string symbole_defaut(int32_t n) {
  char s[16];
  // For 7 this gives X_0007.
  std::snprintf(s, sizeof s, "X_%04d", n);
  return s;
}

bool symbole_defaut_de(const std::string& symbole) {
  std::string s = symbole;
  // Lower-case ASCII letters are upper-cased, so a symbol that contains x_ or X_ anywhere counts
  // as a default symbol.
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s.find("X_") != std::string::npos;
}

void deplace_etape(int32_t ancien, int32_t nouveau, etapes_utilisees& etapes) {
  etapes.libere(ancien);
  deplace_references(1, ETAPE, ancien, ETAPE, nouveau);
  etapes.marque(nouveau);
  fiche_variable& de = fiche_projet(ETAPE, ancien);
  fiche_variable& vers = fiche_projet(ETAPE, nouveau);
  const std::string symbole = de.symbole();
  if (symbole_defaut_de(symbole)) {
    // The symbols stay with their numbers: the programs that named the old
    // step by its symbol now name the new one.
    renomme_dans_litteraux(symbole, vers.symbole());
  } else {
    vers.symbole(symbole);
    de.symbole(symbole_defaut(ancien));
    // The programs name the step by this symbol: their code is compiled again.
    litteraux_invalide(projet().bloc);
  }
}

}  // namespace

int renumerote_etapes(int page, const selection_cases& s, int32_t origine, etapes_utilisees& etapes) {
  if (s.vide() || !numero_etape_valide(origine) || page < 0 || page >= nombre_pages_grafcet) return 0;
  int changes = 0;
  int32_t depuis = origine;
  for (int x = std::max(0, s.premiere_colonne); x <= std::min(colonnes_grafcet - 1, s.derniere_colonne); ++x)
    for (int y = std::max(0, s.premiere_rangee); y <= std::min(rangees_grafcet - 1, s.derniere_rangee); ++y) {
      const case_grafcet& c = case_lue(projet().bloc, page, x, y);
      if (!est_etape(c)) continue;
      const int32_t ancien = c.variable().valeur();
      if (!numero_etape_valide(ancien)) continue;
      int32_t n = depuis;
      while (n < nombre_etapes_grafcet && etapes.utilisee(n)) ++n;
      if (n >= nombre_etapes_grafcet) continue;
      // The search restarts from the number just given, which deplace_etape has marked used, so
      // the numbers keep rising; a step with no free number left is skipped.
      depuis = n;
      deplace_etape(ancien, n, etapes);
      ++changes;
    }
  return changes;
}
