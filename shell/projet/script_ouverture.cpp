#include "shell/projet/script_ouverture.h"

#include "platform/files.h"
#include "platform/process.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/liaisons_session.h"

bool execute_script_ouverture() {
  std::string script = fichier_annexe(".BAT");
  if (!platform::file_exists(script)) return true;
  message_journal("WinExec", script.c_str(), AVIS);
  // The path is one argument of the shell, never part of a command line.
  if (platform::run_and_wait("/bin/sh", {script}, projet().dossier, liaisons_session().pompe.fonction_installee()) !=
      platform::wait_ended)
    return true;
  message_journal("WinExec", "Not waited for: the session ends", JOURNAL_SEUL);
  return false;
}
