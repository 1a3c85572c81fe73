#include "shared/proprietaire_fiche.h"

#include "platform/process.h"
#include "shared/simulateur_compagnons.h"
#include "shared/zone_echange.h"

suivi_proprietaire::suivi_proprietaire(const uint8_t* registre, int simulateur)
    : registre_(registre), suivi_(true), parent_(platform::parent_process_id()), simulateur_(simulateur) {}

void suivi_proprietaire::note(int32_t instance) {
  note_ = true;
  instance_ = instance;
  par_registre_ = registre_ && zone_echange::slot_valide(instance);
  // The simulator named at start is the owner even when it ended before this
  // program could map the registry, or while it went on starting.
  if (simulateur_ > 0) processus_ = simulateur_;
  else if (par_registre_) processus_ = zone_echange::processus(registre_, instance);
  else if (suivi_ && !registre_ && parent_ > 1) processus_ = parent_;
  else processus_ = 0;
}

suivi_proprietaire::etat suivi_proprietaire::verifie(int32_t instance) const {
  if (!note_) return present;
  if (instance != instance_) return remplace;
  if (!suivi_) return present;
  if (par_registre_) {
    // A slot freed (process 0) or taken by the next simulator: the noted one is gone.
    const int maintenant = zone_echange::processus(registre_, instance_);
    if (maintenant != processus_) return maintenant == 0 ? parti : remplace;
  }
  if (processus_ <= 0) return par_registre_ ? parti : present;
  return processus_suivi_present(processus_, parent_) ? present : parti;
}
