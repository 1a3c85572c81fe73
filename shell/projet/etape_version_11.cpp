// Version 11 to 12: the address choice and the two preference bytes are new.
#include "shell/projet/etapes_mise_a_niveau.h"
#include "shell/projet/version_programme.h"

bool etape_version_11(mise_a_niveau_en_cours& m) {
  if (!m.commence(texte_version_programme, 11)) return false;
  entete_projet& e = m.entete();
  e.adresse_ip(0);
  e.hexa_es(0);
  e.inverse_clic(0);
  m.termine(version_majeure_programme, version_mineure_programme, texte_version_programme);
  return true;
}
