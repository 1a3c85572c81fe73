/*
 * Tests that restoring a .DAT image copies retained current values into a project block. An old
 * project is edited and turned into an image by image_sim, then restaure_valeurs_dat matches its
 * variables into a second, differently edited project. The checks show which variables take a
 * value, and that a short or inconsistent image is rejected before any variable changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/dictionnaire/dictionnaire.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/fichier_dat.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/restaure_dat.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/variables_systeme.h"

namespace {

// Owns the block it fills with the new-project defaults; var returns a reference into that block,
// so edits through it change what image_sim and the restore see.
struct projet_dat {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  dictionnaire dico;
  projet_dat() { remplit_nouveau_projet(bloc.get(), dico, 1); }
  fiche_variable& var(int type, int i) { return variable_bloc(bloc.get(), type, i); }
};

}  // namespace

// The .DAT is written by the project's own writer from a project whose current
// values differ; then the project, changed meanwhile, is given the values back.
TEST(RestaureDat, OnlyUnforcedVariablesOfTheSameNameTakeTheRetainedValue) {
  projet_dat ancien;
  ancien.var(BIT, 6).symbole("MARCHE");
  ancien.var(BIT, 6).courante(1);
  ancien.var(ENTIER, 22).symbole("COMPTE");
  ancien.var(ENTIER, 22).courante(77);
  ancien.var(ENTIER, 23).symbole("FORCE");
  ancien.var(ENTIER, 23).courante(55);
  ancien.var(ENTIER, 24).symbole("ANCIEN_NOM");
  ancien.var(ENTIER, 24).courante(66);
  ancien.var(ENTIER, 25).courante(88);  // no name
  ancien.var(ENTIER, 3).courante(500);  // SYS_COEFF_TEMPS, a system variable
  ancien.var(REEL, 0).symbole("NIVEAU");
  ancien.var(REEL, 0).courante(0x40490fdb);
  // The image is taken after all edits, so it carries the old project's names and current values.
  std::vector<uint8_t> image = image_sim(ancien.bloc.get(), ancien.dico);

  projet_dat p;
  p.var(BIT, 6).symbole("MARCHE");
  p.var(ENTIER, 22).symbole("COMPTE");
  p.var(ENTIER, 22).initiale(5);
  p.var(ENTIER, 23).symbole("FORCE");
  p.var(ENTIER, 23).forcage(1);
  p.var(ENTIER, 23).courante(9);
  p.var(ENTIER, 24).symbole("NOUVEAU_NOM");
  p.var(REEL, 0).symbole("NIVEAU");

  size_t offset = 0;
  // On success the offset is set to where the variables' section starts in the image, the same
  // value localise_variables_dat reports.
  ASSERT_TRUE(restaure_valeurs_dat(image, p.bloc.get(), &offset));
  EXPECT_EQ(offset, localise_variables_dat(image)->offset_bits);
  EXPECT_EQ(p.var(BIT, 6).courante(), 1);
  fiche_variable& compte = p.var(ENTIER, 22);
  // A restored value replaces the initial, current and previous values alike, so the initial 5 set
  // above becomes 77.
  EXPECT_EQ(compte.initiale(), 77);
  EXPECT_EQ(compte.courante(), 77);
  EXPECT_EQ(compte.precedente(), 77);
  EXPECT_EQ(p.var(ENTIER, 23).courante(), 9) << "forced";
  // ANCIEN_NOM does not exist in this project, so the 66 stored under that name is not taken.
  EXPECT_EQ(p.var(ENTIER, 24).courante(), 0) << "renamed";
  EXPECT_EQ(p.var(ENTIER, 25).courante(), 0) << "unnamed";
  // A system variable keeps the 100 it already has here, not the 500 of the old project.
  EXPECT_EQ(p.var(ENTIER, 3).courante(), 100) << "system";
  EXPECT_EQ(p.var(REEL, 0).courante(), 0x40490fdb);
}

TEST(RestaureDat, ADamagedFileChangesNothing) {
  projet_dat ancien;
  ancien.var(ENTIER, 22).symbole("COMPTE");
  ancien.var(ENTIER, 22).courante(77);
  std::vector<uint8_t> image = image_sim(ancien.bloc.get(), ancien.dico);
  projet_dat p;
  p.var(ENTIER, 22).symbole("COMPTE");

  std::vector<uint8_t> courte(image.begin(), image.begin() + 1200);
  EXPECT_FALSE(restaure_valeurs_dat(courte, p.bloc.get()));
  std::vector<uint8_t> comptes_faux = image;
  comptes_faux[997 + 14 + 32 + 2 * ENTIER] = 99;  // nbv of the integers above 32
  EXPECT_FALSE(restaure_valeurs_dat(comptes_faux, p.bloc.get()));
  // Both rejected images leave p as it was, with COMPTE still 0.
  EXPECT_EQ(p.var(ENTIER, 22).courante(), 0);
}
