#include "shell/projet/sauvegarde_fin.h"

#include "platform/tr_text.h"
#include "shell/demarrage/ligne_journal_directe.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/projet/sauve_projet.h"

namespace {

// Before a project opens there is no journal mutex yet: the end's lines then go
// straight into the journal, as the start's do.
void dit(const char* titre, const char* texte) {
  if (mutex_journal_ouvert()) message_journal(titre, texte, ERREUR);
  else ecrit_ligne_journal_directe(titre, texte);
}

}  // namespace

void sauve_avant_fin(const char* titre, const char* raison) {
  dit(titre, raison);
  // The name is known before the file is read (the command line, the Open
  // dialog): the block may then be empty or half read, and saving it would write
  // a blank project over the user's.
  if (projet().nom.empty() || !projet().lu_et_ouvert.load()) {
    dit(titre, UI_TEXT("messages", "No project open"));
    return;
  }
  projet().session_finissante = true;
  liaisons_projet().garde_saisies();
  dit(titre, sauvegarde_reussie(sauve_projet(SAUVER)) ? UI_TEXT("messages", "Project saved, not closed")
                                                      : UI_TEXT("messages", "Project not closed"));
}
