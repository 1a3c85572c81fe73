/*
 * Checks where the variable records lie in the project block, and how fiche_acces resolves a
 * record to the project block, to the shared tables or to nullptr.
 */
#include <gtest/gtest.h>

#include "shell/variables/types_donnees.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

class TablesVariables : public ProjetEssai {};

TEST_F(TablesVariables, RecordsLieAtTheirOffsets) {
  // Records start at offset 318997. Kind 6 index 31 lies 6 tables of 1408 bytes and 31 records of
  // 44 bytes further on, with 1408 = 32 × 44.
  EXPECT_EQ(reinterpret_cast<uint8_t*>(&fiche_projet(0, 0)) - projet().bloc, 318997);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(&fiche_projet(6, 31)) - projet().bloc, 318997 + 1408 * 6 + 44 * 31);
  EXPECT_EQ(fiche_acces(3, 7), &fiche_projet(3, 7));
  // Kind 7 is no kind and gives nullptr without a fault, whereas index 32 raises erreur_indice.
  EXPECT_EQ(fiche_acces(7, 0), nullptr);
  EXPECT_EQ(erreur_execution, 0);
  EXPECT_EQ(fiche_acces(3, 32), nullptr);
  EXPECT_EQ(erreur_execution, erreur_indice);
}

TEST_F(TablesVariables, SharingKeepsSystemVariablesAndCopiesTheOthersBack) {
  std::vector<uint8_t> partage(nombre_types_var * taille_table_variables, 0);
  tables_vers_partage(partage.data());
  auto partagee = [&](int type, int indice) {
    return reinterpret_cast<fiche_variable*>(partage.data() + type * taille_table_variables) + indice;
  };
  // While the tables are shared, records below nb_systeme[k] resolve to the project block and the
  // others to the buffer. Each shared record gets a distinct marker 1000 + k*32 + i, and each
  // project record gets -1.
  for (int k = 0; k < nombre_types_var; ++k)
    for (int i = 0; i < variables_par_type; ++i) {
      EXPECT_EQ(fiche_acces(k, i), i < nb_systeme[k] ? &fiche_projet(k, i) : partagee(k, i)) << k << "," << i;
      partagee(k, i)->courante(1000 + k * 32 + i);
      fiche_projet(k, i).courante(-1);
    }
  // The copy-back brings the shared markers into the project block, while system records keep -1.
  // Afterwards every access resolves to the project block again.
  recopie_tables_partagees();
  for (int k = 0; k < nombre_types_var; ++k)
    for (int i = 0; i < variables_par_type; ++i) {
      EXPECT_EQ(fiche_projet(k, i).courante(), i < nb_systeme[k] ? -1 : 1000 + k * 32 + i) << k << "," << i;
      EXPECT_EQ(fiche_acces(k, i), &fiche_projet(k, i));
    }
}

}  // namespace
