// Stand-in until the journal is written: no journal mutex exists before a project
// is opened, so no line is written; the status message is shown as the journal
// shows it.
#include <string>

#include "shell/barre_etat/barre_etat.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/globaux.h"
#include "shell/journal/message_journal.h"

void message_journal(const char* titre, const char* texte, int couleur) {
  const int etat = etat_run.load();
  if (couleur <= 0 || !barre_etat_existe() || (etat != 0 && etat != 1)) return;
  message_gadget(std::string(titre) + " " + texte, couleur);
  if (etat != 0) arme_timer_principal(12001, 2000);
}
