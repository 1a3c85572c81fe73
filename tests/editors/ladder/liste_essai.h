/*
 * Fixture that gives each test a fresh project block and records journal calls. SetUp allocates
 * the block and keeps ownership in `bloc`, while the process project only points at it. It then
 * fills the block as a new project from `dico`, copies the variable tables into it, clears the run
 * error and sends journal calls into `journal`. TearDown unhooks the journal and calls
 * projet_neuf. Every static helper reaches lines through projet().bloc, so they only work between
 * SetUp and TearDown.
 */
#pragma once
// A new project installed as the process's project, with a few named
// variables, the journal calls recorded, and helpers to build list lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"

struct appel_journal {
  std::string titre, texte;
  int couleur;
};

class ListeEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    bloc.reset(alloue_bloc_projet());
    // projet().bloc borrows the buffer owned by `bloc`, so it stays valid until the next reset of
    // `bloc`.
    projet().bloc = bloc.get();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    erreur_execution = 0;
    // The witness captures `this`, which is why TearDown removes it before the fixture is
    // destroyed.
    installe_temoin_journal([this](const char* t, const char* x, int c) { journal.push_back({t, x, c}); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    projet_neuf();
  }

  static ligne_programme& L(int slot, int i) { return ligne_bloc(projet().bloc, slot, i); }
  // Line i of the slot becomes a new line of that code.
  static ligne_programme& nouvelle(int slot, int i, uint8_t code, const char* commentaire = "") {
    init_ligne(L(slot, i), code, commentaire);
    return L(slot, i);
  }
  // The slot holds these codes, then its END line.
  static void liste(int slot, std::vector<uint8_t> codes) {
    int i = 0;
    for (uint8_t c : codes) {
      // Comments are numbered from 1: codes {A, B} give lines "L1", "L2", and the END line lands
      // at index 2.
      nouvelle(slot, i, c, ("L" + std::to_string(i + 1)).c_str());
      ++i;
    }
    ligne_programme& fin = L(slot, i);
    init_ligne(fin, LIGNE_FIN, "End");
    fin.label("END");
    // Every line after END up to lignes_par_programme is marked free, so no earlier content
    // remains past the list.
    for (++i; i < lignes_par_programme; ++i) L(slot, i).code(LIGNE_LIBRE);
  }
  static void nomme(int slot, const char* nom) {
    platform::put_text(adresse_nom_programme(projet().bloc, slot), taille_nom_page, nom);
  }
  // Turns operand 9 into a jump whose value packs up to the first four label characters,
  // zero-padded: "L2" becomes bytes 'L', '2', 0, 0, read back as one int32.
  static void saut(ligne_programme& l, const char* label) {
    operande& o = l.operande_ligne(9);
    o.type(K_SAUT);
    uint8_t octets[4] = {};
    // Copying stops at the label's NUL or after four characters, so longer labels are cut short.
    for (int k = 0; k < 4 && label[k]; ++k) octets[k] = static_cast<uint8_t>(label[k]);
    o.valeur(platform::get_i32(octets));
  }
  static void variable(operande& o, int type, int indice) {
    o.type(static_cast<uint8_t>(type));
    o.valeur(indice);
  }

  std::unique_ptr<uint8_t[]> bloc;
  dictionnaire dico;
  std::vector<appel_journal> journal;
};
