#include "shared/proprietaire_fiche.h"

#include "platform/process.h"
#include "shared/zone_echange.h"

bool proprietaire_vivant(const uint8_t* registre, int32_t instance) {
  if (!registre || !zone_echange::slot_valide(instance)) return true;
  return platform::process_alive(zone_echange::processus(registre, instance));
}
