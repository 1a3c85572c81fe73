// The system built-ins: each group puts its own entries.
#include "runtime/fonctions/fonctions_familles.h"
#include "runtime/fonctions/fonctions_systeme.h"

// Each group writes its own codes into the shared table. If two groups wrote the same code, the
// later one here would win.
void enregistre_fonctions_systeme(fonction_integree* table) {
  enregistre_fonction_date(table);
  enregistre_fonction_winexec(table);
  enregistre_fonction_msglog(table);
  enregistre_fonctions_instances(table);
  enregistre_fonction_port_tcp(table);
  enregistre_fonctions_ecran(table);
  enregistre_fonction_sendmail(table);
  enregistre_fonctions_geometrie(table);
  enregistre_fonction_videoload(table);
  enregistre_fonctions_dialogues(table);
}
