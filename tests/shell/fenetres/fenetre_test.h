#pragma once
// A started main window, as dor32nexoEN starts it (without the About box), with
// message boxes answered by the test and the main window's timers on a virtual clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/gui_post.h"
#include "platform/qt/message_box.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/demarrage/demarrage.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/liaisons/liaison.h"
#include "shell/projet/projet_ouvert.h"

struct boite_vue {
  QString texte, titre;
  unsigned drapeaux;
};

class FenetreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = std::filesystem::temp_directory_path() /
              ("fenetre_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    projet().etat = etat_run::edition;
    projet().verrou_actif = 0;
    ASSERT_TRUE(prepare_demarrage(arguments(), (dossier / "dor32nexoEN").string(), dossier.string()));
    platform::set_message_box_hook([this](const QString& t, const QString& c, unsigned f) {
      boites.push_back({t, c, f});
      return platform::IDOK;
    });
    static int argc = 1;
    static char nom[] = "tests";
    static char* argv[] = {nom, nullptr};
    appli = std::make_unique<dor32_appli>(argc, argv, options_demarrage{false});
    appli->start();
    fenetre_principale->timers().use_virtual_clock();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // A Run a test started ends with it.
    if (fil_run_existe()) {
      fil_run_demande_arret();
      // A thread still ending after the wait is joined once it has ended.
      if (!fil_run_attend(2000))
        while (fil_run_existe()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    appli.reset();
    // The windows a test registered, the links and the GUI poster the started
    // program installed go with it: the next test finds a program that never started.
    efface_enregistrements_vues();
    for (const char* table : {"liaisons_projet", "liaisons_session", "liaisons_systeme"}) desinstalle_table(table);
    libere_bloc_projet();
    projet_neuf();
    run_neuf();
    platform::set_message_box_hook({});
    platform::set_gui_poster(nullptr);
    std::filesystem::remove_all(dossier);
  }
  virtual std::vector<std::string> arguments() { return {}; }
  // Status texts need the instance's drawing lock, which a project open creates.
  void donne_verrou_dessin() { projet().verrou_dessin = &verrou; }
  // Waits on the machine's clock for what the run thread or a started program does
  // (never a timing check). The deadline only keeps a broken run from hanging: a
  // loaded machine may take seconds to start a program. A condition that has come
  // is not asked again: one that moves the virtual clock on would move it past
  // what it waited for.
  template <class F>
  bool attend(F condition, int secondes = 30) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > limite) return false;
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  std::filesystem::path dossier;
  std::unique_ptr<dor32_appli> appli;
  std::vector<boite_vue> boites;
  std::recursive_timed_mutex verrou;
};
