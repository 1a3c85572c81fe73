#pragma once
// A new project's block (default symbols, empty pages) for the GRAFCET editing
// tests, with the journal lines the editing gives collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enregistrements/case_grafcet.h"
#include "enregistrements/fiche_variable.h"
#include "runtime/run/run_en_cours.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"

struct ligne_vue {
  std::string titre, texte;
  int couleur;
};

class GrafcetEdition : public ::testing::Test {
 protected:
  void SetUp() override {
    projet_neuf();
    run_neuf();
    projet().bloc = projet().alloue_bloc();
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    tables_vers_projet();
    projet().etat = etat_run::edition;
    installe_temoin_journal([this](const char* t, const char* x, int c) { journal.push_back({t, x, c}); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    run_neuf();
    projet_neuf();
  }

  static case_grafcet& C(int p, int x, int y) { return case_bloc(projet().bloc, p, x, y); }
  static void place(int p, int x, int y, uint8_t nature, uint8_t masque, uint8_t type, int32_t valeur,
                    uint8_t modificateur) {
    case_grafcet& c = C(p, x, y);
    c.nature(nature);
    c.variable().masque(masque);
    c.variable().type(type);
    c.variable().valeur(valeur);
    c.variable().modificateur(modificateur);
  }
  static void etape(int p, int x, int y, int n, bool initiale = false) {
    place(p, x, y, initiale ? CASE_ETAPE_INITIALE : CASE_ETAPE, T_STEP, ETAPE, n, M_INHIBE);
  }
  static void transition(int p, int x, int y, int type = BIT, int indice = 10) {
    place(p, x, y, CASE_TRANSITION, T_BOOL, static_cast<uint8_t>(type), indice, 0);
  }
  static void saut(int p, int x, int y, int n) { place(p, x, y, CASE_DESTINATION, T_STEP, ETAPE, n, M_INHIBE); }
  static void origine(int p, int x, int y, int n) { place(p, x, y, CASE_ORIGINE, T_STEP, ETAPE, n, M_INHIBE); }
  // Down one column: the arrival of the jump from step n + 1, initial step n, a
  // transition, step n + 1, a transition, the jump back to step n (rows 0..5).
  static void cycle_simple(int p, int x, int n) {
    origine(p, x, 0, n + 1);
    etape(p, x, 1, n, true);
    transition(p, x, 2);
    etape(p, x, 3, n + 1);
    transition(p, x, 4);
    saut(p, x, 5, n);
  }
  bool journal_a(const std::string& titre, const std::string& texte = "") const {
    for (const ligne_vue& l : journal)
      if (l.titre == titre && (texte.empty() || l.texte == texte)) return true;
    return false;
  }

  std::vector<ligne_vue> journal;
};
