#include "runtime/programmes/liste_execute.h"

#include <cstdio>
#include <string>

#include "enregistrements/ligne_programme.h"
#include "platform/text_codec.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/lignes_liste.h"
#include "runtime/programmes/liste_preparee.h"
#include "runtime/programmes/rapport_erreur.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/erreur_execution.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"
#include "platform/tr_text.h"


namespace {

constexpr const char* titre_erreur = UI_TEXT("messages", "Ladder Error :");
constexpr int erreurs_avant_arret = 5;

bool tache_presente() { return run().cycle_programmes.tache_enregistree.load(std::memory_order_relaxed); }

void signale(const ligne_programme& ligne, int& erreurs) {
  etat_programmes& e = run().programmes;
  const std::string nom =
      platform::cp1252_to_utf8(platform::get_text(adresse_nom_programme(projet().bloc, e.page_courante), taille_nom_page));
  const std::string commentaire = platform::cp1252_to_utf8(ligne.commentaire());
  char texte[256];
  std::snprintf(texte, sizeof texte, "%s%s(%x)%s%s%s%d(%s)%s%u%s", "Error ", nom_erreur(erreur_execution),
                static_cast<unsigned>(erreur_execution), " Prog.", nom.c_str(), " Instr.", e.ligne_courante,
                commentaire.c_str(), " (Cycle ", run().cycle_programmes.compteur_cycles, ")");
  signale_erreur(titre_erreur, texte, e.ligne_courante * 256 + e.page_courante, run().cle_erreur_liste);
  erreur_execution = 0;
  if (++erreurs == erreurs_avant_arret) {
    e.demande_appel = true;
    e.demande_arret = true;
    message_journal(titre_erreur, "Program stopped", ERREUR);
  }
}

// Executes one line; false when it ends the list.
bool execute_ligne(ligne_programme& ligne) {
  switch (ligne.code()) {
    case LIGNE_COMPTEUR: execute_compteur(ligne); return true;
    case LIGNE_TEMPO: execute_tempo(ligne); return true;
    case LIGNE_EQUATION: execute_equation(ligne); return true;
    case LIGNE_CALCUL: execute_calcul(ligne); return true;
    default: return false;
  }
}

}  // namespace

int32_t liste_execute() {
  etat_programmes& e = run().programmes;
  // The prepared form of the page, or null: the page then runs from its lines.
  const page_liste_preparee* preparee = liste_preparee(e.page_courante);
  const tables_preparees& tables = run().formes.tables;
  int erreurs = 0;
  bool fin_liste = false;
  // Flags raised before the page, or while an error was reported, belong to the
  // next line; after that only a line that can raise one needs them read.
  bool flags_a_lire = true;
  const auto code = [&](int n) {
    return preparee ? preparee->lignes[n].code : ligne_bloc(projet().bloc, e.page_courante, n).code();
  };
  while (!e.demande_appel && !fin_liste) {
    // The page ends after its 16th line even without an end line; a jump out of
    // the page ends it too.
    while (e.ligne_courante >= 0 && e.ligne_courante < lignes_par_programme && code(e.ligne_courante) == LIGNE_COMMENTAIRE)
      ++e.ligne_courante;
    if (e.ligne_courante < 0 || e.ligne_courante >= lignes_par_programme) break;
    const int n = e.ligne_courante;
    if (preparee) {
      const ligne_preparee& l = preparee->lignes[n];
      fin_liste = !execute_ligne_preparee(l, tables);
      flags_a_lire = flags_a_lire || !l.calme;
    } else {
      fin_liste = !execute_ligne(ligne_bloc(projet().bloc, e.page_courante, n));
      flags_a_lire = true;
    }
    if (flags_a_lire) prend_erreur_fpu_levee();
    flags_a_lire = erreur_execution != 0;
    if (flags_a_lire) signale(ligne_bloc(projet().bloc, e.page_courante, n), erreurs);
    ++e.ligne_courante;
    if (!tache_presente()) e.demande_appel = true;
    else if (!compte_ligne(e, titre_erreur)) break;
  }
  if (!tache_presente()) return PAGE_QUITTEE;
  if (e.demande_arret) liaisons_run().arme_timer(minuterie_arret, 0);
  return e.demande_appel ? PAGE_APPEL : PAGE_TERMINEE;
}
