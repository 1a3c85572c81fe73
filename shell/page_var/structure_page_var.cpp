/*
 * Carries out Copy, Cut, Paste, Insert and Delete on the selected rows of the shown kind, working
 * in the project block. Commands that move records also move the references to them through
 * deplace_references, and they invalidate the compiled literal programs. The page state's copie
 * remembers where the last copy came from, so Paste can redirect references to the pasted rows.
 * Insert and Delete shift that origin so it keeps pointing at the same variables.
 */
#include "shell/page_var/structure_page_var.h"

#include "enregistrements/page_litterale.h"
#include "shell/codec/symboles.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/page_var/presse_papier_variables.h"
#include "shell/variables/deplace_references.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/variables_systeme.h"

bool genre_structurable(int genre) { return genre != ETAPE && genre != TRANSITION; }

namespace {

// The reserved system rows lead the kind: a selection that starts among them
// would move, empty or overwrite system variables (a search can select one).
bool refuse_reservee(const etat_page_var& e, const char* commande) {
  const int a = e.premiere_selectionnee();
  if (a < 0 || !ligne_reservee(e.genre, a)) return false;
  message_journal(commande, " : System variables cannot be changed", ERREUR);
  return true;
}

}  // namespace

std::vector<uint8_t> copie_lignes(etat_page_var& e) {
  if (!genre_structurable(e.genre)) return {};
  const int a = e.premiere_selectionnee();
  if (a < 0) return {};
  copie_variables& c = e.copie;
  c.nombre = 0;
  c.genre = e.genre;
  c.premiere = a;
  // Only the unbroken run from the first selected row is copied: if rows 3, 4 and 6 are selected,
  // rows 3 and 4 are copied.
  for (int i = a; i < variables_par_type && e.selection[static_cast<size_t>(i)]; ++i)
    c.fiches[static_cast<size_t>(c.nombre++)] = fiche_projet(e.genre, i);
  return bloc_variables(std::span<const fiche_variable>(c.fiches.data(), static_cast<size_t>(c.nombre)));
}

std::vector<uint8_t> coupe_lignes(etat_page_var& e) {
  if (refuse_reservee(e, "Cut Variable")) return {};
  // Cut empties every selected row, including those past a gap that the copy left out.
  std::vector<uint8_t> bloc = copie_lignes(e);
  for (int i = 0; i < variables_par_type; ++i)
    if (e.selection[static_cast<size_t>(i)]) init_variable(e.genre, i);
  litteraux_invalide(projet().bloc);
  return bloc;
}

bool colle_lignes(etat_page_var& e, std::span<const uint8_t> bloc) {
  if (!genre_structurable(e.genre)) return false;
  const int a = e.premiere_selectionnee();
  if (a < 0 || refuse_reservee(e, "Paste Variable")) return false;
  // A block from elsewhere is taken whole or not at all, and the journal says why.
  if (const char* defaut = defaut_bloc_variables(bloc)) {
    message_journal("Paste Variable", defaut, ERREUR);
    return false;
  }
  const auto fiches = lit_bloc_variables(bloc);
  if (!fiches) return false;
  int ligne = a;
  // Paste stops at the end of the kind, or at the first unselected row that already has a symbol,
  // so a named row outside the selection is never overwritten.
  for (size_t j = 0; j < fiches->size() && ligne < variables_par_type; ++j, ++ligne) {
    fiche_variable& cible = fiche_projet(e.genre, ligne);
    if (!e.selection[static_cast<size_t>(ligne)] && !cible.symbole().empty()) break;
    const fiche_variable& f = (*fiches)[j];
    const std::string s = f.symbole();
    // A record with no symbol, or one for which code_symbole gives anything but -1, is skipped,
    // and its target row keeps its contents.
    if (s.empty() || code_symbole(s, e.genre, ligne, aucun_prefixe) != -1) continue;
    cible = f;
    // Once something has been copied since the page opened, the references to the copied variable
    // follow it to the row it was pasted into.
    if (e.copie.genre >= 0)
      deplace_references(1, e.copie.genre, e.copie.premiere + static_cast<int>(j), e.genre, ligne);
  }
  litteraux_invalide(projet().bloc);
  return true;
}

bool insere_lignes(etat_page_var& e) {
  const int a = e.premiere_selectionnee(), n = e.nombre_selectionnees();
  if (!genre_structurable(e.genre) || a < 0 || n <= 0 || refuse_reservee(e, "Insert Variable")) return false;
  // The shift runs from the bottom up, so each record is read before it is overwritten. With 32
  // rows, a=10 and n=2, row 31 takes row 29, down to row 12 taking row 10, and the old rows 30 and
  // 31 are lost.
  for (int i = variables_par_type - 1; i >= a + n; --i) fiche_projet(e.genre, i) = fiche_projet(e.genre, i - n);
  for (int i = a; i < a + n && i < variables_par_type; ++i) init_variable(e.genre, i);
  // References to the 32-10-2 = 20 rows that moved are shifted down by n as well.
  if (variables_par_type - a - n > 0) deplace_references(variables_par_type - a - n, e.genre, a, e.genre, a + n);
  // A copy origin at or below the insertion moves with its rows, so a later Paste still redirects
  // the right references.
  if (e.copie.genre == e.genre && e.copie.premiere >= a) e.copie.premiere += n;
  litteraux_invalide(projet().bloc);
  return true;
}

bool supprime_lignes(etat_page_var& e) {
  const int a = e.premiere_selectionnee(), n = e.nombre_selectionnees();
  if (!genre_structurable(e.genre) || a < 0 || n <= 0 || refuse_reservee(e, "Delete Variable")) return false;
  // With a=10 and n=2, row 10 takes row 12, on up to row 29 taking row 31; the last n rows are
  // then emptied.
  for (int i = a; i + n < variables_par_type; ++i) fiche_projet(e.genre, i) = fiche_projet(e.genre, i + n);
  for (int i = variables_par_type - n; i < variables_par_type; ++i) init_variable(e.genre, i);
  if (variables_par_type - a - n > 0) deplace_references(variables_par_type - a - n, e.genre, a + n, e.genre, a);
  // Only an origin below the first deleted row moves up by n; an origin at that row stays where it
  // is.
  if (e.copie.genre == e.genre && e.copie.premiere > a) e.copie.premiere -= n;
  litteraux_invalide(projet().bloc);
  return true;
}
