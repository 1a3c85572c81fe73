/*
 * Formats and reports run-time block faults. The text is the sub-page path taken from the work
 * record's stack, then the block label, error name and index. The first fault at a location goes
 * to the journal, and repeats at the same location go to the status bar. The caller's counter
 * makes the fifth fault of a call request a call and Stop from the dispatcher.
 */
#include "runtime/blocs/defauts_blocs.h"

#include <cstdio>

#include "runtime/programmes/etat_programmes.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/erreur_execution.h"
#include "runtime/run/run_en_cours.h"

namespace {
// The location is the block index times 65536 and is kept across calls until oublie_defaut_bloc.
int64_t lieu_precedent = -1;  // none yet
}

std::string texte_defaut_bloc(const travail_bloc& w, int code) {
  std::string chemin = "Main";
  // The stack entries 0 to profondeur give the path, at most four levels.
  for (int k = 0; k <= w.profondeur && k < 4; ++k)
    if (const bloc_fonction* s = w.bloc(w.pile[k])) chemin += "->" + s->libelle();
  // Codes 12 and 13 (two or three flags at once) have no name.
  const char* nom = code >= 0 && code < nombre_noms_erreurs ? noms_erreurs[code] : "";
  char texte[256];
  std::snprintf(texte, sizeof texte, "%s->%s %s %s %s%d", chemin.c_str(), w.b->libelle().c_str(), "Code=", nom,
                "Block=", w.indice);
  return texte;
}

bool signale_defaut_bloc(const travail_bloc& w, int code, int& nombre_defauts) {
  const std::string texte = texte_defaut_bloc(w, code);
  const int64_t lieu = static_cast<int64_t>(w.indice) * 65536;
  if (lieu != lieu_precedent) {
    message_journal("Function Error:", texte.c_str(), ERREUR);
    lieu_precedent = lieu;
  } else {
    message_barre("Function Error:", texte.c_str(), ERREUR);
  }
  // Faults 1 to 4 only report; the fifth sets both requests and returns true.
  if (++nombre_defauts <= 4) return false;
  run().programmes.demande_appel = true;
  run().programmes.demande_arret = true;
  message_journal("Function Error:", "Program stopped", ERREUR);
  return true;
}

void oublie_defaut_bloc() { lieu_precedent = -1; }
