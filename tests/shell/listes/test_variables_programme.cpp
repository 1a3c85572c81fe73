/*
 * Tests variables_programme, which returns the variables a program page of the project block uses,
 * each as type * 32 + index, once each. A page whose first line is an equation is read from each
 * line's operands up to its LIGNE_FIN line; a literal page is read from the compiled lines passed
 * by pointer, only up to the page's compiled count. remplit fills one compiled operand and vide
 * clears a whole compiled line.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "enregistrements/ligne_compil.h"
#include "shell/listes/variables_programme.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

class VariablesProgramme : public ProjetEssai {
 protected:
  // By default the operand has no index (-1), a size of 1 and no bit.
  static void remplit(operande_compile& o, int16_t type, int32_t valeur, int16_t indice = -1, int16_t taille = 1,
                      uint8_t bit = operande_compile::sans_bit) {
    o.type(type);
    o.valeur(valeur);
    o.indice(indice);
    o.taille_tableau(taille);
    o.bit(bit);
  }
  static void vide(ligne_compil& l) {
    std::memset(l.octets, 0, sizeof l.octets);
    // Type -1 marks the destination and every a and b item as empty, so only the items a test
    // fills are read.
    remplit(l.destination(), -1, 0);
    for (int k = 0; k < ligne_compil::items_max; ++k) {
      remplit(l.a(k), -1, 0);
      remplit(l.b(k), -1, 0);
    }
  }
};

TEST_F(VariablesProgramme, InstructionListTakesVariableOperandsUpToTheEnd) {
  ligne_bloc(projet().bloc, 2, 0).code(LIGNE_EQUATION);
  ligne_bloc(projet().bloc, 2, 0).operande_ligne(0) = op(T_BOOL, BIT, 6);
  ligne_bloc(projet().bloc, 2, 0).operande_ligne(1) = op(T_INT, K_CONST_DEC, 7);
  ligne_bloc(projet().bloc, 2, 0).operande_ligne(2) = op(T_BOOL, SORTIE, 3);
  ligne_bloc(projet().bloc, 2, 0).operande_ligne(3) = op(T_BOOL, BIT, 6);
  for (int k = 4; k < 10; ++k) ligne_bloc(projet().bloc, 2, 0).operande_ligne(k) = op(0, K_VIDE, 0);
  ligne_bloc(projet().bloc, 2, 1).code(LIGNE_COMMENTAIRE);
  ligne_bloc(projet().bloc, 2, 1).operande_ligne(0) = op(T_INT, ENTIER, 9);
  ligne_bloc(projet().bloc, 2, 2).code(LIGNE_FIN);
  ligne_bloc(projet().bloc, 2, 3).code(LIGNE_EQUATION);
  ligne_bloc(projet().bloc, 2, 3).operande_ligne(0) = op(T_INT, ENTIER, 10);
  EXPECT_EQ(variables_programme(projet().bloc, 2, nullptr),
            (std::vector<int32_t>{BIT * 32 + 6, SORTIE * 32 + 3}));
}

TEST_F(VariablesProgramme, LiteralTakesCompiledOperandsArraysAndIndexes) {
  ligne_bloc(projet().bloc, 1, 0).code(LIGNE_LITTERALE);
  std::vector<ligne_compil> c(3);
  for (auto& l : c) vide(l);
  // Of the four cells starting at integer 30, only 30 and 31 appear in the result.
  remplit(c[0].destination(), ENTIER, 30, -1, 4);  // array cut at the table's end
  remplit(c[0].a(0), ENTIER, 2, 5);                // indexed by integer 5
  remplit(c[0].b(0), K_CONST_DEC, 1);
  remplit(c[1].destination(), BIT, 3);
  // This bit of integer 2 adds nothing, since integer 2 is already in the result from c[0]; bit 9
  // is not listed because it follows the empty item a(1).
  remplit(c[1].a(0), ENTIER, 2, -1, 1, 4);  // a bit of integer 2, used twice
  remplit(c[1].b(0), BIT, 8);
  remplit(c[1].a(2), BIT, 9);               // after the first empty item
  remplit(c[2].destination(), ENTIER, 20);  // beyond the compiled count
  // With a compiled count of 2, the destination of c[2] is never read.
  page_litterale_bloc(projet().bloc, 1).nombre_compile(2);
  EXPECT_EQ(variables_programme(projet().bloc, 1, c.data()),
            (std::vector<int32_t>{ENTIER * 32 + 30, ENTIER * 32 + 31, ENTIER * 32 + 2, ENTIER * 32 + 5, BIT * 32 + 3,
                                  BIT * 32 + 8}));
  // Not compiled: nothing.
  page_litterale_bloc(projet().bloc, 1).nombre_compile(-1);
  // A count of -1, or page 16, gives an empty result.
  EXPECT_TRUE(variables_programme(projet().bloc, 1, c.data()).empty());
  EXPECT_TRUE(variables_programme(projet().bloc, 16, c.data()).empty());
}

}  // namespace
