/*
 * Evaluates the function-block table once per call. Each block adds dt to its accumulated time and
 * runs only when a period is due. Its operands and inputs are then loaded into the shared work
 * record run().travail, its type's equation runs, and the output stage applies offset, saturation
 * and the clock. Faults, resets and the clock state are stored back in the block. blocs_init runs
 * three initialisation passes with a period of 1 and then preloads the delay, average, screw and
 * conveyor ports with operand 5.
 */
#include "runtime/blocs/evaluateur_blocs.h"

#include <cmath>
#include <cstdio>

#include "platform/bytes.h"
#include "runtime/blocs/defauts_blocs.h"
#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/reset_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "runtime/programmes/etat_programmes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/erreur_math.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/lecture_operande.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"


namespace {

// These types keep their operand-0 period even outside normal running, since their cell timing
// uses it.
bool garde_sa_periode(int16_t type) { return type == B_RETARD || type == B_CONVOYEUR || type == B_VIS; }

void lit_operandes(travail_bloc& w) {
  for (int n = 1; n < bloc_fonction::nombre_operandes; ++n) {
    const operande& o = w.b->operande_bloc(n);
    w.donne[n] = o.type() != K_VIDE;
    const int32_t v = w.donne[n] ? valeur_operande(o) : 0;
    w.P[n] = platform::bits_float(v);
    // The low byte of operand 7 arms the reset by operand; that of operand 6 enables the block,
    // added to what the caller already allowed.
    if (n == 7) w.p7 = (v & 0xFF) != 0;
    if (n == 6) w.valide = w.valide || (v & 0xFF) != 0;
  }
}

// Each input takes element 4 of the port its link names; a link outside the
// table or a selector outside the six ports counts as no link.
void lit_entrees(travail_bloc& w) {
  for (int k = 0; k < 3; ++k) {
    const bloc_fonction* source = w.bloc(w.b->lien(k));
    const int s = w.b->port_lie(k);
    // The value goes to element 0 of input port k.
    if (source != nullptr && s < bloc_fonction::nombre_ports) w.b->port(k, 0, source->port(s, 4));
  }
}

void equation(travail_bloc& w) {
  if (equation_source(w) || equation_circuit(w) || equation_systeme(w) || equation_logique(w) ||
      equation_organisation(w) || equation_sortie(w))
    return;
  erreur_execution = ERREUR_INSTRUCTION_INCONNUE;
}

void etage_sortie(travail_bloc& w) {
  // The offset P8 is added before saturation; only the clocked mode restarts the block's clock.
  if (w.offset) w.y += w.P[8];
  if (w.sortie == mode_sortie::saturee_horloge) w.t = 0;
  if (w.sortie == mode_sortie::saturee || w.sortie == mode_sortie::saturee_horloge) w.y = sature(w.y, w.P[2]);
  // With mode aucune the outputs keep what the equation wrote.
  if (w.sortie != mode_sortie::aucune)
    for (int k = 1; k <= 3; ++k) w.sortie_de(k, w.y);
}

// What is left of the accumulated time in the period; a period of 0 leaves
// nothing (the remainder would be NaN, and the block would never rest again).
float horloge_apres_reset(const travail_bloc& w) { return w.T > 0 ? std::fmod(w.cumule, w.T) : 0.0f; }

void annonce_depassement(const travail_bloc& w) {
  char texte[160];
  std::snprintf(texte, sizeof texte, "%s(C=%.3fs - P=%.3fs TB=%.3fs)", w.b->libelle().c_str(),
                static_cast<double>(w.cumule), static_cast<double>(w.T), static_cast<double>(w.dt));
  message_barre("Period ", texte, ERREUR);
}

}  // namespace

bloc_fonction* table_blocs_projet() { return projet().bloc ? &bloc_fonction_bloc(projet().bloc, 0) : nullptr; }

