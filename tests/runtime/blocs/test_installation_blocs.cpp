#include "runtime/blocs/installation_blocs.h"
#include "runtime/run/liaisons_run.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "tests/runtime/blocs/blocs_essai.h"

namespace {

class InstallationBlocs : public BlocsEssai {
 protected:
  void TearDown() override {
    desinstalle_table("liaisons_run");
    BlocsEssai::TearDown();
  }
};

// What Run, the cycle and Stop do through the hooks, on the open project.
TEST_F(InstallationBlocs, RunCycleStopParLesCrochets) {
  ajoute(103, {0.25f, 1, 100}, 0, 9);
  constante(B(0), 6, 2);
  ajoute(202, {0.25f, 3, 100}, 0, 5);
  lie(0, 3, 1, 0);
  blocs_installe();
  ASSERT_TRUE(liaisons_run().nombre_blocs && liaisons_run().blocs_calcule && liaisons_run().blocs_init && liaisons_run().liens_resout &&
              liaisons_run().liens_restaure);
  EXPECT_EQ(liaisons_run().nombre_blocs(), 2);
  liaisons_run().liens_resout();
  EXPECT_EQ(B(1).lien(0), 0);
  liaisons_run().blocs_init();
  liaisons_run().blocs_calcule(liaisons_run().nombre_blocs(), 0.25f);
  EXPECT_EQ(sortie(1), 6);
  liaisons_run().liens_restaure();
  EXPECT_EQ(B(1).lien(0), 9);
  EXPECT_EQ(B(0).lien(3), 5);
}

// A save while the run holds the block (an end the program does not choose saves
// then) writes the links by cells, as Stop leaves them, and leaves the run's
// indexes in the block it still uses.
TEST_F(InstallationBlocs, ASaveWhileRunningWritesTheLinksAsStopLeavesThem) {
  remplit_nouveau_projet(projet().bloc, projet().dico, 1);
  ajoute(103, {0.25f, 1, 100}, 0, 9);
  ajoute(202, {0.25f, 3, 100}, 0, 5);
  lie(0, 3, 1, 0);
  blocs_installe();
  liaisons_run().liens_resout();
  for (etat_run etat : {etat_run::en_marche, etat_run::tache_finie}) {
    projet().etat = etat;
    std::vector<uint8_t> relu(taille_bloc_projet);
    dictionnaire dico;
    ASSERT_TRUE(lit_image_sim(image_projet_ouvert(), relu.data(), dico, nullptr));
    EXPECT_EQ(bloc_fonction_bloc(relu.data(), 1).lien(0), 9) << "by cell in the file";
    EXPECT_EQ(bloc_fonction_bloc(relu.data(), 0).lien(3), 5);
    EXPECT_EQ(B(1).lien(0), 0) << "by index in the running block";
  }
}

}  // namespace
