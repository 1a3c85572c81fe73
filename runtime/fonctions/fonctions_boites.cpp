// BoxInit, BoxSelect, BoxSelRead, BoxSelWrite, BoxClose.
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/process.h"
#include "runtime/fonctions/boites.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/fonctions_familles.h"
#include "shared/fiche_boite.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/instances/session_instance.h"
#include "shell/variables/erreur_execution.h"
#include "runtime/run/run_en_cours.h"

namespace fb = fiche_boite;
using platform::get_i32;
using platform::put_i32;


namespace {

// Run thread only. The stored window word comes from the box program: only a
// process this program started for the slot is ever sent the close request.
int processus[fb::nombre] = {};
// Programs asked to close that had not ended yet: reaped later.
std::vector<int> a_recolter;

void recolte() {
  std::erase_if(a_recolter, [](int pid) { return !platform::program_running(pid); });
}

void abandonne_processus(int n) {
  if (processus[n] > 0 && platform::program_running(processus[n])) a_recolter.push_back(processus[n]);
  processus[n] = 0;
}

int32_t id_boite(uint8_t* zone, int n) { return get_i32(fb::fiche(zone, n) + fb::id); }

bool refuse_type(const int32_t* type, int32_t resultat) {
  if (*type == TYPE_ENTIER) return false;
  erreur_execution = ERREUR_TYPE_VARIABLE;
  resultat_entier(resultat);
  return true;
}

// A box program of the project first, then one beside the simulator for every project.
std::string programme_boite(int32_t numero) {
  const std::string nom = "Dor32Box" + std::to_string(numero);
  const std::string du_projet = projet().dossier + "/" + nom;
  if (platform::file_exists(du_projet)) return du_projet;
  return programme().dossier + "/" + nom;
}

void box_init(int32_t a, int32_t b, int32_t* type) {
  if (refuse_type(type, -1)) return;
  recolte();
  uint8_t* zone = zone_boites();
  int32_t resultat = -1;
  int libre = -1;
  for (int n = 0; zone && n < fb::nombre; ++n) {
    const int32_t id = id_boite(zone, n);
    if (id == b) {
      resultat = n + 12;
      break;
    }
    if (libre < 0 && id == -1) libre = n;
  }
  if (resultat < 0 && libre >= 0) {
    uint8_t* f = fb::fiche(zone, libre);
    put_i32(f + fb::id, b);
    put_i32(f + fb::item_1, 0);
    abandonne_processus(libre);
    // The last pass of the Stop that a session's end makes would start a box on
    // a block the close is about to unmap: it counts as one that cannot start.
    const int pid = projet().session_finissante
                        ? -1
                        : platform::start_program(programme_boite(a), {"ID" + std::to_string(libre)}, projet().dossier);
    if (pid > 0) processus[libre] = pid;
    resultat = pid > 0 ? libre : -2;
  }
  if (resultat < 0) erreur_execution = ERREUR_BOITE;
  resultat_entier(resultat);
}

void box_select(int32_t a, int32_t b, int32_t* type) {
  if (refuse_type(type, -1)) return;
  uint8_t* zone = zone_boites();
  int32_t resultat = -1;
  if (zone && b == -1) {
    if (fb::numero_valide(a) && id_boite(zone, a) >= 0) resultat = a;
  } else if (zone && a == -1) {
    for (int n = 0; n < fb::nombre && resultat < 0; ++n)
      if (id_boite(zone, n) == b) resultat = n;
  }
  if (resultat >= 0) run().boite_choisie = resultat;
  resultat_entier(resultat);
}

// Reals are truncated on the way in and the integer result is given back as a real.
int32_t operande_entier(int32_t v, const int32_t* type) { return branche_reelle(type) ? tronque(reel(v)) : v; }

void range(int32_t v, const int32_t* type) {
  if (branche_reelle(type)) resultat_reel(static_cast<double>(v));
  else resultat_entier(v);
}

uint8_t* fiche_choisie() {
  uint8_t* zone = zone_boites();
  const int32_t n = run().boite_choisie;
  return zone && fb::numero_valide(n) ? fb::fiche(zone, n) : nullptr;
}

void box_sel_read(int32_t a, int32_t, int32_t* type) {
  int32_t resultat = fb::item_illisible;
  if (uint8_t* f = fiche_choisie()) {
    const int offset = fb::offset_item(operande_entier(a, type));
    if (offset >= 0) resultat = get_i32(f + offset);
    else erreur_execution = ERREUR_BOITE;
  }
  range(resultat, type);
}

void box_sel_write(int32_t a, int32_t b, int32_t* type) {
  int32_t resultat = fb::item_illisible;
  const int32_t item = operande_entier(a, type);
  const int offset = fb::offset_item(item);
  uint8_t* f = fiche_choisie();
  if (f && offset >= 0 && item != 0) {
    put_i32(f + offset, operande_entier(b, type));
    resultat = item;
  }
  range(resultat, type);
}

// The box program is asked to close and waited for a while; a window word that
// names no program started here is only cleared.
void ferme_boite(uint8_t* zone, int n) {
  uint8_t* f = fb::fiche(zone, n);
  put_i32(f + fb::id, -1);
  put_i32(f + fb::item_1, 0);
  const int32_t fenetre = get_i32(f + fb::fenetre);
  if (fenetre != 0) {
    if (fenetre == processus[n]) {
      platform::stop_program(processus[n], attente_fermeture_boite_ms);
      abandonne_processus(n);
    }
    put_i32(f + fb::fenetre, 0);
  }
}

void box_close(int32_t a, int32_t b, int32_t* type) {
  if (refuse_type(type, -2)) return;
  recolte();
  uint8_t* zone = zone_boites();
  int32_t resultat = -2;
  int a_fermer = -1;
  if (b == -1) {
    resultat = a;
    if (zone && fb::numero_valide(a) && id_boite(zone, a) >= 0) a_fermer = a;
  } else if (a == -1) {
    resultat = b;
    for (int n = 0; zone && b >= 0 && n < fb::nombre && a_fermer < 0; ++n)
      if (id_boite(zone, n) == b) a_fermer = n;
  }
  if (a_fermer >= 0) {
    ferme_boite(zone, a_fermer);
    resultat = -1;
  }
  resultat_entier(resultat);
}

}  // namespace

int processus_boite(int n) { return fb::numero_valide(n) ? processus[n] : 0; }

void enregistre_fonctions_boites(fonction_integree* table) {
  table[153] = box_init;
  table[154] = box_select;
  table[155] = box_sel_read;
  table[156] = box_sel_write;
  table[157] = box_close;
}
