#include "shell/projet/fermeture_projet.h"

#include <cstdio>

#include "platform/named_mutex.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/liaisons_session.h"
#include "shell/projet/sauve_projet.h"
#include "shell/projet/version_programme.h"

bool ferme_vues(bool fermer) {
  if (fermer) {
    // Without the window, there is nothing to close.
    auto& f = liaisons_projet().ferme_vues;
    return f ? f() : true;
  }
  return !liaisons_session().vues_occupees();
}

bool ferme_projet(bool fermeture, bool fin_de_session) {
  liaisons_session_t& ihm = liaisons_session();
  if (!ferme_vues(true)) return false;
  entete_projet& e = entete(projet().bloc);
  e.texte_version(texte_version_programme);
  e.version_majeure(version_majeure_programme);
  e.version_mineure(version_mineure_programme);
  const int sauvegarde = sauve_projet(SAUVER);
  // Run and Stop go on over a write-protected file (the project stays in memory);
  // Close would lose the changes, so it asks first. At the session's end the
  // rescue has kept them (or said they are lost): Stop goes on, and Close after it.
  if (!fermeture && sauvegarde == SAUVE_ECHEC && !projet().session_finissante) return false;
  if (fermeture && !fin_de_session && !sauvegarde_reussie(sauvegarde) &&
      boite_projet("The project could not be saved. Close it anyway and lose its changes?", projet().nom,
                   BOITE_OUI_NON | BOITE_ATTENTION) != REPONSE_OUI)
    return false;
  ihm.installe_menu(MENU_SANS_PROJET);
  ihm.titre_sans_projet();
  ihm.detruit_vues();
  projet().lu_et_ouvert = false;
  projet().nom.clear();
  projet().fichier.clear();
  e.texte_version("");
  texte_gadget(gadget_etat, "");
  return true;
}

void ferme_session(bool fin_de_session) {
  // The registry mutex is held only for the journal line and the slot, never
  // while the views close and the project saves: other instances would wait.
  {
    platform::NamedMutex* m = mutex_registre();
    if (!m || !m->lock_for(attente_registre())) return;
    int n = nombre_instances_registre();
    char titre[200];
    std::snprintf(titre, sizeof titre, ">>> DOR32 %s : Closing Project n°%d(%d)", programme().version.c_str(),
                  slot_instance(), n);
    message_journal(titre, "", AVIS);
    m->unlock();
  }
  if (!ferme_projet(true, fin_de_session)) return;
  quitte_registre();
}
