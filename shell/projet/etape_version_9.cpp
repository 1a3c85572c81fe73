// Version 9 to 10: the monitored list leaves the header for its own section,
// which grows from 25 to 100 entries.
#include "shell/projet/couleurs_litteraux.h"
#include "shell/projet/etapes_mise_a_niveau.h"
#include "enregistrements/liste_surveillance.h"

namespace {
// The list of version 9 inside the header.
enum champ_liste_entete : size_t { NOMBRE = 60, TYPES = 61, INDEX = 86 };
constexpr int entrees_entete = 25;
}  // namespace

bool etape_version_9(mise_a_niveau_en_cours& m) {
  m.annonce("V10.XX");
  entete_projet& e = m.entete();
  int nombre = e.octets[NOMBRE];
  if (nombre > entrees_entete) return m.lecteur().refuse("PRJVTS", taille_entete, nombre);
  liste_surveillance& l = surveillance(m.bloc());
  l.nombre(static_cast<uint8_t>(nombre));
  for (int i = 0; i < entrees_entete; ++i) {
    l.type(i, e.octets[TYPES + i]);
    l.index(i, platform::get_i16(e.octets + INDEX + 2 * i));
  }
  if (!m.lit(9)) return false;
  garde_octet_bas_initialisation(e);
  e.periode_sauvegarde(0);
  couleurs_litteraux(m.bloc());
  m.termine(10, 0, "V10.XX");
  return true;
}
