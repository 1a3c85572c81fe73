/*
 * Drives the main window headless through Run and Stop on a start-up project that the fixture
 * writes and passes on the command line, whose single equation line sets B10 from a bit with
 * constant operands. The timers are advanced by hand: the project opens 250 ms after the start,
 * Run follows 250 ms later, and timer 50000 carries a pending Stop. The run thread, the shared
 * exchange area of the instances, the file fault hooks and the message box hook are watched to
 * check the run state, the registry words, what is saved and which boxes appear. Several tests
 * call TearDown and SetUp again to start a fresh window on the same project.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <csignal>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>
#include <thread>

#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/qt/document.h"
#include "runtime/run/base_temps.h"
#include "tests/runtime/run/horloge_pas_a_pas.h"
#include "tests/runtime/run/horloge_retenue.h"
#include "runtime/run/file_commandes.h"
#include "enregistrements/commande.h"
#include "shell/variables/types_donnees.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tache_run.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/journal/message_journal.h"
#include "shared/zone_echange.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/instances/session_instance.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/main_fenetres.h"
#include "shell/listes/liste_var_dyn.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/menus/commandes.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/tables_variables.h"
#include "fenetre_test.h"
#include "noms_run_isoles.h"
#include "tests/runtime/run/variables_vues.h"
#include "tests/shell/journal/releve_journal.h"
#include "tests/shell/variable_gardee.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Fills operand i of a program line and clears its modifier, so a fresh line never keeps an old
// modifier.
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
  noms_run_isoles noms;
  // RunPartage sets this to 1 before calling SetUp, so the header written by arguments() already
  // carries the sharing mode.
  uint8_t partage = 0;
  std::vector<std::string> arguments() override {
    std::vector<uint8_t> bloc(taille_bloc_projet, 0);
    dictionnaire dico;
    remplit_nouveau_projet(bloc.data(), dico, 1);
    entete(bloc.data()).periode(10);
    entete(bloc.data()).horodatage(0);
    entete(bloc.data()).scenario(4);
    entete(bloc.data()).partage(partage);
    // Retained values: Stop makes B10's last value its initial value.
    entete(bloc.data()).initialisation(static_cast<int16_t>(entete(bloc.data()).initialisation() | entete_projet::bit_dat2prj));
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
    // attente_fin_ms is 0 while a test runs and goes back to 500 in TearDown.
    run().attente_fin_ms = 0;
    donne_verrou_dessin();
    variables.suit();
  }
  void TearDown() override {
    // A test that ends while running is stopped first, while the window still exists.
    if (projet().etat == etat_run::en_marche) fenetre_principale->EvCommand(CM_STOP);
    run().attente_fin_ms = 500;
    FenetreTest::TearDown();
    // The liaisons_run table and the clock are removed after the base TearDown, so a clock
    // installed by a test does not carry over to the next test.
    desinstalle_table("liaisons_run");
    installe_horloge(nullptr);
  }
  // Open 250 ms after the start, Run 250 ms after the open.
  void ouvre() {
    fenetre_principale->timers().advance(250);
    ASSERT_EQ(projet().nom, "ESSAI.SIM") << "the start-up project is open";
    EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
  }
  void demarre() {
    ouvre();
    fenetre_principale->timers().advance(250);
    // Run is started by the second 250 ms advance; the state is polled because en_marche is not
    // checked at once.
    ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  }
  // The operator types `valeur` into integer 25 (NIVEAU) while running.
  void ecrit_niveau(int32_t valeur) {
    fiche_projet(ENTIER, 25).symbole("NIVEAU");
    operande niveau{};
    niveau.masque(T_INT);
    niveau.type(ENTIER);
    niveau.valeur(25);
    // commande_poste answers 1 when the write is queued; the wait ends only once the variables
    // view sees the new value, so the run has taken it.
    ASSERT_EQ(commande_poste(CMD_ECRIT, &niveau, valeur), 1);
    ASSERT_TRUE(attend([this, valeur] { return variables.courante(ENTIER, 25) == valeur; }));
  }
  // Reads or writes a slot's 16-bit word in the exchange area shared by the instances.
  static int16_t mot(int slot) { return zone_echange::mot(zone_echange_partagee(), slot); }
  static void mot(int slot, int16_t v) { zone_echange::mot(zone_echange_partagee(), slot, v); }
  variables_vues variables;
  horloge_pas_a_pas pas_a_pas;
};

TEST_F(RunFenetre, StartUpProjectOpensRunsAndStopRestoresEditStateAndSaves) {
  const auto avant = std::filesystem::last_write_time(dossier / "Essai.SIM");
  demarre();
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_RUN);
  bool vu_0 = false, vu_1 = false;
  // B10's low byte must be seen as both 0 and 1, which proves the running equation keeps updating
  // it.
  EXPECT_TRUE(attend([&] {
    const int32_t b = variables.courante(BIT, 10) & 0xFF;
    (b ? vu_1 : vu_0) = true;
    return vu_0 && vu_1;
  })) << "B10 follows the tenth-second clock";

  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_FALSE(fil_run_existe());
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
  // Stop reads the saved file back: the equation line and the period 10 are kept, and because
  // bit_dat2prj is set, B10's initial value is its last value.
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
  const fiche_variable& b10 = *reinterpret_cast<const fiche_variable*>(adresse_variable(relu.data(), BIT, 10));
  EXPECT_EQ(b10.initiale(), fiche_projet(BIT, 10).courante()) << "the retained value was saved";
}

// While locked, Stop does nothing; after unlocking, a second Run is ignored, and timer 50000,
// armed and fired here, performs the Stop.
TEST_F(RunFenetre, StopIsRefusedWhileLockedAndLockTogglesTheMenuItem) {
  demarre();
  fenetre_principale->EvCommand(CM_VERROU);
  EXPECT_EQ(projet().verrou_actif, 1);
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(projet().etat.load(), etat_run::en_marche) << "Please UnLock Application";
  fenetre_principale->EvCommand(CM_VERROU);
  EXPECT_EQ(projet().verrou_actif, 0);
  fenetre_principale->EvCommand(CM_RUN);
  EXPECT_EQ(projet().etat.load(), etat_run::en_marche) << "a second Run does nothing";
  fenetre_principale->timers().arm(50000, 100);
  fenetre_principale->timers().advance(100);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
}

TEST_F(RunFenetre, EscTwiceWithinTheDoubleKeyWindowStops) {
  demarre();
  platform::WindowTimers& t = fenetre_principale->timers();
  fenetre_principale->setFocus();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(fenetre_principale, &esc);
  // The first two Esc presses are 900 ms apart and do not stop; the third comes 200 ms after the
  // second (at 1100 against 900), inside the window, and stops.
  t.advance(900);  // the double-key window is over
  QApplication::sendEvent(fenetre_principale, &esc);
  t.advance(200);
  EXPECT_EQ(projet().etat.load(), etat_run::en_marche) << "two Esc 900 ms apart";
  QApplication::sendEvent(fenetre_principale, &esc);
  t.advance(100);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
}

TEST_F(RunFenetre, RunningBitAndRoleLiveInTheRegistryForTheLifeOfTheLoop) {
  demarre();
  const int slot = slot_instance();
  ASSERT_GE(slot, 0);
  // While running, the slot's word is exactly en_run; Stop clears it to 0.
  EXPECT_EQ(mot(slot), zone_echange::en_run);
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(mot(slot), 0);
}

TEST_F(RunFenetre, EverySecondTheStatusBarShowsTimeForcingsLoadAndCycleFigures) {
  // The run time shown is that of the cycles the test lets run, however slow the machine.
  installe_horloge(&pas_a_pas);
  demarre();
  pas_a_pas.autorise(3);
  ASSERT_TRUE(attend([this] { return pas_a_pas.cycles() == 3; }));
  fenetre_principale->timers().advance(1000);
  QCoreApplication::processEvents();
  const std::string t0 = lit_gadget(0).texte, t2 = lit_gadget(2).texte;
  // The regular expressions fix the layout of gadgets 0 and 2 and leave the measured figures free.
  EXPECT_TRUE(QString::fromStdString(t0).contains(QRegularExpression("^00:00:00 \\[F0\\] Uc\\[[0-9]+\\.[0-9]%\\]$")))
      << t0;
  EXPECT_TRUE(QString::fromStdString(t2).contains(QRegularExpression("^P[01]\\[[0-9]+<[0-9]+ms\\] C0\\[-1<0ms\\]S0$")))
      << t2;
}

TEST_F(RunFenetre, RunShowsTheRunViewsAndStopTheViewOfBefore) {
  ouvre();
  std::vector<int> vues;
  // Every view the project asks to show is recorded; vue_courante 405 is a variables view, so Stop
  // cannot go back to it.
  liaisons_projet().affiche_vue = [&](int v) { vues.push_back(v); };
  fenetre_principale->vue_courante = 405;  // a variables view
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  // Run shows 701, 601, the 16 pages 501 to 516, and then 301, in that order.
  std::vector<int> attendu{701, 601};
  for (int p = 0; p < 16; ++p) attendu.push_back(501 + p);
  attendu.push_back(301);
  EXPECT_EQ(vues, attendu);
  vues.clear();
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(vues, (std::vector<int>{301})) << "a variables view gives the first synoptic page";
  liaisons_projet().affiche_vue = nullptr;
}

TEST_F(RunFenetre, AStopThatCannotSaveKeepsItsStateAndIsGivenAgain) {
  demarre();
  // Only "rename" fails, so Stop ends the thread but cannot save: the state stays tache_finie and
  // MENU_RUN stays; the same Stop given without the fault finishes and the project stays open.
  platform::set_file_fault_hook([](const char* operation) { return std::string(operation) != "rename"; });
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(projet().etat.load(), etat_run::tache_finie) << "the thread has ended, the project is not closed";
  EXPECT_FALSE(fil_run_existe());
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_RUN);
  platform::set_file_fault_hook(nullptr);
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
  EXPECT_EQ(projet().nom, "ESSAI.SIM");
}

class RunPartage : public RunFenetre {
 protected:
  void SetUp() override {
    partage = 1;  // master
    RunFenetre::SetUp();
  }
};

TEST_F(RunPartage, OnlyOneMasterAndTheRoleIsReservedWithTheCheck) {
  ouvre();
  const int slot = slot_instance();
  // The next slot, wrapping to 0 after the last, is marked as a running master, so this master's
  // Run is refused and its own word stays 0.
  const int autre = (slot + 1) % zone_echange::nombre_slots;
  mot(autre, zone_echange::role_maitre | zone_echange::en_run);
  fenetre_principale->timers().advance(250);
  EXPECT_EQ(projet().etat.load(), etat_run::edition) << "One Unic Master must be started first";
  EXPECT_EQ(mot(slot), 0);
  mot(autre, 0);
  fenetre_principale->EvCommand(CM_RUN);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  EXPECT_EQ(mot(slot), zone_echange::role_maitre | zone_echange::en_run);
  // A master's live BIT table is the one at offset tables + BIT * taille_table_variables in the
  // shared area; Stop points it back at the project block.
  EXPECT_EQ(projet().tables_variables[BIT], reinterpret_cast<fiche_variable*>(zone_echange_partagee() + zone_echange::tables +
                                                                     BIT * taille_table_variables))
      << "a master's live tables are the shared ones";
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(projet().tables_variables[BIT]), adresse_variable(projet().bloc, BIT, 0))
      << "back to the project block";
}

TEST_F(RunFenetre, ExternalStopWaitsForTheModalDialogThenStopsAndCloses) {
  demarre();
  const int slot = slot_instance();
  // A non-null dialogue_courant stands for an open modal dialog, which keeps the external Stop
  // waiting.
  dialogue_courant = new QWidget;
  mot(slot, static_cast<int16_t>(mot(slot) | zone_echange::arret_externe));
  // The external stop bit first unlocks the project and arms timer 50000 at 50 ms; the Stop still
  // waits until the dialog is gone.
  ASSERT_TRUE(attend([] { return projet().verrou_actif == 0 && fenetre_principale->timers().period(50000) == 50; }));
  platform::WindowTimers& t = fenetre_principale->timers();
  t.advance(300);
  EXPECT_EQ(projet().etat.load(), etat_run::en_marche) << "kept while the dialog is open";
  EXPECT_TRUE(mot(slot) & zone_echange::arret_externe) << "the bit stays until Stop has run";
  // With the dialog deleted, the next tick of timer 50000 stops and clears the bit, and 250 ms
  // later the frame is hidden or gone.
  delete dialogue_courant.data();
  t.advance(100);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_EQ(mot(slot) & zone_echange::arret_externe, 0);
  t.advance(250);
  EXPECT_FALSE(cadre && cadre->isVisible()) << "the instance closes once stopped";
}

TEST_F(FenetreTest, CtrlF9WithoutProjectSaysWhyAndKeepsTheProgram) {
  // With no project, timer 35000 shows a box instead of starting anything, and the program stays
  // open.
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

namespace {

// A project folder that takes no new file (a shared lesson folder): Run says so
// in a box, then ends as for any failed save.
TEST_F(RunFenetre, RunInAFolderThatCannotBeWrittenSaysSoAndStaysStopped) {
  ouvre();
  // Only "create" fails, so the save that Run makes first fails; the hook is removed right after
  // Run tries, so the rest of the test and TearDown can write files.
  platform::set_file_fault_hook([](const char* operation) { return std::string(operation) != "create"; });
  boites.clear();
  fenetre_principale->timers().advance(250);
  platform::set_file_fault_hook(nullptr);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_FALSE(fil_run_existe());
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
  EXPECT_EQ(projet().nom, "ESSAI.SIM");
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Save");
  EXPECT_TRUE(boites[0].texte.startsWith("The project cannot be saved as\n" +
                                         QString::fromStdString((dossier / "Essai.SIM").string())))
      << boites[0].texte.toStdString();
}

}  // namespace

namespace {

// SIGTERM (a shutdown) while running, SIGHUP (a logout) with a modal dialog open:
// the run stops, the project is saved as Stop and Close save it, the registry is
// left, and the program ends.
TEST_F(RunFenetre, TheEndOfTheSessionStopsSavesAndCloses) {
  // Each round ends with the window closed, so SIGHUP's round needs TearDown and SetUp to start a
  // new program on a freshly written project.
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    if (signal == SIGHUP) {
      // The window of the first round is gone: a new program on the same project.
      TearDown();
      SetUp();
    }
    demarre();
    // A value the operator set while running: Stop makes it the initial value.
    ecrit_niveau(1234 + signal);
    if (signal == SIGTERM) {
      std::raise(signal);
    } else {
      QDialog modal(fenetre_principale);
      // The single shot fires inside the modal's event loop, so SIGHUP arrives while a modal
      // dialog is open.
      QTimer::singleShot(0, [signal] { std::raise(signal); });
      modal.exec();
    }
    ASSERT_TRUE(attend([] { return projet().nom.empty(); }));
    EXPECT_FALSE(fil_run_existe());
    EXPECT_EQ(projet().etat.load(), etat_run::edition);
    EXPECT_EQ(slot_instance(), -1) << "the registry was left";
    EXPECT_EQ(fenetre_principale, nullptr) << "the window closed";
    std::ifstream f(dossier / "Essai.SIM", std::ios::binary);
    const std::vector<uint8_t> image{std::istreambuf_iterator<char>(f), {}};
    std::vector<uint8_t> relu(taille_bloc_projet);
    dictionnaire dico;
    uint8_t verrou_lu = 0;
    ASSERT_TRUE(lit_image_sim(image, relu.data(), dico, &verrou_lu));
    const fiche_variable& n = *reinterpret_cast<const fiche_variable*>(adresse_variable(relu.data(), ENTIER, 25));
    EXPECT_EQ(n.symbole(), "NIVEAU");
    EXPECT_EQ(n.initiale(), 1234 + signal) << "saved as Stop saves";
    std::ifstream j(dossier / "TANDORIL.LOG");
    const std::string journal{std::istreambuf_iterator<char>(j), {}};
    EXPECT_NE(journal.find("Session end"), std::string::npos);
    EXPECT_NE(journal.find("Closing Project"), std::string::npos);
  }
}

}  // namespace

namespace {

// The list of forced variables opened while running closes at Stop; opened again
// while editing, a typed value and an unforcing act at once (no cycle reads the
// ring then), so the project keeps what the list shows.
TEST_F(RunFenetre, StopClosesTheVariableListsAndAListActsAtOnceWhileEditing) {
  demarre();
  operande b10{};
  b10.masque(code_type_donnees(BIT));
  b10.type(BIT);
  b10.valeur(10);
  // CMD_FORCE is queued for B10, and the test waits until the view sees the forcing before opening
  // the forced list.
  ASSERT_EQ(commande_poste(CMD_FORCE, &b10, 0), 1);
  ASSERT_TRUE(attend([this] { return variables.forcage(BIT, 10) != 0; }));
  fenetre_principale->EvCommand(CM_LISTE_FORCAGE);
  QPointer<QWidget> liste = fenetre_principale->listes[0];
  ASSERT_TRUE(liste && liste->isVisible());
  fenetre_principale->EvCommand(CM_STOP);
  ASSERT_EQ(projet().etat.load(), etat_run::edition);
  // Deferred deletions are delivered so that a list deleted later at Stop is gone before the
  // check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(liste.isNull() || !liste->isVisible()) << "closed at Stop";
  EXPECT_NE(fenetre_principale->listes_ouvertes[0], 1);

  // Reopened while editing, the list shows the one forced variable; the value is flipped from the
  // current one so the check cannot pass by chance.
  var_dyn* l = liste_dyn_ouvre(*fenetre_principale, LISTE_FORCEES);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->boite()->count(), 1) << "B10 is forced";
  l->boite()->setCurrentRow(0);
  l->rafraichit_var_dyn();
  const int32_t avant = fiche_acces(BIT, 10)->courante() & 0xFF;
  l->edit_valeur()->setText(avant ? "0" : "1");
  l->valide();
  EXPECT_EQ(fiche_acces(BIT, 10)->courante() & 0xFF, avant ? 0 : 1) << "written at once";
  ASSERT_TRUE(l->case_f()->isChecked());
  l->case_f()->click();
  EXPECT_EQ(fiche_acces(BIT, 10)->forcage(), 0) << "unforced at once";
  EXPECT_EQ(l->boite()->count(), 0);
  // Both changes went to the project directly, so the command ring's post and read indexes are
  // equal.
  EXPECT_EQ(run().file_commandes.index_poste.load(), run().file_commandes.index_lu.load()) << "nothing left in the ring";
}

// With the program's own view windows.
class RunFenetreVues : public RunFenetre {
 protected:
  void SetUp() override {
    // The program's own view windows are registered before the window starts and removed after it
    // is gone.
    enregistre_fenetres();
    RunFenetre::SetUp();
  }
  void TearDown() override {
    RunFenetre::TearDown();
    efface_enregistrements_vues();
  }
};

// Run shows again the synoptic page last shown; Stop the program that was open
// when Run was given, though closing its editor showed another view meanwhile.
TEST_F(RunFenetreVues, RunShowsTheLastSynopticPageAndStopTheProgramOpenBefore) {
  ouvre();
  // Page 3 is shown, then program 0, so Run must go back to page 3 and Stop must go back to
  // program 0.
  fenetre_principale->affiche_vue(vue_page_synoptique(3));
  fenetre_principale->affiche_vue(vue_programme(0));
  ASSERT_EQ(fenetre_principale->vue_courante, vue_programme(0));
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  EXPECT_EQ(fenetre_principale->vue_avant_run, vue_programme(0));
  EXPECT_EQ(fenetre_principale->vue_courante, vue_page_synoptique(3)) << "the page last shown, not page 0";
  EXPECT_EQ(derniere_page_ima.load(), 3);
  // Once running, that page is the most recent view of the history.
  const auto& h = fenetre_principale->historique_vues;
  EXPECT_TRUE(attend([&] { return h.entrees[HISTO_SYNOPTIQUE].age == 1; }));
  EXPECT_EQ(h.entrees[HISTO_SYNOPTIQUE].vue, vue_page_synoptique(3));
  fenetre_principale->EvCommand(CM_STOP);
  ASSERT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_EQ(fenetre_principale->vue_courante, vue_programme(0));
  QWidget* programme = fenetre_principale->vues[vue_liste];
  EXPECT_TRUE(programme && programme->isVisible());
  // derniere_page_ima outlives the test, so it is reset.
  derniere_page_ima = 0;  // the next test of this program starts from page 0
}

}  // namespace

namespace {

// Locked, the frame has no system menu, minimise or maximise box; unlocked, it
// has them back.
TEST_F(RunFenetre, LockTakesTheFrameBoxesAwayAndUnlockGivesThemBack) {
  demarre();
  ASSERT_NE(cadre, nullptr);
  fenetre_principale->EvCommand(CM_VERROU);
  ASSERT_EQ(projet().verrou_actif, 1);
  const Qt::WindowFlags f = cadre->windowFlags();
  EXPECT_TRUE(f & Qt::CustomizeWindowHint);
  EXPECT_FALSE(f & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(cadre->isVisible());
  fenetre_principale->EvCommand(CM_VERROU);
  ASSERT_EQ(projet().verrou_actif, 0);
  EXPECT_FALSE(cadre->windowFlags() & Qt::CustomizeWindowHint) << "the window manager's decorations again";
  EXPECT_TRUE(cadre->isVisible());
}

// Shift held at Run: the views are laid out, the navigator is not built; Stop
// builds it again.
TEST_F(RunFenetre, ShiftHeldAtRunLeavesTheNavigatorOut) {
  ouvre();
  // Shift is held only while the Run timer fires and released right after, so later key checks see
  // no modifier.
  platform::set_modifiers(false, true, false);
  fenetre_principale->timers().advance(250);
  platform::set_modifiers(false, false, false);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  EXPECT_FALSE(fenetre_principale->navigateur_construit);
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_RUN);
  fenetre_principale->EvCommand(CM_STOP);
  ASSERT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_TRUE(fenetre_principale->navigateur_construit);
}

}  // namespace

namespace {

// A run thread that does not end within the period + 1000 ms: Stop journals the
// error and leaves state 2 without freezing the window; timer 50000 comes back
// and Stop ends once the thread has.
TEST_F(RunFenetre, AStopWhoseThreadDoesNotEndInTimeGoesOnOnceItHas) {
  demarre();
  // Both threads write to the journal.
  releve_journal journal;
  // The journal record is installed before the clock is held, because both the window and the held
  // run thread write to it.
  journal.installe();
  horloge_retenue horloge(temps_ms() + run().origine_temps.load());
  installe_horloge(&horloge);
  horloge.retenue = true;
  // Stop is given only once the run thread is waiting on the held clock, so it cannot end within
  // the period plus 1000 ms.
  ASSERT_TRUE(attend([&] { return horloge.tient.load(); })) << "the thread waits on the held clock";
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(projet().etat.load(), etat_run::tache_finie);
  EXPECT_TRUE(fil_run_existe()) << "the thread still ends";
  EXPECT_TRUE(journal.contient("Runtime Stop Error"));
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_RUN);
  // Timer 50000 is armed again at 100 ms, and it finishes Stop only after the thread has ended.
  EXPECT_EQ(fenetre_principale->timers().period(50000), 100);
  fenetre_principale->timers().advance(300);
  EXPECT_EQ(projet().etat.load(), etat_run::tache_finie) << "not while the thread runs";
  fenetre_principale->EvCommand(CM_RUN);
  EXPECT_EQ(projet().etat.load(), etat_run::tache_finie) << "no Run meanwhile";
  horloge.retenue = false;
  ASSERT_TRUE(attend([] { return !fil_run_existe(); }));
  fenetre_principale->timers().advance(100);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(projet().tables_variables[BIT]), adresse_variable(projet().bloc, BIT, 0));
  installe_horloge(nullptr);
  installe_temoin_journal(nullptr);
}

// The value of integer `n` of the project file saved at `chemin`, -1 when the file is not a project.
int32_t entier_sauve(const std::filesystem::path& chemin, int n, std::string* symbole = nullptr) {
  std::ifstream f(chemin, std::ios::binary);
  const std::vector<uint8_t> image{std::istreambuf_iterator<char>(f), {}};
  std::vector<uint8_t> relu(taille_bloc_projet);
  dictionnaire dico;
  uint8_t verrou_lu = 0;
  // A file that does not decode as a project gives -1.
  if (!lit_image_sim(image, relu.data(), dico, &verrou_lu)) return -1;
  const fiche_variable& v = *reinterpret_cast<const fiche_variable*>(adresse_variable(relu.data(), ENTIER, n));
  if (symbole) *symbole = v.symbole();
  return v.initiale();
}

// A shutdown while the project cannot be saved where it lives (a read-only file,
// a folder that cannot be written): no box waits for a click, the project goes to
// the user's data folder, one file with its last state, the journal says where,
// and the program still stops, closes and leaves the registry.
TEST_F(RunFenetre, TheEndOfTheSessionRescuesAProjectThatCannotBeSaved) {
  variable_gardee donnees{"XDG_DATA_HOME"};
  const struct {
    const char* cas;
    std::function<void(const std::filesystem::path&)> empeche;
  } cas[] = {
      {"a read-only file",
       [](const std::filesystem::path& d) {
         std::filesystem::permissions(d / "Essai.SIM", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
       }},
      {"a folder that cannot be written",
       [](const std::filesystem::path& d) {
         // Every file operation on a path inside the project folder fails; paths elsewhere, like
         // the rescue folder, still work.
         platform::set_file_path_fault_hook([d](const char*, const std::string& chemin) {
           return std::filesystem::path(chemin).parent_path() != d;
         });
       }},
  };
  // Rounds after the first start from a new window and a newly written project.
  bool premier = true;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    if (!premier) {
      TearDown();
      SetUp();
    }
    premier = false;
    ::setenv("XDG_DATA_HOME", (dossier / "donnees").c_str(), 1);
    demarre();
    ecrit_niveau(4321);
    const auto avant = platform::read_file((dossier / "Essai.SIM").string());
    c.empeche(dossier);
    std::raise(SIGTERM);
    const bool fermee = attend([] { return projet().nom.empty(); });
    // The hook is removed before the first ASSERT, so a failure cannot leave it installed for
    // TearDown.
    platform::set_file_path_fault_hook(nullptr);
    ASSERT_TRUE(fermee) << "the project closed";
    EXPECT_EQ(projet().etat.load(), etat_run::edition);
    EXPECT_EQ(slot_instance(), -1) << "the registry was left";
    EXPECT_EQ(fenetre_principale, nullptr) << "the window closed";
    // Any box at all fails the test, since nobody is there to click it during a shutdown.
    for (const auto& b : boites) ADD_FAILURE() << "a box waits: " << b.titre.toStdString() << " " << b.texte.toStdString();
    EXPECT_EQ(platform::read_file((dossier / "Essai.SIM").string()), avant) << "the project's file is left alone";
    std::vector<std::filesystem::path> secours;
    const auto rescue = dossier / "donnees" / "tandoril" / "rescue";
    if (std::filesystem::is_directory(rescue))
      for (const auto& e : std::filesystem::directory_iterator(rescue)) secours.push_back(e.path());
    ASSERT_EQ(secours.size(), 1u) << "one rescued project";
    const std::string nom = secours[0].filename().string();
    EXPECT_TRUE(nom.starts_with("Essai_") && nom.ends_with(".SIM")) << nom;
    std::string symbole;
    EXPECT_EQ(entier_sauve(secours[0], 25, &symbole), 4321) << "saved as Stop saves";
    EXPECT_EQ(symbole, "NIVEAU");
    std::ifstream j(dossier / "TANDORIL.LOG");
    const std::string journal{std::istreambuf_iterator<char>(j), {}};
    // The journal names both the project's path and the rescue path on one line.
    EXPECT_NE(journal.find("Project saved elsewhere \t" + (dossier / "Essai.SIM").string() + " -> " + secours[0].string()),
              std::string::npos)
        << journal;
    EXPECT_NE(journal.find("Closing Project"), std::string::npos) << journal;
  }
}

// A session end that comes while Run is starting the thread is served once the
// run is under way: the run stops, the project is saved and closed, the window goes.
TEST_F(RunFenetre, TheEndOfTheSessionWhileRunStartsStillStopsAndCloses) {
  ouvre();
  fenetre_principale->EvCommand(CM_RUN);
  // The end of the session comes right after Run is accepted, while the run is still starting.
  ASSERT_NE(projet().etat.load(), etat_run::edition) << "Run was accepted";
  fenetre_principale->fin_de_session();
  ASSERT_TRUE(attend([] { return projet().nom.empty(); }));
  EXPECT_FALSE(fil_run_existe());
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_EQ(slot_instance(), -1) << "the registry was left";
  EXPECT_EQ(fenetre_principale, nullptr) << "the window closed";
  std::ifstream j(dossier / "TANDORIL.LOG");
  const std::string journal{std::istreambuf_iterator<char>(j), {}};
  EXPECT_NE(journal.find("Closing Project"), std::string::npos);
}

}  // namespace

namespace {

// A file the run cannot write (its day file on a full disk, NAME.DAT) is told in
// a box once a run, whichever thread finds it; the run goes on.
TEST_F(RunFenetre, AFileTheRunCannotWriteIsShownInABoxOnceARun) {
  demarre();
  // Both refusals come from a thread other than the window's, and only the first one gets a box in
  // this run.
  std::thread([] {
    liaisons_run().ecriture_refusee("/plein/Essai_2026-12-14.HVS", "No space left on device");
    liaisons_run().ecriture_refusee("/plein/Essai.DAT", "No space left on device");
  }).join();
  ASSERT_TRUE(attend([this] { return !boites.empty(); }));
  // Pending events are delivered so that a second box, if the code showed one, would be counted.
  QCoreApplication::processEvents();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Run");
  EXPECT_TRUE(boites[0].texte.contains("/plein/Essai_2026-12-14.HVS") && boites[0].texte.contains("No space left on device"))
      << boites[0].texte.toStdString();
  EXPECT_EQ(projet().etat.load(), etat_run::en_marche) << "the run goes on";
  fenetre_principale->EvCommand(CM_STOP);
  ASSERT_EQ(projet().etat.load(), etat_run::edition);
  fenetre_principale->EvCommand(CM_RUN);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  // After Stop and Run, the same file refused again shows a second box.
  liaisons_run().ecriture_refusee("/plein/Essai.DAT", "No space left on device");
  EXPECT_TRUE(attend([this] { return boites.size() == 2; })) << "a new run tells it again";
}

}  // namespace

namespace {

// Locked, nothing opens: not the forced-variables list of the Force menu, not
// the monitored list or a program's list (the VisuDyn of the pages), nor the
// dialogs of the run menus. Unlocked, the list opens again.
TEST_F(RunFenetre, NothingOpensWhileLocked) {
  demarre();
  fenetre_principale->EvCommand(CM_VERROU);
  ASSERT_EQ(projet().verrou_actif, 1);
  QString document;
  // A document opener that records its path shows whether the PDF command tried to open anything.
  platform::set_document_opener([&](const QString& p) {
    document = p;
    return true;
  });
  auto visibles = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
    return n;
  };
  // The count of visible top-level windows is taken before the commands; each command must leave
  // it unchanged.
  const int avant = visibles();
  // A modal dialog that opened anyway is closed, so that the test fails instead of hanging.
  QTimer::singleShot(200, [] {
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
  });
  for (int commande : {CM_LISTE_FORCAGE, CM_PRIORITE, CM_A_PROPOS, CM_SOMMAIRE_PDF, CM_CHOIX_ECRAN}) {
    fenetre_principale->EvCommand(commande);
    QCoreApplication::processEvents();
    EXPECT_EQ(visibles(), avant) << commande;
  }
  // Opening the forced list, the monitored list or list 0 while locked gives no window.
  for (int32_t liste : {int32_t{LISTE_FORCEES}, int32_t{LISTE_SURVEILLEES}, int32_t{0}}) EXPECT_EQ(liste_dyn_ouvre(*fenetre_principale, liste), nullptr) << liste;
  QCoreApplication::processEvents();
  EXPECT_EQ(visibles(), avant);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(fenetre_principale->listes[i].isNull()) << i;
    EXPECT_NE(fenetre_principale->listes_ouvertes[i], 1) << i;
  }
  EXPECT_TRUE(boites.empty());
  EXPECT_TRUE(document.isEmpty());
  platform::set_document_opener({});

  fenetre_principale->EvCommand(CM_VERROU);
  ASSERT_EQ(projet().verrou_actif, 0);
  // After unlocking, the same command opens the forced-variables list.
  fenetre_principale->EvCommand(CM_LISTE_FORCAGE);
  QPointer<QWidget> liste = fenetre_principale->listes[0];
  EXPECT_TRUE(liste && liste->isVisible());
}

}  // namespace
