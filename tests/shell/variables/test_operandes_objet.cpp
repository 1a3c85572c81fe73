/*
 * Tests ecrit_operande_objet and ajoute_operande_objet, which write or add a value through operand
 * k of the object at (3, 7) in the project block. When the operand names an integer variable,
 * editing sets both its initial and current values, while running sets only the current value. A
 * forced variable keeps its value. Any other operand is replaced, while editing, by a constant
 * whose kind follows the base argument. While running it stays as it is.
 */
#include <gtest/gtest.h>

#include "shell/variables/operandes_objet.h"
#include "enregistrements/objet_graphique.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

class OperandesObjet : public ProjetEssai {
 protected:
  // The operand the calls below address with the coordinates (3, 7).
  operande& o(int k) { return objet_bloc(projet().bloc, 3, 7).variable(k); }
};

TEST_F(OperandesObjet, IntegerVariableTakesTheValue) {
  o(0) = op(2, ENTIER, 25);
  ecrit_operande_objet(3, 7, 0, 40, 10);
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 40);
  EXPECT_EQ(fiche_projet(ENTIER, 25).initiale(), 40) << "while editing the initial value too";
  // Adding 2 to 40 gives 42 in both values while editing.
  ajoute_operande_objet(3, 7, 0, 2, 10);
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 42);
  EXPECT_EQ(fiche_projet(ENTIER, 25).initiale(), 42);

  projet().etat = etat_run::en_marche;
  ecrit_operande_objet(3, 7, 0, 7, 10);
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 7);
  EXPECT_EQ(fiche_projet(ENTIER, 25).initiale(), 42) << "running: the current value only";
  fiche_projet(ENTIER, 25).forcage(1);
  ajoute_operande_objet(3, 7, 0, 5, 10);
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 7) << "a forced variable keeps its value";
}

TEST_F(OperandesObjet, SharedTablesAndSystemIntegersFollowTheAccessRule) {
  std::vector<uint8_t> partage(nombre_types_var * taille_table_variables, 0);
  tables_vers_partage(partage.data());
  projet().etat = etat_run::en_marche;
  auto* entiers = reinterpret_cast<fiche_variable*>(partage.data() + ENTIER * taille_table_variables);
  o(1) = op(2, ENTIER, 2);  // a system integer lives in the project block
  ecrit_operande_objet(3, 7, 1, 150, 10);
  EXPECT_EQ(fiche_projet(ENTIER, 2).courante(), 150);
  // The shared copy of system integer 2 stays 0, so the write went only to the project block.
  EXPECT_EQ(entiers[2].courante(), 0);
  o(1) = op(2, ENTIER, 30);
  ecrit_operande_objet(3, 7, 1, 9, 10);
  // Integer 30 is not a system integer, so the write lands in the shared table.
  EXPECT_EQ(entiers[30].courante(), 9);
  o(1) = op(2, ENTIER, 32);
  ecrit_operande_objet(3, 7, 1, 9, 10);
  // Index 32 is outside the table, so erreur_indice is raised.
  EXPECT_EQ(erreur_execution, erreur_indice);
}

TEST_F(OperandesObjet, OtherOperandsBecomeConstantsWhileEditing) {
  // Kind 128 names no variable, so it becomes a constant. Base 16 gives K_CONST_HEX 255, and
  // adding 1 in base 10 gives K_CONST_DEC 256.
  o(2) = op(2, 128, 0);
  ecrit_operande_objet(3, 7, 2, 255, 16);
  EXPECT_EQ(o(2).type(), K_CONST_HEX);
  EXPECT_EQ(o(2).valeur(), 255);
  ajoute_operande_objet(3, 7, 2, 1, 10);
  EXPECT_EQ(o(2).type(), K_CONST_DEC);
  EXPECT_EQ(o(2).valeur(), 256);
  o(3) = op(15, BIT, 6);
  ecrit_operande_objet(3, 7, 3, 5, 10);
  EXPECT_EQ(o(3).type(), K_CONST_DEC) << "a variable other than an integer is replaced";
  projet().etat = etat_run::en_marche;
  o(4) = op(2, K_CONST_DEC, 1);
  ecrit_operande_objet(3, 7, 4, 99, 10);
  EXPECT_EQ(o(4).valeur(), 1) << "running: constants stay";
  // These calls carry no expectation. They only have to return for out-of-range coordinates and
  // operand numbers.
  ecrit_operande_objet(16, 0, 0, 1, 10);
  ecrit_operande_objet(3, 128, 0, 1, 10);
  ecrit_operande_objet(3, 7, 5, 1, 10);
  ecrit_operande_objet(-1, 7, 0, 1, 10);
}

}  // namespace
