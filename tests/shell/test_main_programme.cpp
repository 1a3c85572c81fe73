// The program ended from outside (its display gone, a library's exit): no crash,
// the project saved with what the run changed and what the user typed, or left
// byte for byte as it is when it was not open yet; the reason in the journal, the
// status, and the next start opens the project.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/page_litterale.h"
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

  // The project as the program left it on disk.
  std::unique_ptr<uint8_t[]> relit() const {
    std::unique_ptr<uint8_t[]> relu(alloue_bloc_projet());
    dictionnaire dico;
    uint8_t verrou = 0;
    const auto image = platform::read_file(projet_demo.string());
    if (!image || !lit_image_sim(*image, relu.get(), dico, &verrou)) return nullptr;
    return relu;
  }
  // The registry slot the program left is taken over by the next start, which
  // opens the project and runs it.
  void demarre_suivant() {
    const size_t ouvertures = compte("Opening Project n°"), runs = compte("RUNTIME \tRunning");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("DOR32_SANS_A_PROPOS", "1", 1);
    processus_essai suivant(DOR32NEXO_EN, std::vector<std::string>{projet_demo.string()});
    EXPECT_TRUE(attend_journal("Opening Project n°", ouvertures + 1)) << journal();
    EXPECT_TRUE(attend_journal("RUNTIME \tRunning", runs + 1)) << journal();
    ::kill(suivant.pid(), SIGTERM);
    ASSERT_TRUE(suivant.attend_fin(60000));
    EXPECT_EQ(suivant.code_sortie(), 0);
  }
  void recommence() {
    std::filesystem::remove(projet_demo);
    std::filesystem::remove(dossier / "EV0_APPELS.BAK");
    std::filesystem::remove(dossier / "TANDORIL.LOG");
    std::filesystem::copy_file(PROJET_DEMO, projet_demo);
  }

  variable_gardee plateforme{"QT_QPA_PLATFORM"}, a_propos{"DOR32_SANS_A_PROPOS"}, pilote{"DOR32_PILOTE"},
      avertit{"DOR32_PILOTE_AVERTIT"};
  std::filesystem::path projet_demo;
};

// The ways out the program does not choose, while its demo runs with a set point
// typed on its page: its X server killed, or a library's exit() (as Qt's own
// when the display goes).
TEST_F(MainProgramme, AnEndWhileRunningThatTheProgramDoesNotChooseSavesTheProject) {
  struct cas {
    const char* nom;
    bool affichage_perdu;  // else exit(3) from a library
    bool autre_fil_averti;  // another thread warns as soon as the display is gone
    int statut;
    const char* raison;
  };
  const cas table[] = {
      {"the display lost", true, false, 1, "The display was lost"},
      {"the display lost, another thread warning", true, true, 1, "The display was lost"},
      {"a library's exit", false, false, 3, "The program was ended while running"},
  };
  const auto demo = relit();
  ASSERT_TRUE(demo);
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    recommence();
    serveur_x_essai x;
    if (!x.pret()) GTEST_SKIP() << "no X server";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("DOR32_SANS_A_PROPOS", "1", 1);
    ::setenv("DOR32_PILOTE_AVERTIT", c.autre_fil_averti ? "1" : "0", 1);
    processus_essai programme(DOR32NEXO_PILOTE, std::vector<std::string>{projet_demo.string()});
    ASSERT_EQ(programme.ligne(120000), "typed") << "the set point typed on the running page landed\n" << journal();

    if (c.affichage_perdu) x.tue();
    else programme.ordonne("exit " + std::to_string(c.statut));
    ASSERT_TRUE(programme.attend_fin(60000)) << "the program ends\n" << journal();
    EXPECT_EQ(programme.code_sortie(), c.statut) << "its status, not a signal (-1)\n" << journal();
    EXPECT_EQ(compte(std::string("Program end \t") + c.raison), 1u) << journal();
    EXPECT_EQ(compte("Program end \tProject saved, not closed"), 1u) << journal();

    const auto relu = relit();
    ASSERT_TRUE(relu);
    const auto* reels =
        reinterpret_cast<const fiche_variable*>(relu.get() + offset_tables_variables + REEL * taille_table_variables);
    EXPECT_FLOAT_EQ(platform::bits_float(reels[usine::CONSIGNE].courante()), 45.5f) << "the typed set point is saved";
    EXPECT_EQ(reels[usine::CONSIGNE].forcage(), 1) << "forced, as typed";
    // The run's own form of the function blocks' links (by table index) is not what is saved.
    for (int b = 0; b < nombre_blocs_fonction && bloc_fonction_bloc(demo.get(), b).type() >= 100; ++b)
      for (int k = 0; k < bloc_fonction::nombre_ports; ++k)
        EXPECT_EQ(bloc_fonction_bloc(relu.get(), b).lien(k), bloc_fonction_bloc(demo.get(), b).lien(k))
            << "block " << b << ", port " << k << ": by cell, as Stop leaves it";
    demarre_suivant();
  }
}

