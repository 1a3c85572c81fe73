#pragma once
// A zeroed project block installed as the process's project for one test.
#include <gtest/gtest.h>

#include <vector>

#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/erreur_execution.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"

// TearDown leaves a fresh project behind for the next test.
class ProjetEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    tables_vers_projet();
    erreur_execution = 0;
  }
  void TearDown() override { projet_neuf(); }

  static operande op(uint8_t masque, uint8_t type, int32_t valeur, uint8_t modificateur = 0) {
    operande o;
    o.masque(masque);
    o.type(type);
    o.valeur(valeur);
    o.modificateur(modificateur);
    return o;
  }

  std::vector<uint8_t> bloc;
};
