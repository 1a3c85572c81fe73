// Version 10 to 11: the header's old list area is cleared; before 10.29 the
// high byte of the initialisation word and the backup period meant nothing yet,
// and before 10.30 literal texts could name the former colour 3.
#include <algorithm>

#include "shell/projet/couleurs_litteraux.h"
#include "shell/projet/etapes_mise_a_niveau.h"
#include "shell/projet/version_programme.h"

namespace {
constexpr size_t debut_ancienne_liste = 61;  // to the end of the header
constexpr int16_t mineure_dat2prj = 29, mineure_couleur_3 = 30;
}  // namespace

bool etape_version_10(mise_a_niveau_en_cours& m) {
  if (!m.commence(texte_version_programme, 10)) return false;
  entete_projet& e = m.entete();
  std::fill(e.octets + debut_ancienne_liste, e.octets + entete_projet::taille, uint8_t{0});
  if (e.version_mineure() < mineure_dat2prj) {
    garde_octet_bas_initialisation(e);
    e.periode_sauvegarde(0);
  }
  if (e.version_mineure() < mineure_couleur_3) couleurs_litteraux(m.bloc());
  m.termine(11, version_mineure_programme, texte_version_programme);
  return true;
}
