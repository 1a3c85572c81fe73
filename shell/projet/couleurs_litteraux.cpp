/*
 * Renames a former colour variable in place, in the text of every literal program of a project
 * block. The new name is written over the old one, so no byte shifts. Matching ignores case; the
 * replacement is always the upper-case new name.
 */
#include "shell/projet/couleurs_litteraux.h"

#include <cstring>

#include "enregistrements/page_litterale.h"
#include "shell/journal/message_journal.h"

namespace {

constexpr char ancien_nom[] = "SYS_COLOR_GRAY_GREEN";
constexpr char nouveau_nom[] = "SYS_COLOR_M_BLUE    ";
// Both names are twenty characters, and the static_assert keeps them the same length, so the
// overwrite never moves text.
constexpr size_t longueur_nom = sizeof ancien_nom - 1;
static_assert(sizeof nouveau_nom == sizeof ancien_nom);

char majuscule(uint8_t c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }

bool nom_ancien_a(const uint8_t* t) {
  for (size_t i = 0; i < longueur_nom; ++i)
    if (majuscule(t[i]) != ancien_nom[i]) return false;
  return true;
}

}  // namespace

void couleurs_litteraux(uint8_t* bloc) {
  for (int p = 0; p < nombre_programmes; ++p) {
    page_litterale& l = page_litterale_bloc(bloc, p);
    if (!l.est_litteral()) continue;
    uint8_t* texte = l.octets + page_litterale::TEXTE;
    size_t longueur = l.longueur();
    // The bound i + longueur_nom <= longueur keeps every comparison inside the text, and a text
    // shorter than the name is skipped. After a match the scan jumps past it, so replaced bytes
    // are not scanned again.
    for (size_t i = 0; i + longueur_nom <= longueur;) {
      if (!nom_ancien_a(texte + i)) {
        ++i;
        continue;
      }
      // One journal line per occurrence, carrying its offset in the text.
      journal_entier(ancien_nom, static_cast<int>(i), 10);
      std::memcpy(texte + i, nouveau_nom, longueur_nom);
      i += longueur_nom;
    }
  }
}
