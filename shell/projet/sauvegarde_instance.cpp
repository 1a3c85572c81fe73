/*
 * Runs Save and Save as through commande_sauver with a target check that refuses a name another
 * instance has open, and journals why; a successful Save as then moves this instance's slot to the
 * new name.
 */
#include "shell/projet/sauvegarde_instance.h"

#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/sauve_projet.h"
#include "platform/tr_text.h"

namespace {

bool cible_libre(const std::string& dossier, const std::string& nom) {
  if (projet_libre_ailleurs(nom, dossier)) return true;
  message_journal(nom.c_str(), UI_TEXT("messages", "Project is already opened"), ERREUR);
  return false;
}

}  // namespace

int commande_enregistrer(int commande) {
  // The check is set only once, and one that other code already installed is kept.
  if (!liaisons_projet().cible_permise) liaisons_projet().cible_permise = cible_libre;
  int resultat = commande_sauver(commande);
  if (commande == SAUVER_SOUS && resultat == SAUVE_FAIT) renomme_slot(projet().nom, projet().dossier);
  return resultat;
}
