/*
 * Tests the operand readers valeur_operande, valeur_courante, etat_operande, operande_vraie and
 * valeur_precedente, and also init_operande. Each test sets variable records in the ProjetEssai
 * project block through variable(). It then reads operands built with op(mask, kind, value,
 * modifier) under different run states, modifiers and masks. Faults are reported through
 * erreur_execution, which belongs to the reading thread, so tests reset it before checking it. Two
 * tests move the tables into a buffer with tables_vers_partage to check which reads use the shared
 * copy and which stay in the project block.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/bytes.h"
#include "shell/variables/lecture_operande.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

using platform::float_bits;

class LectureOperande : public ProjetEssai {
 protected:
  // Writes the initial, current and previous values of record indice of kind type in the project
  // block. precedente defaults to 0, so only the edge cases need to pass it.
  void variable(int type, int indice, int32_t initiale, int32_t courante, int32_t precedente = 0) {
    fiche_variable& f = fiche_projet(type, indice);
    f.initiale(initiale);
    f.courante(courante);
    f.precedente(precedente);
  }
};

TEST_F(LectureOperande, EditReadsInitialValueRunningReadsCurrentValue) {
  variable(BIT, 7, 0, 1);
  variable(ENTIER, 25, 11, 22);
  variable(REEL, 3, float_bits(1.5f), float_bits(2.5f));
  // Each case gives an operand, the value expected while editing (the initial value) and the value
  // expected in any other state (the current value). The decimal constant reads its own value, -9,
  // in both.
  struct { operande o; int32_t edition, marche; } cas[] = {
      {op(T_BOOL, BIT, 7), 0, 1},
      {op(T_INT, ENTIER, 25), 11, 22},
      {op(T_FLOAT, REEL, 3), float_bits(1.5f), float_bits(2.5f)},
      {op(T_INT, K_CONST_DEC, -9), -9, -9},
  };
  // State 0 is editing. States 7, 3, 1, 6 and 2 all read the current value, so the initial value
  // is read only in state 0.
  for (int etat : {0, 7, 3, 1, 6, 2}) {
    projet().etat = static_cast<etat_run>(etat);
    for (auto& c : cas) EXPECT_EQ(valeur_operande(c.o), etat == 0 ? c.edition : c.marche) << "state " << etat;
  }
  projet().etat = etat_run::edition;
  // While editing, valeur_operande would return the initial value 11, but valeur_courante still
  // returns 22.
  EXPECT_EQ(valeur_courante(op(T_INT, ENTIER, 25)), 22) << "valeur_courante ignores the run state";
}

TEST_F(LectureOperande, IndexGuardGivesZeroAndIndice) {
  variable(ENTIER, 31, 5, 5);
  // Only indices 0..31 name a record. Index 32, -1, 0x100 and INT32_MIN each read 0 and raise
  // erreur_indice, through both readers.
  for (int32_t indice : {32, -1, 0x100, INT32_MIN}) {
    // Cleared before each read so that a fault left by the previous index cannot satisfy the
    // check.
    erreur_execution = 0;
    EXPECT_EQ(valeur_operande(op(T_INT, ENTIER, indice)), 0) << indice;
    EXPECT_EQ(erreur_execution, erreur_indice) << indice;
    erreur_execution = 0;
    EXPECT_EQ(valeur_courante(op(T_INT, ENTIER, indice)), 0);
    EXPECT_EQ(erreur_execution, erreur_indice);
  }
  erreur_execution = 0;
  EXPECT_EQ(valeur_operande(op(T_INT, ENTIER, 31)), 5);
  // Kinds 128 and 200 name no table. They read 0 without raising an index fault, even with the
  // valid index 31.
  EXPECT_EQ(valeur_operande(op(T_INT, 128, 31)), 0) << "an unused operand reads 0";
  EXPECT_EQ(valeur_operande(op(T_INT, 200, 31)), 0);
  EXPECT_EQ(erreur_execution, 0) << "unused kinds are no index fault";
}

TEST_F(LectureOperande, TheErrorCodeBelongsToTheReadingThread) {
  // Index 40 raises the fault in the other thread only, so this thread's code stays 0 after the
  // join.
  std::thread autre([] { (void)valeur_operande(op(T_INT, ENTIER, 40)); });
  autre.join();
  EXPECT_EQ(erreur_execution, 0);
}

TEST_F(LectureOperande, ModifiersOnBitsAndEdges) {
  // Running, so every read below takes the current value.
  projet().etat = etat_run::en_marche;
  // current, previous: the four histories of a bit between two cycles
  struct { int32_t courante, precedente; uint8_t modificateur; int32_t attendu; const char* nom; } cas[] = {
      {1, 0, 0, 1, "plain"},          {0, 1, 0, 0, "plain 0"},
      {1, 0, M_NEG, 0, "/# on 1"},     {0, 0, M_NEG, 1, "/# on 0"},
      {1, 0, M_FRONT_MONTANT, 1, "P# 0->1"}, {1, 1, M_FRONT_MONTANT, 0, "P# 1->1"},
      {0, 0, M_FRONT_MONTANT, 0, "P# 0->0"}, {0, 1, M_FRONT_DESCENDANT, 1, "N# 1->0"},
      {0, 0, M_FRONT_DESCENDANT, 0, "N# 0->0"}, {1, 1, M_FRONT_DESCENDANT, 0, "N# 1->1"},
      {0, 0x100, M_FRONT_DESCENDANT, 0, "N# reads the previous low byte"},
      {0x102, 0, 0, 0, "a bit is reduced to bit 0"},
      {0x103, 0, M_FRONT_MONTANT, 1, "bit 0 of the value makes the edge"},
      {1, 0, M_NEG | M_INHIBE, 0, "a coil /# reads inverted"},
  };
  // Bit 9 is rewritten for each case, and valeur_operande and etat_operande must agree. P# is 1
  // only for current 1 after previous 0, and N# only for current 0 after previous 1. Both use bit
  // 0 of each value, so 0x102 reads 0, 0x103 after 0 is rising, and a previous value of 0x100
  // counts as 0.
  for (auto& c : cas) {
    variable(BIT, 9, 0, c.courante, c.precedente);
    EXPECT_EQ(valeur_operande(op(T_BOOL, BIT, 9, c.modificateur)), c.attendu) << c.nom;
    EXPECT_EQ(etat_operande(op(T_BOOL, BIT, 9, c.modificateur)), c.attendu) << c.nom;
  }
  // F# reads the forcing flag of any kind.
  variable(ENTIER, 30, 0, 1234);
  // Under F#, the forcing flag of the record is returned instead of its value 1234. It reads 0
  // until forcage(1) is set.
  EXPECT_EQ(valeur_operande(op(T_BOOL, ENTIER, 30, M_FORCE)), 0);
  fiche_projet(ENTIER, 30).forcage(1);
  EXPECT_EQ(valeur_operande(op(T_BOOL, ENTIER, 30, M_FORCE)), 1);
  // Modifiers on integers leave the value whole.
  EXPECT_EQ(valeur_operande(op(T_INT, ENTIER, 30, M_NEG)), 1234);
}

TEST_F(LectureOperande, EdgesUseTheProjectBlockWhileTablesAreShared) {
  // One zeroed table per kind. After tables_vers_partage, the non-system records are read from
  // this buffer.
  std::vector<uint8_t> partage(nombre_types_var * taille_table_variables, 0);
  tables_vers_partage(partage.data());
  projet().etat = etat_run::en_marche;
  auto* table_bits = reinterpret_cast<fiche_variable*>(partage.data() + BIT * taille_table_variables);
  table_bits[9].courante(1);
  table_bits[9].precedente(1);    // stale in the shared table
  fiche_projet(BIT, 9).precedente(0);
  fiche_projet(BIT, 9).courante(0);
  // The edge takes current 1 from the shared table and previous 0 from the project block, so it
  // reads rising. Had both come from the shared table, 1->1 would read 0.
  EXPECT_EQ(valeur_operande(op(T_BOOL, BIT, 9, M_FRONT_MONTANT)), 1);
  EXPECT_EQ(valeur_operande(op(T_BOOL, BIT, 9)), 1) << "the value comes from the shared table";
  EXPECT_EQ(valeur_precedente(op(T_BOOL, BIT, 9)), 0) << "the previous value from the project block";
  // System variables stay in the project block.
  fiche_projet(BIT, 4).courante(1);
  // Bit 4 is a system bit, so its current value 1 is read from the project block.
  EXPECT_EQ(valeur_operande(op(T_BOOL, BIT, 4)), 1);
  fiche_projet(ENTIER, 20).courante(77);
  reinterpret_cast<fiche_variable*>(partage.data() + ENTIER * taille_table_variables)[21].courante(88);
  // Integer 20 reads 77 from the project block and integer 21 reads 88 from the buffer. The system
  // integers therefore end below 21.
  EXPECT_EQ(valeur_operande(op(T_INT, ENTIER, 20)), 77);
  EXPECT_EQ(valeur_operande(op(T_INT, ENTIER, 21)), 88);
}

TEST_F(LectureOperande, IntegerToRealUnderMaskFifteen) {
  projet().etat = etat_run::en_marche;
  variable(ENTIER, 22, 0, 3);
  variable(REEL, 1, 0, float_bits(-0.25f), float_bits(6.5f));
  variable(BIT, 8, 0, 1, 1);
  // An integer, bit, decimal constant, call, keyword or forcing flag is returned as float bits
  // when the mask holds all of bits 0..3, as 15 and 31 do. Masks 2 and 14 return the integer as it
  // is. Reals and real constants keep their bits.
  struct { operande o; int32_t attendu; const char* nom; } cas[] = {
      {op(15, ENTIER, 22), float_bits(3.0f), "integer variable"},
      {op(T_INT, ENTIER, 22), 3, "mask 2 keeps the integer"},
      {op(31, ENTIER, 22), float_bits(3.0f), "mask 31 has bits 1..8 too"},
      {op(14, ENTIER, 22), 3, "mask 14 lacks the boolean bit"},
      {op(15, REEL, 1), float_bits(-0.25f), "a real is not converted"},
      {op(15, BIT, 8), float_bits(1.0f), "bit"},
      {op(15, K_CONST_DEC, -7), float_bits(-7.0f), "decimal constant"},
      {op(15, K_CONST_REEL, float_bits(2.75f)), float_bits(2.75f), "real constant"},
      {op(15, 25, 0), float_bits(1.0f), "a call"},
      {op(15, 60, 0), float_bits(60.0f), "a keyword"},
      {op(15, ENTIER, 22, M_FORCE), float_bits(0.0f), "the forcing flag"},
  };
  for (auto& c : cas) EXPECT_EQ(valeur_operande(c.o), c.attendu) << c.nom;
  EXPECT_EQ(valeur_operande(op(15, ENTIER, 22)), 0x40400000) << "IEEE single 3.0";
  variable(ENTIER, 23, 0, -16777217);
  // -16777217 is -(2^24 + 1), which a single cannot hold. It lies halfway between -16777216 and
  // -16777218, and round-to-nearest-even picks -16777216, whose pattern is 0xCB800000.
  EXPECT_EQ(valeur_operande(op(15, ENTIER, 23)), static_cast<int32_t>(0xCB800000)) << "rounded to nearest float";
  EXPECT_EQ(etat_operande(op(15, ENTIER, 22)), 3) << "etat_operande never converts";
  // valeur_precedente converts too. The real keeps the bits of its previous value 6.5, and bit 8's
  // previous value 1 becomes 1.0.
  EXPECT_EQ(valeur_precedente(op(15, REEL, 1)), float_bits(6.5f));
  EXPECT_EQ(valeur_precedente(op(15, BIT, 8)), float_bits(1.0f));
}

TEST_F(LectureOperande, CallsJumpsAndKeywords) {
  // For each operand, the case gives what valeur_operande, etat_operande and operande_vraie
  // return. Calls and the jump read 1, or 0 under M_INHIBE. Kinds 45 and 60 read their own kind
  // number. etat_operande gives 0 for every instruction kind and the value for constants. Only
  // calls, the jump and the binary constant are true.
  struct { operande o; int32_t valeur, etat; uint8_t vraie; const char* nom; } cas[] = {
      {op(T_INSTR, 25, 0), 1, 0, 1, "call of program 5"},
      {op(T_INSTR, 25, 0, M_INHIBE), 0, 0, 0, "disabled call"},
      {op(T_INSTR, 22, 0), 1, 0, 1, "call of program 2 is true like the others"},
      {op(T_INSTR, 45, 0), 0 + 45, 0, 1, "call of program 15 (kind above 30)"},
      {op(T_INSTR, 30, 0x4C31), 1, 0, 1, "jump"},
      {op(T_INSTR, 60, 0), 60, 0, 0, "keyword"},
      {op(T_INSTR, 14, 0), 1, 0, 0, "kind 14"},
      {op(T_BOOL, K_CONST_BIN, 1), 1, 1, 1, "binary constant 1"},
      {op(T_INT, K_CONST_DEC, 1), 1, 1, 0, "a decimal constant is no boolean"},
  };
  // Kind 14 reads 1 yet is false, so operande_vraie does not simply test the value.
  for (auto& c : cas) {
    EXPECT_EQ(valeur_operande(c.o), c.valeur) << c.nom;
    EXPECT_EQ(etat_operande(c.o), c.etat) << c.nom;
    EXPECT_EQ(operande_vraie(c.o), c.vraie) << c.nom;
  }
}

TEST_F(LectureOperande, TruthOfVariables) {
  projet().etat = etat_run::en_marche;
  variable(BIT, 10, 0, 1);
  variable(ETAPE, 3, 0, 1);
  variable(ENTIER, 23, 0, 1);
  // Bits and steps holding 1 are true, and /# inverts them. Integer 23 holds 1 but is false, and
  // kind 128 is false.
  EXPECT_EQ(operande_vraie(op(T_BOOL, BIT, 10)), 1);
  EXPECT_EQ(operande_vraie(op(T_BOOL, BIT, 10, M_NEG)), 0);
  EXPECT_EQ(operande_vraie(op(T_STEP, ETAPE, 3)), 1);
  EXPECT_EQ(operande_vraie(op(T_INT, ENTIER, 23)), 0);
  EXPECT_EQ(operande_vraie(op(T_BOOL, 128, 10)), 0);
}

TEST_F(LectureOperande, PreviousValue) {
  variable(BIT, 11, 0, 0, 1);
  variable(ENTIER, 24, 0, 0, 1000);
  variable(BIT, 12, 0, 0, 7);
  // Previous values are read while editing. A bit gives its previous value, or its inversion under
  // /#.
  EXPECT_EQ(valeur_precedente(op(T_BOOL, BIT, 11)), 1);
  EXPECT_EQ(valeur_precedente(op(T_BOOL, BIT, 11, M_NEG)), 0);
  EXPECT_EQ(valeur_precedente(op(T_BOOL, BIT, 12, M_NEG)), 1) << "any byte but 1 inverts to 1";
  EXPECT_EQ(valeur_precedente(op(3, BIT, 11, M_NEG)), 1) << "inversion only under mask exactly 1";
  EXPECT_EQ(valeur_precedente(op(T_INT, ENTIER, 24)), 1000);
  // A constant's previous value is the constant itself. The keyword and the out-of-range index 32
  // give 0.
  EXPECT_EQ(valeur_precedente(op(T_INT, K_CONST_HEX, 0x55)), 0x55);
  EXPECT_EQ(valeur_precedente(op(T_INT, 60, 0)), 0);
  EXPECT_EQ(valeur_precedente(op(T_INT, ENTIER, 32)), 0);
}

TEST(InitOperande, FillsTheFourFields) {
  operande o{};
  // The arguments are given in the order mask, kind, modifier, value, and the value -5 is
  // returned.
  EXPECT_EQ(init_operande(o, 15, K_CONST_DEC, 128, -5), -5);
  EXPECT_EQ(o.masque(), 15);
  EXPECT_EQ(o.type(), K_CONST_DEC);
  EXPECT_EQ(o.modificateur(), 128);
  EXPECT_EQ(o.valeur(), -5);
}

}  // namespace
