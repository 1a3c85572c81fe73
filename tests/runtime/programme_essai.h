/*
 * Provides the fixture the runtime program tests derive from. SetUp builds the block and the
 * hooks. The static helpers write program lines straight into the block through ligne and its
 * shorthands equation and calcul, turning op_essai values into the ten operand slots of a line.
 * Tests write their lines, call demarre, then drive page 0 with cycle and read variables back
 * through courante.
 */
#pragma once
// A running application in a zeroed project block, with program pages built by
// the test, run cycle by cycle on a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/run/liaisons_run.h"
#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/liste_execute.h"
#include "runtime/programmes/programme_execute.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/tables_variables.h"
#include "tests/runtime/journal_essai.h"
#include "runtime/run/run_en_cours.h"

// One timer request seen by the arme_timer hook: its id and its delay.
struct minuterie_armee {
  int id, delai;
};

class ProgrammeEssai : public ::testing::Test {
 public:
  // Static so that the capture-free hook installed in SetUp can append to it. It is cleared in
  // each SetUp, so every test sees only its own requests.
  static inline std::vector<minuterie_armee> minuteries;

  // Page 0 is named Main, the name that error messages print as Prog.Main. The hook only records
  // timer requests. Timers advance by the cycle time of 30 on each cycle unless a test changes it.
  void SetUp() override {
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    tables_vers_projet();
    journal = std::make_unique<journal_essai>();
    projet().etat = etat_run::en_marche;
    erreur_execution = 0;
    table_fonctions_init();
    minuteries.clear();
    run().cycle_programmes.tache_enregistree = true;
    run().cycle_programmes.dt_cycle = 30;
    liaisons_run().arme_timer = [](int id, int delai) { minuteries.push_back({id, delai}); };
    liaisons_run().litteral_execute = nullptr;
    nomme(0, "Main");
  }
  // Unhooks the timer, then resets the run and the project, so the next test starts only from what
  // SetUp builds.
  void TearDown() override {
    liaisons_run().arme_timer = nullptr;
    run_neuf();
    journal.reset();
    projet_neuf();
  }

  static void nomme(int page, const char* nom) {
    platform::put_text(adresse_nom_programme(projet().bloc, page), taille_nom_page, nom);
  }
  // Gives direct access to a line of a page inside the block, for reading working words or setting
  // labels and codes.
  static ligne_programme& L(int page, int ligne) { return ligne_bloc(projet().bloc, page, ligne); }

  // Operands: variables, constants, empty slots, calls and jumps.
  struct op_essai {
    uint8_t masque, type;
    int32_t valeur;
    uint8_t modificateur = 0;
  };
  // The mask follows the type: bits (2) get 1, integers (3) get 2 and reals (4) get 4, the same
  // masks entier and reel_c give their constants.
  static op_essai var(int type, int indice, uint8_t modificateur = 0) {
    static constexpr uint8_t masques[] = {1, 1, 1, 2, 4, 8, 1};
    return {masques[type], static_cast<uint8_t>(type), indice, modificateur};
  }
  // The constant 1, used as an always-true input.
  static op_essai un() { return {1, 10, 1}; }
  static op_essai entier(int32_t v) { return {2, 11, v}; }
  static op_essai reel_c(float v) { return {4, 13, platform::float_bits(v)}; }
  static op_essai vide() { return {0, 128, 0}; }
  // Pages up to 8 get type 20+page and later ones 30+page: page 3 gives 23, page 10 gives 40.
  static op_essai appel(int page) { return {16, static_cast<uint8_t>(page <= 8 ? 20 + page : 30 + page), 0}; }
  // A jump to a label of at most four characters.
  static op_essai saut(const char* label) {
    // Unused bytes stay 0, so "L2" packs as 'L', '2', 0, 0 into the 32-bit value.
    uint8_t octets[4] = {};
    for (int i = 0; i < 4 && label[i]; ++i) octets[i] = static_cast<uint8_t>(label[i]);
    return {16, 30, platform::get_i32(octets)};
  }
  static op_essai mot_cle(int code) { return {16, static_cast<uint8_t>(code), 0}; }

  // A line of the given code with its ten operands; unnamed slots are empty.
  static ligne_programme& ligne(int page, int n, uint8_t code, std::vector<op_essai> ops, const char* commentaire = "",
                                int16_t mot = 0) {
    ligne_programme& l = L(page, n);
    l.code(code);
    l.commentaire(commentaire);
    l.mot_travail(mot);
    // All ten slots are written, so nothing left over from an earlier line survives.
    for (int i = 0; i < 10; ++i) {
      const op_essai o = i < static_cast<int>(ops.size()) ? ops[i] : vide();
      operande& d = l.operande_ligne(i);
      d.masque(o.masque);
      d.type(o.type);
      d.valeur(o.valeur);
      d.modificateur(o.modificateur);
    }
    return l;
  }
  // Output = V1 and V2 and V3 (the other branches empty).
  static ligne_programme& equation(int page, int n, op_essai v1, op_essai v2, op_essai v3, op_essai sortie,
                                   int16_t mot = 0) {
    // V1 to V3 go into slots 0 to 2 and the output into slot 9.
    return ligne(page, n, LIGNE_EQUATION, {v1, v2, v3, vide(), vide(), vide(), vide(), vide(), vide(), sortie}, "", mot);
  }
  static ligne_programme& calcul(int page, int n, op_essai a, int code, op_essai b, op_essai resultat,
                                 op_essai erreur = vide(), const char* commentaire = "") {
    // Slot 0 holds the validation, always true here. Slot 1 is the empty reset, slots 2 and 3 the
    // operands, and slots 4 to 6 empty indexes. Slot 7 holds the operator, or nothing when code is
    // 0, which makes a plain copy. Slot 8 is the error output and slot 9 the result.
    return ligne(page, n, LIGNE_CALCUL,
                 {un(), vide(), a, b, vide(), vide(), vide(), code ? mot_cle(code) : vide(), erreur, resultat},
                 commentaire);
  }

  static int32_t courante(int type, int indice) { return fiche_projet(type, indice).courante(); }
  // Writing the previous value too keeps the change from looking like an edge on the next cycle.
  static void fixe(int type, int indice, int32_t v) {
    fiche_projet(type, indice).courante(v);
    fiche_projet(type, indice).precedente(v);
  }

  // Run: page kinds, requests cleared, counters and timers from 0.
  static void demarre() { programmes_prepare_run(); }

  // One cycle: the main program, then the change detection that edges read.
  void cycle() {
    // The counter goes up first, and error messages print it as (Cycle n), so the first cycle
    // reports Cycle 1.
    run().cycle_programmes.compteur_cycles += 1;
    programme_execute(0);
    // Copies 7 types of 32 entries each. Without this copy, a rising input would still look like
    // it was rising on every later cycle.
    for (int t = 0; t < 7; ++t)
      for (int i = 0; i < 32; ++i) fiche_projet(t, i).precedente(fiche_projet(t, i).courante());
  }

  std::vector<uint8_t> bloc;
  std::unique_ptr<journal_essai> journal;
};
