/*
 * Reports interpreter errors. Error codes get names, and reports are journaled once per key, then
 * shown only in the status bar while the key repeats. Processor fault flags are folded into the
 * pending error code. Executed lines are counted per pass in the run's etat_programmes, and the
 * run stops once the count shows an endless loop.
 */
#include "runtime/programmes/rapport_erreur.h"

#include <cstdio>
#include <string>

#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shell/journal/erreur_math.h"
#include "runtime/programmes/etat_programmes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/erreur_execution.h"
#include "runtime/run/run_en_cours.h"

const char* nom_erreur(int32_t code) {
  // Any code outside the table, negative ones included, gets "ERR".
  if (code >= 0 && code < nombre_noms_erreurs) return noms_erreurs[code];
  return "ERR";
}

void signale_erreur(const char* titre, const char* texte, int32_t cle, int32_t& cle_precedente) {
  constexpr int rouge = 12;
  // A report that fails every cycle reaches the journal once; cle_precedente changes only when the
  // key does.
  if (cle == cle_precedente) {
    message_barre(titre, texte, rouge);
  } else {
    message_journal(titre, texte, rouge);
    cle_precedente = cle;
  }
}

void prend_erreur_fpu() {
  // Read and cleared in every case, so that flags left behind by a line that
  // had its own error are not charged to the next line.
  const int drapeaux = test_erreur_fpu();
  // An error already pending keeps precedence over the processor's flags.
  if (erreur_execution == 0) erreur_execution = drapeaux;
}

bool compte_ligne(const char* titre) {
  etat_programmes& e = run().programmes;
  // Pre-increment: line number lignes_par_passe_max still passes, and the next one fails.
  if (++e.lignes_executees <= lignes_par_passe_max) return true;
  // Journaled only once, because later calls find demande_arret already set.
  if (!e.demande_arret) {
    const std::string nom = platform::cp1252_to_utf8(
        platform::get_text(adresse_nom_programme(projet().bloc, e.page_courante), taille_nom_page));
    char texte[200];
    std::snprintf(texte, sizeof texte, "Endless loop Prog.%s Instr.%d (Cycle %u)", nom.c_str(), e.ligne_courante,
                  run().cycle_programmes.compteur_cycles);
    message_journal(titre, texte, ERREUR);
    message_journal(titre, "Program stopped", ERREUR);
  }
  // demande_appel is set as well, since programme_execute's loop tests both flags.
  e.demande_appel = true;
  e.demande_arret = true;
  return false;
}
