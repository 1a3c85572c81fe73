/*
 * Gives the recorder its clock and its list of monitored variables. The clock goes through the
 * optional horloge_locale link and falls back on the platform's local time. The list reads the
 * open project's monitored entries and copies the symbol, current value and forcing of each valid
 * one into a fresh vector.
 */
#include "runtime/run/liste_surveillee.h"

#include "platform/clock.h"
#include "runtime/run/liaisons_run.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/variables/tables_variables.h"

namespace {
// Copies the platform's local time field by field into the recorder's date format.
date_heure heure_machine() {
  const platform::SystemTime s = platform::local_time_now();
  date_heure d;
  d.annee = s.year;
  d.mois = s.month;
  d.jour_semaine = s.day_of_week;
  d.jour = s.day;
  d.heure = s.hour;
  d.minute = s.minute;
  d.seconde = s.second;
  d.milliemes = s.milliseconds;
  return d;
}
}  // namespace

date_heure enregistreur_horloge() {
  return liaisons_run().horloge_locale ? liaisons_run().horloge_locale() : heure_machine();
}

std::vector<variable_surveillee> liste_surveillee() {
  std::vector<variable_surveillee> liste;
  const liste_surveillance& l = surveillance(projet().bloc);
  // Entries past the list's fixed capacity are never read, whatever count the list reports.
  const int n = std::min<int>(l.nombre(), liste_surveillance::entrees);
  for (int i = 0; i < n; ++i) {
    const int type = l.type(i);
    const int index = l.index(i);
    // Entries whose type or index names no variable are dropped, so the vector can be shorter than
    // the list.
    if (type >= nombre_types_var || !indice_valide(index)) continue;
    const fiche_variable* f = fiche_acces(type, index);
    liste.push_back({static_cast<uint8_t>(type), static_cast<uint8_t>(index), fiche_projet(type, index).symbole(),
                     f->courante(), f->forcage()});
  }
  return liste;
}