// The display lost before the project is open (the About box up, the project's
// opening script running): the file is left byte for byte as it was, no backup
// is made, the journal says that no project was open, and the next start opens it.
TEST_F(MainProgramme, ADisplayLostBeforeTheProjectIsOpenLeavesItAsItIs) {
  struct cas {
    const char* nom;
    bool a_propos;  // else the opening script
  };
  const cas table[] = {{"the About box up", true}, {"the project being opened", false}};
  const auto demo = platform::read_file(PROJET_DEMO);
  ASSERT_TRUE(demo);
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    recommence();
    // The opening script holds the opening until the test lets it go.
    const std::filesystem::path script = dossier / "EV0_APPELS.BAT", commence = dossier / "script_commence",
                                tiens = dossier / "script_tenu";
    std::filesystem::remove(commence);
    if (!c.a_propos) {
      std::ofstream(script) << "touch '" << commence.string() << "'\nwhile [ -e '" << tiens.string()
                            << "' ]; do sleep 0.05; done\n";
      std::ofstream(tiens) << "";
    }
    serveur_x_essai x;
    if (!x.pret()) GTEST_SKIP() << "no X server";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("DOR32_SANS_A_PROPOS", c.a_propos ? "0" : "1", 1);
    ::setenv("DOR32_PILOTE", c.a_propos ? "about" : "none", 1);
    processus_essai programme(DOR32NEXO_PILOTE, std::vector<std::string>{projet_demo.string()});
    if (c.a_propos) {
      ASSERT_EQ(programme.ligne(120000), "about") << journal();
    } else {
      const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      while (!std::filesystem::exists(commence) && std::chrono::steady_clock::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ASSERT_TRUE(std::filesystem::exists(commence)) << "the opening script ran\n" << journal();
    }

    x.tue();
    ASSERT_TRUE(programme.attend_fin(60000)) << "the program ends\n" << journal();
    std::filesystem::remove(tiens);
    EXPECT_EQ(programme.code_sortie(), 1) << journal();
    // Before any project opened, the lines go straight into the journal, as the start's do.
    EXPECT_EQ(compte("The display was lost"), 1u) << journal();
    EXPECT_EQ(compte("No project open"), 1u) << journal();
    EXPECT_EQ(compte("Project saved, not closed"), 0u) << journal();
    EXPECT_EQ(platform::read_file(projet_demo.string()), demo) << "byte for byte as it was";
    EXPECT_FALSE(std::filesystem::exists(dossier / "EV0_APPELS.BAK"));
    demarre_suivant();
    std::filesystem::remove(script);
  }
}

// A line typed in a literal program and not validated is in the project saved
// when the display goes, as the session's end keeps it.
TEST_F(MainProgramme, ADisplayLostKeepsALineTypedInALiteralProgram) {
  recommence();
  serveur_x_essai x;
  if (!x.pret()) GTEST_SKIP() << "no X server";
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  ::setenv("DOR32_PILOTE", "literal", 1);
  processus_essai programme(DOR32NEXO_PILOTE, std::vector<std::string>{projet_demo.string()});
  ASSERT_EQ(programme.ligne(120000), "typed") << journal();

  x.tue();
  ASSERT_TRUE(programme.attend_fin(60000)) << "the program ends\n" << journal();
  EXPECT_EQ(programme.code_sortie(), 1) << journal();
  EXPECT_EQ(compte("Program end \tProject saved, not closed"), 1u) << journal();
  auto relu = relit();
  ASSERT_TRUE(relu);
  const std::string texte = page_litterale_bloc(relu.get(), usine::PROGRAMME_MODELE).texte();
  EXPECT_NE(texte.find("(* typed, not validated *)"), std::string::npos) << texte;
  demarre_suivant();
}

}  // namespace
