// What each operator command does in the run thread, and the scenario record it leaves.
#include "enregistrements/enreg_scenario.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/fichier_scenario.h"
#include "runtime/run/info_systeme.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/variables_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/liaisons_ecriture.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "runtime/run/run_en_cours.h"

namespace {

// The value type a write of this kind takes: 1 boolean, 2 integer, 4 real.
int type_ecriture(int type) {
  // When both bits are set, boolean wins over real.
  const uint8_t d = code_type_donnees(type);
  if (d & T_BOOL) return 1;
  return d & T_FLOAT ? 4 : 2;
}

void journal_systeme(const char* titre) { message_journal(titre, info_systeme().c_str(), CONFIRMATION); }

void compte_forcage(uint8_t avant, uint8_t apres) {
  // The project's count of forced variables changes only when the forcing state does, so forcing
  // an already forced variable leaves it as it is.
  if (avant && !apres) projet().nombre_forcages.fetch_sub(1);
  if (!avant && apres) projet().nombre_forcages.fetch_add(1);
}

void active_ou_desactive(int etape, bool active) {
  if (active) {
    // Activation writes the step only if etape_active allows it and the run is running;
    // deactivation has no such check.
    if (liaisons_ecriture().etape_active(etape) && projet().etat.load() == etat_run::en_marche)
      liaisons_ecriture().etape_aval(etape, 0);
  } else {
    liaisons_run().etape_desactive(etape);
  }
}

void releve(enreg_scenario& r, int type, int indice, const fiche_variable& f) {
  // Records the variable's current value and forcing as they are after the command.
  r.classe(static_cast<uint8_t>(type));
  r.index(static_cast<int16_t>(indice));
  r.valeur(f.courante());
  r.forcage(f.forcage());
}

// Click-edit: the variable's value or forcing, by data type and modifier key.
void clic_edition(const operande& v, fiche_variable& f, int touches, int32_t valeur) {
  const int type = v.type();
  const int32_t indice = v.valeur();
  const uint8_t avant = f.forcage();
  // Booleans and steps toggle. With Alt only the forcing flips, and page window 0 is redrawn when
  // it is shown. Otherwise forcing is cleared, the value is inverted, and the forcing is flipped
  // from before unless Shift is held.
  if (type_booleen(type) || type == ETAPE) {
    if (touches == TOUCHE_ALT) {
      f.forcage(avant ? 0 : 1);
      if (run().pages_affichees[0].load() >= 0) run().demandes_redessin[0].fetch_add(1);
    } else {
      const int32_t inverse = etat_operande(v) == 0 ? 1 : 0;
      f.forcage(0);
      if (type == ETAPE) active_ou_desactive(indice, inverse == 1);
      else ecrit_variable(v, inverse, 1);
      if (touches != TOUCHE_SHIFT) f.forcage(avant ? 0 : 1);
    }
    if (type == ETAPE) liaisons_run().case_grafcet_dessine(indice);
  } else if (!avant) {
    if (touches != TOUCHE_ALT) ecrit_variable(v, valeur, type_ecriture(type));
    if (touches != TOUCHE_SHIFT) f.forcage(1);
  } else {
    f.forcage(0);
  }
  // The forced count comes from comparing before and after, because every branch may change the
  // forcing.
  liaisons_run().listes_rafraichies(2, 2, 3);
  compte_forcage(avant, f.forcage());
}

}  // namespace