void blocs_calcule(bloc_fonction* table, int nombre, float dt) {
  travail_bloc& w = run().travail;
  if (table == nullptr) return;
  // The count is clamped to the table size.
  if (nombre > nombre_blocs_fonction) nombre = nombre_blocs_fonction;
  w.table = table;
  w.nombre = nombre;
  w.dt = dt;
  w.profondeur = -1;
  w.reset_maintenant = false;
  bool depassement = false;
  int defauts = 0;
  // The dispatcher's requests belong to the run: the frequency-response tool
  // runs after Stop, when they may still hold what ended the last run.
  const bool suit_dispatch = (run().mode_blocs & MODE_ANALYSE) == 0;
  // Outside analysis, a call requested from the dispatcher (e.g. after a fifth fault) ends the
  // loop.
  for (int i = 0; i < nombre && !(suit_dispatch && run().programmes.demande_appel); ++i) {
    w.indice = i;
    w.b = table + i;
    bloc_fonction& b = *w.b;
    const int16_t type = b.type();
    w.sortie = mode_sortie::aucune;
    const operande& o0 = b.operande_bloc(0);
    w.P[0] = o0.type() != K_VIDE ? platform::bits_float(valeur_operande(o0)) : 0.0f;
    w.donne[0] = o0.type() != K_VIDE;
    w.cumule = b.temps_cumule();
    // In any block mode the period becomes dt; initialisation also starts from zero time with a
    // reset.
    if (run().mode_blocs != 0) {
      if (run().mode_blocs & MODE_INITIALISATION) {
        w.cumule = 0;
        w.reset_maintenant = true;
      }
      w.T = dt;
      if (!garde_sa_periode(type)) w.P[0] = dt;
    } else {
      w.T = w.P[0];
    }
    w.cumule += dt;
    w.t = b.etat_2() + dt;
    w.S = b.etat_3();
    // A block more than two periods late is pulled back to just under 2T once per call and
    // reported; e.g. T 0.1 and cumule 0.35 become 0.199, so it runs once and keeps 0.099.
    if (w.cumule > 2 * w.T && run().mode_blocs == 0 && !depassement) {
      depassement = true;
      w.cumule = 2 * w.T - 0.001f;
      annonce_depassement(w);
    }
    const operande& o6 = b.operande_bloc(6);
    w.valide = w.reset_maintenant || type == B_E_BASE || type == B_S_BASE || o6.type() == K_VIDE;
    // A block that is not yet due only stores its times.
    if (w.cumule < w.T || w.t <= 0) {
      b.temps_cumule(w.cumule);
      b.etat_2(w.t);
      continue;
    }
    lit_operandes(w);
    lit_entrees(w);
    w.premier_efface = 3;
    w.offset = w.donne[8];
    w.minimum = w.donne[4];
    w.y = 0;
    // A disabled block spends one period of its clock without an equation, so its outputs are left
    // unchanged.
    if (!w.valide) {
      w.t -= w.T;
    } else {
      equation(w);
      etage_sortie(w);
    }
    w.cumule -= w.T;
    // Floating-point flags are checked after the equation, unless an error is already set.
    if (erreur_execution == 0) erreur_execution = test_erreur_fpu();
    // More than 4 faults set the dispatch's end, which ends this loop.
    if (erreur_execution != 0 && run().mode_blocs == 0) signale_defaut_bloc(w, erreur_execution, defauts);
    erreur_execution = 0;
    // An initialisation reset comes first; otherwise an armed operand 7 fills element 4 of the
    // ports from premier_efface up (by default ports 3 to 5) with the reset value.
    if (w.reset_maintenant) {
      w.t = horloge_apres_reset(w);
      reset_initial(w);
    } else if (w.p7) {
      w.t = horloge_apres_reset(w);
      const float v = reset_par_operande(w);
      for (int k = w.premier_efface; k < bloc_fonction::nombre_ports; ++k) b.port(k, 4, v);
    }
    b.temps_cumule(w.cumule);
    b.etat_2(w.t);
    b.etat_3(w.S);
  }
  // Stop is carried out through the timer rather than from here.
  if (suit_dispatch && run().programmes.demande_arret) liaisons_run().arme_timer(minuterie_arret, 0);
}

void blocs_init(bloc_fonction* table, int nombre) {
  if (table == nullptr) return;
  if (nombre > nombre_blocs_fonction) nombre = nombre_blocs_fonction;
  run().mode_blocs = MODE_INITIALISATION;
  // Three passes let values from later blocks reach earlier ones through their links.
  for (int passe = 0; passe < 3; ++passe) {
    blocs_calcule(table, nombre, 1.0f);
    for (int i = 0; i < nombre; ++i) {
      bloc_fonction& b = table[i];
      // Clocks are zeroed after each pass.
      b.temps_cumule(0);
      b.etat_2(0);
      const int16_t type = b.type();
      if (type != B_RETARD && type != B_MOYENNE && type != B_VIS && type != B_CONVOYEUR) continue;
      const operande& o5 = b.operande_bloc(5);
      const float v = o5.type() != K_VIDE ? platform::bits_float(valeur_operande(o5)) : 0.0f;
      // All 30 elements (6 ports × 5) take operand 5's value.
      for (int k = 0; k < 30; ++k) b.port(k % 6, k / 6, v);
      if (type == B_CONVOYEUR)
        for (int k = 0; k < 3; ++k) {
          // A conveyor's input elements and element 4 of ports 3 to 5 go back to 0.
          b.port(k, 0, 0);
          b.port(k + 3, 4, 0);
        }
    }
  }
  run().mode_blocs = 0;
}
