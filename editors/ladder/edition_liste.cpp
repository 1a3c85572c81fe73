/*
 * Edits a ladder program slot as a list of lines that ends with a LIGNE_FIN line: counting,
 * inserting, copying, cutting, compacting and pasting. Insert and paste first check that the count
 * stays within lignes_utilisables, then shift lines down from the chosen point with decale_bas.
 * Cut marks lines LIGNE_LIBRE, and compacte_instructions then closes the gaps by shifting the
 * later lines up.
 */
#include "editors/ladder/edition_liste.h"

#include <cstring>

#include "shell/variables/operandes_defaut.h"

namespace {

const ligne_programme& ligne_lue(const uint8_t* bloc, int slot, int i) {
  return ligne_bloc(const_cast<uint8_t*>(bloc), slot, i);
}

// A free line as a new project has them.
void libere(ligne_programme& l) {
  std::memset(l.octets, 0, ligne_programme::taille);
  l.operande_ligne(9).type(K_VIDE);
}

// Lines first..fin-1 move down by n (fin: the used-line count); the lines pushed
// past the slot are lost, which the callers' limit rules out.
void decale_bas(uint8_t* bloc, int slot, int premiere, int fin, int n) {
  // Copies from the bottom up so that no line is overwritten before it has moved.
  for (int i = fin - 1; i >= premiere; --i)
    if (i + n < lignes_par_programme) ligne_bloc(bloc, slot, i + n) = ligne_bloc(bloc, slot, i);
}

}  // namespace

int compte_instructions(const uint8_t* bloc, int slot) {
  // The count includes the end line: an end at index 4 gives 5, and no end line gives 0.
  for (int i = lignes_par_programme - 1; i >= 0; --i)
    if (ligne_lue(bloc, slot, i).code() == LIGNE_FIN) return i + 1;
  return 0;
}

refus_liste insere_instructions(uint8_t* bloc, int slot, const std::vector<int>& selection, uint8_t code) {
  if (selection.empty()) return refus_liste::sans_selection;
  const int utilisees = compte_instructions(bloc, slot);
  if (utilisees == 0) return refus_liste::sans_fin;
  const int n = static_cast<int>(selection.size());
  if (utilisees + n > lignes_utilisables) return refus_liste::trop_d_instructions;
  const int premiere = selection.front();
  // Only the first selected index is used; the insertion adds as many lines as were selected.
  if (premiere < 0 || premiere >= utilisees) return refus_liste::sans_selection;
  decale_bas(bloc, slot, premiere, utilisees, n);
  static const char* const commentaires[] = {"CT", "TP", "EQ", "BC", "COM"};
  // Kinds are ten codes apart: LIGNE_COMPTEUR + 20 gives kind 2 and the comment "EQ", and kinds
  // outside 0..4 get an empty comment.
  const int genre = (code - LIGNE_COMPTEUR) / 10;
  for (int i = premiere; i < premiere + n; ++i) {
    ligne_programme& l = ligne_bloc(bloc, slot, i);
    libere(l);
    init_ligne(l, code, genre >= 0 && genre < 5 ? commentaires[genre] : "");
  }
  return refus_liste::aucun;
}

int copie_instructions(const uint8_t* bloc, int slot, const std::vector<int>& selection, tampon_ladder& tampon) {
  int n = 0;
  for (int i : selection) {
    // End lines and out-of-range indices are skipped, and at most lignes_par_programme - 1 lines
    // are taken, which keeps an index free for the line written after them.
    if (i < 0 || i >= lignes_par_programme || n >= lignes_par_programme - 1) continue;
    const ligne_programme& l = ligne_lue(bloc, slot, i);
    if (l.code() == LIGNE_FIN) continue;
    tampon.lignes[static_cast<size_t>(n++)] = l;
  }
  libere(tampon.lignes[static_cast<size_t>(n)]);
  tampon.nombre = n;
  return n;
}

int coupe_instructions(uint8_t* bloc, int slot, std::vector<int>& selection, tampon_ladder& tampon) {
  const int n = copie_instructions(bloc, slot, selection, tampon);
  for (int i : selection) {
    if (i < 0 || i >= lignes_par_programme) continue;
    ligne_programme& l = ligne_bloc(bloc, slot, i);
    // The end line is kept, so the count stays valid while compacting.
    if (l.code() != LIGNE_FIN) l.code(LIGNE_LIBRE);
  }
  compacte_instructions(bloc, slot);
  // The cut lines are gone, so only the first index stays selected.
  if (selection.size() > 1) selection.resize(1);
  return n;
}

void compacte_instructions(uint8_t* bloc, int slot) {
  int utilisees = compte_instructions(bloc, slot);
  for (int i = 0; i < utilisees;) {
    if (ligne_bloc(bloc, slot, i).code() != LIGNE_LIBRE) {
      ++i;
      continue;
    }
    // Every later line moves up one and the last slot is freed. i stays put, so free lines in a
    // row are all removed, and utilisees shrinks so the loop stops at the moved end line.
    for (int j = i; j < lignes_par_programme - 1; ++j) ligne_bloc(bloc, slot, j) = ligne_bloc(bloc, slot, j + 1);
    libere(ligne_bloc(bloc, slot, lignes_par_programme - 1));
    --utilisees;
  }
}

refus_liste colle_instructions(uint8_t* bloc, int slot, std::vector<int>& selection,
                               const std::vector<ligne_programme>& lignes) {
  const int utilisees = compte_instructions(bloc, slot);
  if (utilisees == 0) return refus_liste::sans_fin;
  const int n = static_cast<int>(lignes.size());
  if (n == 0) return refus_liste::aucun;
  if (utilisees + n > lignes_utilisables) return refus_liste::trop_d_instructions;
  // Without a valid selection the lines go just before the end line, at index utilisees - 1.
  int point = selection.empty() ? utilisees - 1 : selection.front();
  if (point < 0 || point >= utilisees) point = utilisees - 1;
  decale_bas(bloc, slot, point, utilisees, n);
  selection.clear();
  for (int k = 0; k < n; ++k) {
    ligne_bloc(bloc, slot, point + k) = lignes[static_cast<size_t>(k)];
    selection.push_back(point + k);
  }
  return refus_liste::aucun;
}

int instruction_voisine(const uint8_t* bloc, int slot, int index, int sens) {
  const int fin = compte_instructions(bloc, slot) - 1;
  // The search stops before the end line and skips comment lines; index itself is returned when no
  // other line lies in that direction.
  for (int i = index + sens; i >= 0 && i < fin; i += sens)
    if (ligne_lue(bloc, slot, i).code() != LIGNE_COMMENTAIRE) return i;
  return index;
}
