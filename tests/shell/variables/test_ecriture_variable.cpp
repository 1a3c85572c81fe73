/*
 * Checks ecrit_variable(operand, value, value type), which stores a value in the variable an
 * operand names. The result depends on the operand's modifier, the variable's kind, whether it is
 * forced and whether the project is running. The fixture replaces the write hooks with lambdas
 * that log into the vectors below; SetUp clears them and TearDown uninstalls the table. Boolean
 * operands act on the low byte according to their modifier, other operands convert the whole
 * value, and step activation and unforcing also call the hooks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/bytes.h"
#include "shell/variables/liaisons_ecriture.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/projet/projet_ouvert.h"
#include "tests/shell/projet_essai.h"

namespace {

using platform::float_bits;

// The hook lambdas capture nothing, so they record their calls in these globals.
std::vector<int> etapes_activees;
std::vector<int> etapes_aval;
std::vector<std::pair<int, int>> deforcees;

class EcritureVariable : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    etapes_activees.clear();
    etapes_aval.clear();
    deforcees.clear();
    // Each test starts with no forced variables, so the unforce count can be checked exactly.
    projet().nombre_forcages = 0;
    // The hook refuses step 4 by returning 0, which lets a test see that no downstream call
    // follows. etape_aval logs step * 10 + control, so step 3 with control 0 logs 30.
    liaisons_ecriture().etape_active = [](int s) { etapes_activees.push_back(s); return s == 4 ? 0 : 1; };
    liaisons_ecriture().etape_aval = [](int s, int controle) { etapes_aval.push_back(s * 10 + controle); return 1; };
    liaisons_ecriture().variable_deforcee = [](int t, int i) { deforcees.push_back({t, i}); };
  }
  void TearDown() override {
    // Uninstalling puts the hook table back, so the lambdas do not leak into other tests.
    desinstalle_table("liaisons_ecriture");
    ProjetEssai::TearDown();
  }
  fiche_variable& f(int type, int indice) { return fiche_projet(type, indice); }
};

TEST_F(EcritureVariable, BooleanWritesByModifier) {
  struct { int32_t avant, valeur; uint8_t modificateur; int32_t apres; const char* nom; } cas[] = {
      {0x1200, 1, 0, 0x1201, "plain write changes only the low byte"},
      {0x1201, 0x300, 0, 0x1200, "plain write takes the low byte of the value"},
      {0x1200, 0, M_NEG, 0x1201, "/# with 0 writes 1"},
      {0x1201, 5, M_NEG, 0x1200, "/# with non-zero writes 0"},
      {0, 1, M_SET | M_INHIBE, 1, "S# sets"},
      {0, 0, M_SET | M_INHIBE, 0, "S# with 0 writes nothing"},
      {1, 0, M_RESET | M_INHIBE, 1, "R# with 0 writes nothing"},
      {1, 1, M_RESET | M_INHIBE, 0, "R# resets"},
      {0, 1, M_FRONT_MONTANT, 0, "other modifiers write nothing"},
      {0, 1, M_DEFORCE | M_INHIBE, 0, "U# on an unforced bit writes nothing"},
  };
  // Only low bytes take part: value 0x300 has low byte 0, so a plain write turns 0x1201 into
  // 0x1200 and keeps the 0x12 above.
  for (auto& c : cas) {
    f(BIT, 20).courante(c.avant);
    ecrit_variable(op(T_BOOL, BIT, 20, c.modificateur), c.valeur, 1);
    EXPECT_EQ(f(BIT, 20).courante(), c.apres) << c.nom;
  }
  EXPECT_TRUE(etapes_activees.empty());
}

TEST_F(EcritureVariable, WholeValueWritesByKindAndType) {
  struct { int type; int32_t valeur; int type_valeur; int32_t apres; const char* nom; } cas[] = {
      {BIT, 0x305, 2, 0x305, "integer into a bit takes the whole value"},
      {BIT, float_bits(2.9f), 4, 2, "real into a bit is truncated"},
      {ENTIER, -17, 2, -17, "integer"},
      {ENTIER, -17, 1, -17, "boolean type into an integer"},
      {ENTIER, float_bits(-3.99f), 4, -3, "real truncated toward zero"},
      {ENTIER, float_bits(1e20f), 4, 0, "beyond the 64-bit range gives 0"},
      {ENTIER, float_bits(3e9f), 4, -1294967296, "beyond int32 keeps the low 32 bits"},
      {REEL, float_bits(0.1f), 4, float_bits(0.1f), "real bits stored"},
      {REEL, 7, 2, float_bits(7.0f), "integer converted to real"},
      {REEL, -1, 1, float_bits(-1.0f), "boolean type converted to real"},
  };
  for (auto& c : cas) {
    f(c.type, 25).courante(0);
    // The value type (1 boolean, 2 integer, 4 real, as the cases show) decides whether valeur is
    // taken as float bits. For example, 3e9 fits 64 bits but not 32, so it keeps 3000000000 - 2^32
    // = -1294967296.
    ecrit_variable(op(15, c.type, 25), c.valeur, c.type_valeur);
    EXPECT_EQ(f(c.type, 25).courante(), c.apres) << c.nom;
  }
}

TEST_F(EcritureVariable, ForcedVariablesIgnoreWritesButUnforce) {
  // Running with 3 forcings, so the count can be seen to drop by exactly one on unforce.
  projet().etat = etat_run::en_marche;
  projet().nombre_forcages = 3;
  f(BIT, 21).forcage(1);
  f(BIT, 21).courante(0);
  f(BIT, 21).precedente(0);
  ecrit_variable(op(T_BOOL, BIT, 21, M_SET | M_INHIBE), 1, 1);
  ecrit_variable(op(T_BOOL, BIT, 21), 1, 1);
  ecrit_variable(op(T_INT, BIT, 21), 1, 2);
  // Unforcing looks only at the value's low byte, and 0x100 has 0 there.
  ecrit_variable(op(T_BOOL, BIT, 21, M_DEFORCE | M_INHIBE), 0x100, 1);  // low byte 0: nothing
  EXPECT_EQ(f(BIT, 21).courante(), 0);
  EXPECT_EQ(f(BIT, 21).forcage(), 1);
  EXPECT_EQ(projet().nombre_forcages, 3);
  EXPECT_TRUE(deforcees.empty());

  ecrit_variable(op(T_BOOL, BIT, 21, M_DEFORCE | M_INHIBE), 1, 1);
  EXPECT_EQ(f(BIT, 21).forcage(), 0);
  EXPECT_EQ(f(BIT, 21).precedente(), -1) << "the next cycle sees a change";
  EXPECT_EQ(f(BIT, 21).courante(), 0) << "unforcing writes no value";
  EXPECT_EQ(projet().nombre_forcages, 2);
  ASSERT_EQ(deforcees.size(), 1u);
  EXPECT_EQ(deforcees[0], std::make_pair(int(BIT), 21));
}

TEST_F(EcritureVariable, UnforceInSharedTablesMarksTheProjectBlock) {
  std::vector<uint8_t> partage(nombre_types_var * taille_table_variables, 0);
  // From here the tables are taken from the shared buffer: ordinary integers are written there,
  // while the project block keeps its own records.
  tables_vers_partage(partage.data());
  auto* entiers = reinterpret_cast<fiche_variable*>(partage.data() + ENTIER * taille_table_variables);
  entiers[22].forcage(1);
  ecrit_variable(op(T_INT, ENTIER, 22, M_DEFORCE | M_INHIBE), 1, 1);
  EXPECT_EQ(entiers[22].forcage(), 0);
  // Unforcing clears the shared record but sets -1 only in the project block's record, so the
  // shared precedente stays 0.
  EXPECT_EQ(entiers[22].precedente(), 0);
  EXPECT_EQ(f(ENTIER, 22).precedente(), -1);
  ecrit_variable(op(T_INT, ENTIER, 22), 99, 2);
  EXPECT_EQ(entiers[22].courante(), 99);
  EXPECT_EQ(f(ENTIER, 22).courante(), 0);
  ecrit_variable(op(T_INT, ENTIER, 2), 55, 2);
  EXPECT_EQ(f(ENTIER, 2).courante(), 55) << "system integers are written in the project block";
}

TEST_F(EcritureVariable, StepActivationThroughTheHook) {
  // Not running, so S# just writes 1 to the step and the activation hook is not called.
  ecrit_variable(op(T_STEP, ETAPE, 3, M_SET | M_INHIBE), 1, 1);
  EXPECT_TRUE(etapes_activees.empty()) << "no activation while editing";
  EXPECT_EQ(f(ETAPE, 3).courante(), 1);

  projet().etat = etat_run::en_marche;
  ecrit_variable(op(T_STEP, ETAPE, 3, M_SET | M_INHIBE), 1, 1);
  ecrit_variable(op(T_STEP, ETAPE, 4, M_SET | M_INHIBE), 1, 1);    // the hook refuses step 4
  // A rising-edge modifier writes nothing to the step, yet while running it still goes to the
  // activation hook.
  ecrit_variable(op(T_STEP, ETAPE, 6, M_FRONT_MONTANT), 1, 1);    // writes nothing, still activates
  ecrit_variable(op(T_STEP, ETAPE, 7, M_SET | M_INHIBE), 0, 1);   // value 0: nothing
  ecrit_variable(op(T_STEP, ETAPE, 8), 1, 1);                     // plain write: no hook
  ecrit_variable(op(T_STEP, ETAPE, 9, M_RESET | M_INHIBE), 1, 1); // a reset never activates
  EXPECT_EQ(etapes_activees, (std::vector<int>{3, 4, 6}));
  // Only steps 3 and 6 reach etape_aval, with control 0, because the hook refused step 4.
  EXPECT_EQ(etapes_aval, (std::vector<int>{30, 60}));
  EXPECT_EQ(f(ETAPE, 6).courante(), 0);
  EXPECT_EQ(f(ETAPE, 8).courante(), 1);
}

TEST_F(EcritureVariable, GuardsOnKindAndIndex) {
  // Integer index 32 is past the table, so the call records erreur_indice instead of writing.
  ecrit_variable(op(T_INT, ENTIER, 32), 5, 2);
  EXPECT_EQ(erreur_execution, erreur_indice);
  erreur_execution = 0;
  // A constant kind and kind 128 are ignored silently: no error is set and nothing is written.
  ecrit_variable(op(T_INT, K_CONST_DEC, 3), 5, 2);
  ecrit_variable(op(T_INT, 128, 3), 5, 2);
  EXPECT_EQ(erreur_execution, 0);
  EXPECT_EQ(f(ENTIER, 3).courante(), 0);
  // Every byte of the fixture's block is still zero, so none of the three calls wrote anywhere.
  for (size_t i = 0; i < bloc.size(); ++i) ASSERT_EQ(bloc[i], 0) << "nothing written anywhere, byte " << i;
}

}  // namespace