void commande_execute(const commande& c) {
  enreg_scenario r;
  r.classe(enreg_scenario::sans_enregistrement);
  const int code = c.code();
  const operande v = c.variable();
  const int touches = c.touches();
  const int32_t valeur = c.valeur();
  fiche_variable& page = fiche_projet(ENTIER, entier_page);

  if (code == CMD_PAGE_PRECEDENTE || code == CMD_PAGE_SUIVANTE) {
    int32_t n = page.courante();
    // Pages wrap over 0..15: previous from 0 gives 15, and next from 15 gives 0.
    n = code == CMD_PAGE_PRECEDENTE ? (n - 1 < 0 ? 15 : n - 1) : (n + 1) % 16;
    page.courante(n);
    r.classe(ENTIER);
    r.index(entier_page);
    r.valeur(n);
  } else if (code >= CMD_F1 && code <= CMD_F12) {
    // touches - 1 indexes the key table, so touches must lie between TOUCHE_AUCUNE and TOUCHE_ALT.
    if (touches < TOUCHE_AUCUNE || touches > TOUCHE_ALT) return;
    const int32_t b = run().touches_fonction[code - CMD_F1][touches - 1];
    if (b < 0) return;
    // b packs kind and index as kind*32 + index; for example, 70 is kind 2, index 6.
    fiche_variable* f = fiche_acces(b / 32, b % 32);
    if (!f) return;
    // Only the low byte toggles, and a forced variable is left unchanged. A low byte of 0 becomes
    // 1, any other becomes 0, and the upper 24 bits stay.
    if (!f->forcage()) f->courante(static_cast<int32_t>((static_cast<uint32_t>(f->courante()) & 0xFFFFFF00u) |
                                                        ((f->courante() & 0xFF) == 0 ? 1u : 0u)));
    releve(r, b / 32, b % 32, *f);
  } else if (code == CMD_INIT_TEMPS) {
    // Stores the run's period in the project header and clears the maximum cycle time; no scenario
    // record is made.
    entete(projet().bloc).periode(static_cast<int16_t>(run().cycle.periode_run));
    run().cycle.dt_max = 0;
    liaisons_run().mesure_dessin();
    journal_systeme("Init Time");
  } else if (code == CMD_INIT_APPLI || code == CMD_INIT_GRAFCET || code == CMD_RAZ_FORCAGE) {
    const int bit = code == CMD_INIT_APPLI ? bit_init_appli : code == CMD_INIT_GRAFCET ? bit_init_grafcet : bit_raz_forcage;
    // Only the bit is raised, and it is recorded as a write of 1.
    fiche_projet(BIT, bit).courante(1);
    if (code == CMD_INIT_APPLI) journal_systeme("Init Appli");
    if (code == CMD_RAZ_FORCAGE) journal_systeme("Raz Force");
    r.classe(BIT);
    r.index(static_cast<int16_t>(bit));
    r.valeur(1);
  } else if (code == CMD_ECRIT_FORCE || code == CMD_FORCE || code == CMD_DEFORCE || code == CMD_ECRIT ||
             code == CMD_CLIC) {
    // A kind beyond the variable tables, or a missing record, drops the command with no scenario
    // record.
    fiche_variable* f = v.type() < nombre_types_var ? fiche_acces(v.type(), v.valeur()) : nullptr;
    if (!f) return;
    const int type = v.type();
    const uint8_t avant = f->forcage();
    switch (code) {
      case CMD_ECRIT_FORCE:
        // Forcing is cleared for the write and set again afterwards, so the written value becomes
        // the forced one.
        f->forcage(0);
        ecrit_variable(v, valeur, type_ecriture(type));
        f->forcage(1);
        break;
      case CMD_FORCE: f->forcage(1); break;
      case CMD_DEFORCE:
        // Deforcing an unforced variable is dropped, with no record.
        if (!avant) return;
        f->forcage(0);
        break;
      case CMD_ECRIT:
        ecrit_variable(v, valeur, type_ecriture(type));
        // Writing a step also activates or deactivates it, except when it was forced.
        if (type == ETAPE && !avant) active_ou_desactive(v.valeur(), valeur != 0);
        break;
      case CMD_CLIC: clic_edition(v, *f, touches, valeur); break;
    }
    // clic_edition counts the forcing and refreshes the lists itself.
    if (code != CMD_CLIC) {
      compte_forcage(avant, f->forcage());
      if (avant != f->forcage()) liaisons_run().listes_rafraichies(2, 2, 3);
    }
    releve(r, type, v.valeur(), *f);
  } else {
    return;
  }
  // A record is kept only when an open scenario is in record mode and the command filled one. Its
  // time is the simulated time cast to 32 bits.
  if (run().scenario && run().scenario->ouvert() && run().mode_scenario == SCENARIO_ENREGISTRE &&
      r.classe() != enreg_scenario::sans_enregistrement) {
    r.temps(static_cast<uint32_t>(run().cycle.temps_simule.load()));
    run().scenario->ajoute(r);
  }
}
