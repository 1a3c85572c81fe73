#pragma once
// The main program as its build makes it: the per-build table of its language,
// the French translations in the French program, the windows main() registers.
// It is started on a program folder of the test's choosing, with message boxes
// answered by the test and the main window's timers on a virtual clock. Each test
// program is linked once per language (tests_programme_en, tests_programme_fr).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/gui_post.h"
#include "platform/qt/back_buffer.h"
#include "platform/qt/document.h"
#include "platform/qt/message_box.h"
#include "resources/edition.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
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
  // The deadline only keeps a broken run from hanging: on a machine loaded many
  // times over, the run thread may take tens of seconds to get there.
  template <class F>
  bool attend(F condition, int secondes = 60) {
    for (int i = 0; i < secondes * 100 && !condition(); ++i) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
  }
  // Waits for what the main window's clock carries on, while that clock (the
  // test's own) goes on 100 ms a round: a Stop whose run thread has not ended
  // when it asked (a loaded machine) comes back at each 100 ms of it until it has.
  template <class F>
  bool attend_horloge_en_marche(F condition) {
    return attend([&] {
      if (condition()) return true;
      if (fenetre_principale) fenetre_principale->timers().advance(100);
      return false;
    });
  }
  // The run's figures on the status bar ("<time> [F<forcings>] Uc[<load>]") as the
  // next second of the main window's clock writes them. The bar drops a write that
  // cannot take the drawing lock within 50 ms (the run thread drawing the page,
  // long on a loaded machine): the second goes while the test holds that lock,
  // which the bar then shares, being on the same thread.
  std::string figures_du_run() {
    {
      std::unique_lock<std::recursive_timed_mutex> dessin(*projet().verrou_dessin, std::chrono::seconds(60));
      if (!dessin.owns_lock()) {
        ADD_FAILURE() << "the drawing never let go";
        return {};
      }
      fenetre_principale->timers().advance(1000);
    }
    QCoreApplication::processEvents();
    return lit_gadget(gadget_etat).texte;
  }
  page_ima* page() {
    return fenetre_principale ? dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data()) : nullptr;
  }
  // A mouse event sent to the shown page. The page drops a press that cannot see
  // what lies under it within 200 ms (the run thread drawing it, long on a loaded
  // machine): the event goes while the test holds the drawing pass, which the
  // page then shares, being on the same thread.
  void envoie_a_la_page(QMouseEvent& e) {
    platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::seconds(60));
    ASSERT_TRUE(passe) << "the page's drawing never let go";
    QCoreApplication::sendEvent(page()->surface(), &e);
  }
  // The page shown drawn once by the run thread, as the user sees it before
  // clicking: its first drawing closes what is open on it.
  bool attend_page_tracee(int numero) {
    return attend([this, numero] {
      if (!page()) return false;
      platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::milliseconds(500));
      return passe && page()->rendu().page_tracee == numero;
    });
  }

  std::unique_ptr<dor32_appli> appli;
  std::vector<QString> boites;
};
