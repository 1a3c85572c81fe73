#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>
#include <thread>

#include "editors/ladder/ligne_programme.h"
#include "platform/bytes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/tache_run.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/menus/commandes.h"
#include "shell/projet/entete_projet.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/tables_variables.h"
#include "fenetre_test.h"

namespace {

void operande_ligne(ligne_programme& l, int i, uint8_t masque, uint8_t type, int32_t valeur) {
  operande& o = l.operande_ligne(i);
  o.masque(masque);
  o.type(type);
  o.valeur(valeur);
  o.modificateur(0);
}

// The program starts on a project of the test folder, given on its command line:
// the main program copies the tenth-second clock into B10.
class RunFenetre : public FenetreTest {
 protected:
  std::vector<std::string> arguments() override {
    std::vector<uint8_t> bloc(taille_bloc_projet, 0);
    dictionnaire dico;
    remplit_nouveau_projet(bloc.data(), dico, 1);
    entete(bloc.data()).periode(10);
    entete(bloc.data()).horodatage(0);
    entete(bloc.data()).scenario(4);
    fiche_variable& b10 = *reinterpret_cast<fiche_variable*>(adresse_variable(bloc.data(), BIT, 10));
    b10.symbole("B10");
    ligne_programme& l = ligne_bloc(bloc.data(), 0, 0);
    l.code(LIGNE_EQUATION);
    operande_ligne(l, 0, 1, BIT, 0);
    for (int i : {1, 2}) operande_ligne(l, i, 1, K_CONST_BIN, 1);
    for (int i = 3; i < 9; ++i) operande_ligne(l, i, 1, K_CONST_BIN, 0);
    operande_ligne(l, 9, 1, BIT, 10);
    ligne_bloc(bloc.data(), 0, 1).code(LIGNE_FIN);
    const std::vector<uint8_t> image = image_sim(bloc.data(), dico);
    std::ofstream(dossier / "Essai.SIM", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return {(dossier / "Essai.SIM").string()};
  }
  void SetUp() override {
    FenetreTest::SetUp();
    attente_fin_ms = 0;
    donne_verrou_dessin();
  }
  void TearDown() override {
    if (etat_run == 1) fenetre_principale->EvCommand(CM_STOP);
    attente_fin_ms = 500;
    FenetreTest::TearDown();
  }
  // Open 250 ms after the start, Run 250 ms after the open.
  void demarre() {
    fenetre_principale->timers().advance(250);
    ASSERT_EQ(nom_projet, "ESSAI.SIM") << "the start-up project is open";
    EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
    fenetre_principale->timers().advance(250);
    ASSERT_TRUE(attend([] { return etat_run == 1; }));
  }
  // Waits on the machine's clock for what the run thread does (never a timing check).
  template <class F>
  bool attend(F condition) {
    for (int i = 0; i < 500 && !condition(); ++i) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
  }
};

TEST_F(RunFenetre, StartUpProjectOpensRunsAndStopRestoresEditStateAndSaves) {
  const auto avant = std::filesystem::last_write_time(dossier / "Essai.SIM");
  demarre();
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_RUN);
  bool vu_0 = false, vu_1 = false;
  EXPECT_TRUE(attend([&] {
    const int32_t b = fiche_projet(BIT, 10).courante() & 0xFF;
    (b ? vu_1 : vu_0) = true;
    return vu_0 && vu_1;
  })) << "B10 follows the tenth-second clock";

  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(etat_run, 0);
  EXPECT_FALSE(fil_run_existe());
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
  EXPECT_EQ(fiche_projet(ENTIER, 1).courante(), -1) << "the final pass saw the stop";
  EXPECT_GE(std::filesystem::last_write_time(dossier / "Essai.SIM"), avant);
  std::ifstream f(dossier / "Essai.SIM", std::ios::binary);
  const std::vector<uint8_t> image{std::istreambuf_iterator<char>(f), {}};
  std::vector<uint8_t> relu(taille_bloc_projet);
  dictionnaire dico;
  uint8_t verrou_lu = 0;
  ASSERT_TRUE(lit_image_sim(image, relu.data(), dico, &verrou_lu)) << "the saved project reads back";
  EXPECT_EQ(ligne_bloc(relu.data(), 0, 0).code(), LIGNE_EQUATION);
  EXPECT_EQ(entete(relu.data()).periode(), 10);
}

TEST_F(RunFenetre, StopIsRefusedWhileLockedAndLockTogglesTheMenuItem) {
  demarre();
  fenetre_principale->EvCommand(CM_VERROU);
  EXPECT_EQ(verrou_actif, 1);
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(etat_run, 1) << "Please UnLock Application";
  fenetre_principale->EvCommand(CM_VERROU);
  EXPECT_EQ(verrou_actif, 0);
  fenetre_principale->EvCommand(CM_RUN);
  EXPECT_EQ(etat_run, 1) << "a second Run does nothing";
  fenetre_principale->timers().arm(50000, 100);
  fenetre_principale->timers().advance(100);
  EXPECT_EQ(etat_run, 0);
}

TEST_F(RunFenetre, EscTwiceWithinTheDoubleKeyWindowStops) {
  demarre();
  platform::WindowTimers& t = fenetre_principale->timers();
  fenetre_principale->setFocus();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(fenetre_principale, &esc);
  t.advance(900);  // the double-key window is over
  QApplication::sendEvent(fenetre_principale, &esc);
  t.advance(200);
  EXPECT_EQ(etat_run, 1) << "two Esc 900 ms apart";
  QApplication::sendEvent(fenetre_principale, &esc);
  t.advance(100);
  EXPECT_EQ(etat_run, 0);
}

TEST_F(FenetreTest, CtrlF9WithoutProjectSaysWhyAndKeepsTheProgram) {
  fenetre_principale->timers().advance(250);  // the default project does not exist
  fenetre_principale->timers().arm(35000, 100);
  fenetre_principale->timers().advance(100);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, QString::fromUtf8("Indiquer l'application *.SIM en paramètre"));
  EXPECT_EQ(boites[0].titre, "Lancement application");
  EXPECT_NE(fenetre_principale, nullptr);
  EXPECT_TRUE(cadre->isVisible());
}

}  // namespace
