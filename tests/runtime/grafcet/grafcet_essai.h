/*
 * Test fixture that draws GRAFCET cells straight into the project's block and evolves them cycle
 * by cycle, as the run does. SetUp installs the GRAFCET tables after the program fixture, clears
 * the shared redessins list and routes every step redraw into it. TearDown unhooks the redraw
 * before the base teardown. Tests place cells with place and its wrappers, call demarre_grafcet to
 * index the steps and set the initial situation, then call cycle_grafcet once per scan; active and
 * validee read the results back.
 */
#pragma once
// GRAFCET pages built cell by cell in a running application, evolved cycle by
// cycle after the main program on the fake clock of the program tests.
#include <vector>

#include "runtime/run/liaisons_run.h"
#include "enregistrements/case_grafcet.h"
#include "runtime/grafcet/evolution_grafcet.h"
#include "runtime/grafcet/index_etapes.h"
#include "runtime/grafcet/redessin_etapes.h"
#include "runtime/grafcet/situation_initiale.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "shell/variables/liaisons_ecriture.h"
#include "tests/runtime/programme_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

constexpr int B = 2, I = 3, X = 5;  // bits, integers, steps

class GrafcetEssai : public ProgrammeEssai {
 public:
  // Static so that the captureless lambda installed in SetUp can push into it; each record holds
  // the page, column and row of a redrawn step.
  static inline std::vector<position_case> redessins;

  void SetUp() override {
    ProgrammeEssai::SetUp();
    grafcet_installe();
    // Cleared before the hook is set, so each test sees only the redraws it causes.
    redessins.clear();
    liaisons_run().etape_redessinee = [](int p, int x, int y) { redessins.push_back(position_case{p, x, y}); };
  }
  void TearDown() override {
    // Unhooked first, so the redraw lambda does not outlive this fixture's list.
    liaisons_run().etape_redessinee = nullptr;
    desinstalle_table("liaisons_ecriture");
    ProgrammeEssai::TearDown();
  }

  // Returns a reference into the live block, so every write lands in page p, column x, row y of
  // the project.
  static case_grafcet& C(int p, int x, int y) { return case_bloc(projet().bloc, p, x, y); }
  // Sets the nature and the four operand fields and leaves the cell's link fields as they were.
  static void place(int p, int x, int y, uint8_t nature, op_essai o) {
    case_grafcet& c = C(p, x, y);
    c.nature(nature);
    c.variable().masque(o.masque);
    c.variable().type(o.type);
    c.variable().valeur(o.valeur);
    c.variable().modificateur(o.modificateur);
  }
  static void etape(int p, int x, int y, int n, bool initiale = false) {
    // Type 5 is the X table, so the operand names step n; the mask and modifier are passed as they
    // stand.
    place(p, x, y, initiale ? CASE_ETAPE_INITIALE : CASE_ETAPE, {8, 5, n, 0x80});
  }
  static void transition(int p, int x, int y, op_essai receptivite) { place(p, x, y, CASE_TRANSITION, receptivite); }
  static void saut(int p, int x, int y, int n) { place(p, x, y, CASE_DESTINATION, {8, 5, n, 0x80}); }
  static void origine(int p, int x, int y, int n) { place(p, x, y, CASE_ORIGINE, {8, 5, n, 0x80}); }
  static void continuation(int p, int x, int y) { place(p, x, y, CASE_CONTINUATION, vide()); }
  // The receptivity the tests use where a transition must stay enabled without firing.
  static op_essai faux() { return {1, 10, 0}; }

  // A line on the upper or lower edge of row y from column x1 to x2, drawn as
  // the editor's AND and OR functions draw it.
  static void ligne(int p, int y, int x1, int x2, int code, bool haut) {
    for (int x = x1; x <= x2; ++x) {
      case_grafcet& c = C(p, x, y);
      // Inner cells get both halves and end cells only the half facing the line: for x1=1, x2=3,
      // column 1 gets only its right half, column 2 both halves, column 3 only its left half.
      if (x > x1) haut ? c.lien_haut_g(code) : c.lien_bas_g(code);
      if (x < x2) haut ? c.lien_haut_d(code) : c.lien_bas_d(code);
      // Step and jump destination cells keep their nature; any other cell on the line is marked as
      // linked.
      if (!(c.nature() & (CASE_ETAPE | CASE_DESTINATION))) c.nature(c.nature() | CASE_LIEE);
    }
  }
  static void ligne_haut(int p, int y, int x1, int x2, int code) { ligne(p, y, x1, x2, code, true); }
  static void ligne_bas(int p, int y, int x1, int x2, int code) { ligne(p, y, x1, x2, code, false); }

  // Keeps only the low byte, the activity byte; SituationInitiale shows that grafcet_init leaves
  // the higher bytes alone.
  static int active(int n) { return courante(X, n) & 0xFF; }
  static void demarre_grafcet() {
    demarre();
    // Indexes the steps before setting the initial situation, the same order the tests follow when
    // they call these by hand.
    grafcet_index();
    grafcet_init();
  }
  // One cycle: main program, evolution, then the change detection.
  int cycle_grafcet() {
    run().cycle_programmes.compteur_cycles += 1;
    programme_execute(0);
    const int r = grafcet_evolution();
    // Copies current into previous for tables 0..6 and entries 0..31, so that the next cycle
    // compares against the values at the end of this one.
    for (int t = 0; t < 7; ++t)
      for (int i = 0; i < 32; ++i) fiche_projet(t, i).precedente(fiche_projet(t, i).courante());
    // The evolution's result; the tests expect 1 in a cycle where an enabled receptivity was true,
    // even when a forced step keeps it from firing.
    return r;
  }
  static bool validee(int p, int x, int y) {
    // Scans only the first nombre_validees entries; slots past the count are ignored.
    for (int k = 0; k < run().grafcet.nombre_validees; ++k) {
      const transition_validee& t = run().grafcet.transitions_validees[k];
      if (t.page == p && t.colonne == x && t.rangee == y) return true;
    }
    return false;
  }
};
