/*
 * Fixture shared by the block tests. Each test gets a zeroed project block wired into the tables
 * and a test journal that catches logged faults. It also gets a running project, a cleared run
 * error and a timer hook that records every armed timer id in minuteries. Tests add blocks with
 * ajoute, wire ports with lie, resolve links with demarre and then step the evaluation with
 * calcule on a chosen period. They read results with sortie. TearDown clears the timer and
 * curve-drawing hooks before resetting the run, the journal and the project.
 */
#pragma once
// A zeroed project whose block table the test fills with the editor's own
// initialiser, evaluated call by call on a virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/run/liaisons_run.h"
#include "enregistrements/bloc_fonction.h"
#include "platform/bytes.h"
#include "runtime/blocs/courbe_bloc.h"
#include "runtime/blocs/defauts_blocs.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/blocs/mode_blocs.h"
#include "runtime/programmes/etat_programmes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/erreur_math.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
#include "tests/runtime/journal_essai.h"
#include "runtime/run/run_en_cours.h"

class BlocsEssai : public ::testing::Test {
 public:
  // Static so the hook lambda set in SetUp can reach it without a capture; SetUp clears it for
  // each test.
  static inline std::vector<int> minuteries;

  void SetUp() override {
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    tables_vers_projet();
    journal = std::make_unique<journal_essai>();
    projet().etat = etat_run::en_marche;
    erreur_execution = 0;
    minuteries.clear();
    // Only the timer id is kept; the second argument is ignored.
    liaisons_run().arme_timer = [](int id, int) { minuteries.push_back(id); };
    oublie_defaut_bloc();
    test_erreur_fpu();
  }
  void TearDown() override {
    liaisons_run().arme_timer = nullptr;
    liaisons_run().dessine_courbe = nullptr;
    run_neuf();
    journal.reset();
    projet_neuf();
  }

  static bloc_fonction* table() { return table_blocs_projet(); }
  static bloc_fonction& B(int i) { return table()[i]; }
  // Counted from the project block itself, so it grows with each ajoute.
  static int nombre() { return nombre_blocs_table(projet().bloc); }

  // Appends a block of the given type; parameters 0..5 as real constants.
  static bloc_fonction& ajoute(int16_t type, std::vector<float> P = {}, int16_t page = 0, int cellule = -1) {
    // The new block takes the next index, so blocks are numbered in the order added; without a
    // cell it gets 4 + index (the third block, i = 2, gets cell 6) and the label B2.
    const int i = nombre();
    bloc_fonction& b = B(i);
    b.type(type);
    init_bloc_fonction(b, page, static_cast<uint8_t>(cellule >= 0 ? cellule : 4 + i));
    b.libelle("B" + std::to_string(i));
    // Parameter n becomes operand n, a real constant.
    for (size_t n = 0; n < P.size(); ++n) constante(b, static_cast<int>(n), P[n]);
    return b;
  }
  static void constante(bloc_fonction& b, int n, float v) {
    operande& o = b.operande_bloc(n);
    o.masque(15);
    o.type(K_CONST_REEL);
    o.valeur(platform::float_bits(v));
    o.modificateur(0);
  }
  static void booleen(bloc_fonction& b, int n, bool v) {
    operande& o = b.operande_bloc(n);
    o.masque(1);
    o.type(K_CONST_BIN);
    o.valeur(v ? 1 : 0);
  }
  static void variable(bloc_fonction& b, int n, int type, int indice) {
    operande& o = b.operande_bloc(n);
    o.type(static_cast<uint8_t>(type));
    o.valeur(indice);
    o.modificateur(0);
  }
  // Output port `sortie` of block a to input port `entree` of block b, by cells at both ends.
  static void lie(int a, int sortie, int b, int entree) {
    B(a).lien(sortie, B(b).cellule());
    B(a).port_lie(sortie, static_cast<uint8_t>(entree));
    B(b).lien(entree, B(a).cellule());
    B(b).port_lie(entree, static_cast<uint8_t>(sortie));
  }
  static void demarre() { liens_resout(table(), nombre()); }
  static void calcule(float dt, int fois = 1) {
    for (int i = 0; i < fois; ++i) blocs_calcule(table(), nombre(), dt);
  }
  // Output k is read from port row k + 2, column 4, so the default k = 1 reads row 3.
  static float sortie(int i, int k = 1) { return B(i).port(k + 2, 4); }
  // Real variables hold float bits; these two convert in each direction.
  static float reel(int indice) { return platform::bits_float(fiche_projet(REEL, indice).courante()); }
  static void reel(int indice, float v) { fiche_projet(REEL, indice).courante(platform::float_bits(v)); }

  std::vector<uint8_t> bloc;
  std::unique_ptr<journal_essai> journal;
};
