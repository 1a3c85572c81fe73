// GetDateTime: fields of the program's clock record.
#include "platform/clock.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/operandes_entiers.h"
#include "shell/journal/horloge.h"

namespace {

// Selectors 0..6 and 8 read the record as the one-second timer left it; the
// millisecond selectors refresh it first.
int32_t champ_date(int32_t selecteur, int32_t b) {
  if (selecteur >= 0 && selecteur <= 6) {
    const platform::SystemTime h = horloge_locale();
    const int32_t champs[] = {h.year, h.month, h.day, h.day_of_week, h.hour, h.minute, h.second};
    return difference_32(champs[selecteur], b);
  }
  if (selecteur == 8) {
    const platform::SystemTime h = horloge_locale();
    return h.day_of_week * 86400 + h.hour * 3600 + h.minute * 60 + h.second;
  }
  rafraichit_horloge();
  const platform::SystemTime h = horloge_locale();
  if (selecteur == 10) {
    const int32_t ms = h.hour * 3600000 + h.minute * 60000 + h.second * 1000 + h.milliseconds;
    return b > 0 ? ms / b : ms;
  }
  return difference_32(h.milliseconds, b);
}

void date_heure(int32_t a, int32_t b, int32_t* type) {
  const operandes_entiers o = lit_entiers(a, b, type);
  range_entier(champ_date(o.a, o.b), type);
}

}  // namespace

void enregistre_fonction_date(fonction_integree* table) { table[123] = date_heure; }
