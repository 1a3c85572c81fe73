// The program ended from outside while its demo runs (its display gone, a
// library's exit): no crash, the project saved with what the run changed, the
// reason in the journal, the status, and the next start opens the project.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "shell/projet/fichier_sim.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/serveur_x_essai.h"
#include "tests/shell/instances/processus_essai.h"

namespace {

class MainProgramme : public InstancesEssai {
 protected:
  void SetUp() override {
    InstancesEssai::SetUp();
    projet_demo = dossier / nom_projet_defaut;
    std::filesystem::copy_file(PROJET_DEMO, projet_demo);
    ::setenv("DOR32_SANS_A_PROPOS", "1", 1);
  }
  size_t compte(const std::string& texte) const {
    const std::string j = journal();
    size_t n = 0;
    for (size_t p = j.find(texte); p != std::string::npos; p = j.find(texte, p + 1)) ++n;
    return n;
  }
  // Waits on the machine's clock for the journal; the bound only keeps a broken run from hanging.
  bool attend_journal(const std::string& texte, size_t fois) const {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (compte(texte) < fois && std::chrono::steady_clock::now() < fin)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return compte(texte) >= fois;
  }

  variable_gardee plateforme{"QT_QPA_PLATFORM"}, a_propos{"DOR32_SANS_A_PROPOS"};
  std::filesystem::path projet_demo;
};

// The ways out the program does not choose, while its demo runs with a set point
// typed on its page: its X server killed, or a library's exit() (as Qt's own
// when the display goes).
TEST_F(MainProgramme, AnEndWhileRunningThatTheProgramDoesNotChooseSavesTheProject) {
  struct cas {
    const char* nom;
    bool affichage_perdu;  // else exit(3) from a library
    int statut;
    const char* raison;
  };
  const cas table[] = {
      {"the display lost", true, 1, "The display was lost"},
      {"a library's exit", false, 3, "The program was ended while running"},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove(projet_demo);
    std::filesystem::remove(dossier / "TANDORIL.LOG");
    std::filesystem::copy_file(PROJET_DEMO, projet_demo);
    serveur_x_essai x;
    if (!x.pret()) GTEST_SKIP() << "no X server";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    processus_essai programme(DOR32NEXO_PILOTE, std::vector<std::string>{projet_demo.string()});
    ASSERT_EQ(programme.ligne(120000), "typed") << "the set point typed on the running page landed\n" << journal();

    if (c.affichage_perdu) x.tue();
    else programme.ordonne("exit " + std::to_string(c.statut));
    ASSERT_TRUE(programme.attend_fin(60000)) << "the program ends\n" << journal();
    EXPECT_EQ(programme.code_sortie(), c.statut) << "its status, not a signal (-1)\n" << journal();
    EXPECT_EQ(compte(std::string("Program end \t") + c.raison), 1u) << journal();
    EXPECT_EQ(compte("Program end \tProject saved, not closed"), 1u) << journal();

    std::unique_ptr<uint8_t[]> relu(alloue_bloc_projet());
    dictionnaire dico;
    uint8_t verrou = 0;
    const auto image = platform::read_file(projet_demo.string());
    ASSERT_TRUE(image && lit_image_sim(*image, relu.get(), dico, &verrou));
    const auto* reels =
        reinterpret_cast<const fiche_variable*>(relu.get() + offset_tables_variables + REEL * taille_table_variables);
    EXPECT_FLOAT_EQ(platform::bits_float(reels[usine::CONSIGNE].courante()), 45.5f) << "the typed set point is saved";
    EXPECT_EQ(reels[usine::CONSIGNE].forcage(), 1) << "forced, as typed";

    // The registry slot it left is taken over by the next start, which opens the project and runs it.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    processus_essai suivant(DOR32NEXO_EN, std::vector<std::string>{projet_demo.string()});
    EXPECT_TRUE(attend_journal("Opening Project n°", 2)) << journal();
    EXPECT_TRUE(attend_journal("RUNTIME \tRunning", 2)) << journal();
    ::kill(suivant.pid(), SIGTERM);
    ASSERT_TRUE(suivant.attend_fin(60000));
    EXPECT_EQ(suivant.code_sortie(), 0);
  }
}

}  // namespace
