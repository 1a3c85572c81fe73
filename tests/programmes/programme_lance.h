#pragma once
// The main program as its build makes it: the per-build table of its language,
// the French translations in the French program, the windows main() registers.
// It is started on a program folder of the test's choosing, with message boxes
// answered by the test and the main window's timers on a virtual clock. Each test
// program is linked once per language (tests_programme_en, tests_programme_fr).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/gui_post.h"
#include "platform/qt/document.h"
#include "platform/qt/message_box.h"
#include "resources/edition.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/run_en_cours.h"
#include "shell/demarrage/demarrage.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/traductions.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/instances/session_instance.h"
#include "shell/main_fenetres.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/objets/catalogue_objets.h"
#include "synoptic/projet_defaut/projet_defaut.h"

class ProgrammeLance : public ::testing::Test {
 protected:
  static bool francais() { return std::string(edition.langue) == "fr"; }
  // "EN" or "FR", as the programs are named.
  static std::string langue() { return francais() ? "FR" : "EN"; }

  // Starts the program as main() does, as if it lay in `dossier`, without a project argument.
  void demarre(const std::filesystem::path& dossier) {
    projet().etat = etat_run::edition;
    projet().verrou_actif = 0;
    ASSERT_TRUE(prepare_demarrage({}, (dossier / ("dor32nexo" + langue())).string(), dossier.string()));
    platform::set_message_box_hook([this](const QString& t, const QString& c, unsigned) {
      boites.push_back(c + ": " + t);
      return platform::IDOK;
    });
    static int argc = 1;
    static char nom[] = "tests";
    static char* argv[] = {nom, nullptr};
    appli = std::make_unique<dor32_appli>(argc, argv, options_demarrage{false});
    static const bool traduit = edition.traductions && installe_traductions(edition.traductions);
    EXPECT_EQ(traduit, edition.traductions != nullptr);
    choisit_langue_objets(francais() ? langue_objets::francais : langue_objets::anglais);
    enregistre_fenetres();
    appli->start();
    fenetre_principale->timers().use_virtual_clock();
    QCoreApplication::processEvents();
  }
  // A new folder `nom` in the temporary folder, holding the demo plant the build wrote
  // beside the programs.
  static std::filesystem::path dossier_demo(const std::string& nom) {
    const std::filesystem::path d = std::filesystem::temp_directory_path() / nom;
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    std::filesystem::copy_file(std::filesystem::path(DOSSIER_CONSTRUCTION) / nom_projet_defaut, d / nom_projet_defaut);
    return d;
  }
  void TearDown() override {
    if (fil_run_existe()) {
      fil_run_demande_arret();
      // A thread still ending after the wait is joined once it has ended.
      if (!fil_run_attend(2000))
        while (fil_run_existe()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The page window gives its slots back as it closes.
    for (int i = 0; i < 50 && fenetre_principale && fenetre_principale->vues[vue_synoptique]; ++i) {
      fenetre_principale->vues[vue_synoptique]->close();
      QCoreApplication::processEvents();
    }
    quitte_registre();
    appli.reset();
    libere_bloc_projet();
    projet_neuf();
    run_neuf();
    efface_enregistrements_vues();
    platform::set_message_box_hook({});
    platform::set_document_opener({});
    platform::set_page_opener({});
    platform::set_gui_poster(nullptr);
  }
  // Waits on the machine's clock for what the run thread does (never a timing check).
  template <class F>
  bool attend(F condition, int secondes = 10) {
    for (int i = 0; i < secondes * 100 && !condition(); ++i) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
  }
  page_ima* page() {
    return fenetre_principale ? dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data()) : nullptr;
  }

  std::unique_ptr<dor32_appli> appli;
  std::vector<QString> boites;
};
