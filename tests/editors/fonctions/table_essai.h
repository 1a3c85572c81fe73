#pragma once
// A zeroed project whose block table the tests fill, the editing state of a
// window 700 x 510 (cells of 100 x 100), and the journal lines seen.
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/edition_fonctions.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/bloc_projet.h"
#include "platform/bytes.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"

struct ligne_vue {
  std::string titre, texte;
  int couleur;
};

class TableEssai : public ::testing::Test {
 public:
  void SetUp() override {
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    projet().etat = etat_run::edition;
    tables_vers_projet();
    installe_temoin_journal([this](const char* t, const char* x, int c) { journal.push_back({t, x, c}); });
    e.geometrie = geometrie_de_vue(700, 510);
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    projet_neuf();
  }

  static bloc_fonction* table() { return &bloc_fonction_bloc(projet().bloc, 0); }
  static bloc_fonction& B(int i) { return table()[i]; }
  static int nombre() { return compte_blocs(table()); }

  // Appends a block of a type at a cell of a page, labelled "B<index>".
  bloc_fonction& ajoute(int16_t type, int cellule, int32_t page = 0) {
    const int i = nombre();
    bloc_fonction& b = B(i);
    b.type(type);
    init_bloc_fonction(b, static_cast<int16_t>(page), static_cast<uint8_t>(cellule));
    b.libelle("B" + std::to_string(i));
    e.nombre_blocs = nombre();
    return b;
  }
  // A Sub Page block with its PAGE IN and PAGE OUT.
  bloc_fonction& ajoute_sous_page(int cellule, int32_t page = 0) {
    const int i = nombre();
    ajoute(bloc_fonction::type_sous_page, cellule, page);
    int n = i;
    cree_sous_page(table(), n, page);
    e.nombre_blocs = nombre();
    return B(i);
  }
  static void lie(bloc_fonction& a, int sortie, bloc_fonction& b, int entree) {
    a.lien(sortie, b.cellule());
    a.port_lie(sortie, static_cast<uint8_t>(entree));
    b.lien(entree, a.cellule());
    b.port_lie(entree, static_cast<uint8_t>(sortie));
  }
  static void constante(bloc_fonction& b, int n, float v) {
    operande& o = b.operande_bloc(n);
    o.type(K_CONST_REEL);
    o.valeur(platform::float_bits(v));
  }
  static float reel(const operande& o) { return platform::bits_float(o.valeur()); }
  // The block of a cell of a page, or -1.
  static int en(int cellule, int32_t page = 0) { return cherche_bloc_niveau(table(), nombre(), page, cellule); }
  void choisit(int colonne, int rangee) {
    e.selection = {colonne, colonne, rangee, rangee};
  }
  void cadre(int c1, int c2, int r1, int r2) {
    e.cadre = {c1, c2, r1, r2};
    e.selection_active = true;
  }
  bool journal_a(const std::string& titre) const {
    for (const ligne_vue& l : journal)
      if (l.titre == titre) return true;
    return false;
  }

  std::vector<uint8_t> bloc;
  std::vector<ligne_vue> journal;
  edition_fonctions e;
};
