/*
 * Exercises opening, save-as and closing of a project inside a session, with the real instance
 * registry, shared exchange block and registry mutex. Recording timers, menu, pump and view hooks
 * capture what the session asks for. SetUp points XDG_RUNTIME_DIR at an owner-only folder for lock
 * files and gives kernel objects a prefix containing the process id. TearDown leaves the registry
 * if a slot is still held. The tests cover the order of script and opening, retained values,
 * screen-size journal lines, slot moves, stale temporary files and the demo's language.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>
#include <tuple>

#include "platform/named_mutex.h"
#include "platform/shared_block.h"
#include "platform/timers.h"
#include "shared/noms_blocs.h"
#include "shared/zone_echange.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/instances/session_instance.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/objet_graphique.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_session.h"
#include "shell/projet/ouverture_projet.h"
#include "shell/projet/sauvegarde_instance.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/variables_systeme.h"
#include "tests/shell/projet_test.h"
#include "tests/shell/variable_gardee.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace ze = zone_echange;
using namespace std::chrono_literals;

namespace {

// Timers record armed ids instead of firing, so tests can see which timers are running after open
// and close.
struct minuterie_notee : platform::TimerSet {
  std::set<int> armes;
  void arm(int id, int) override { armes.insert(id); }
  void kill(int id) override { armes.erase(id); }
};

}  // namespace

class OuvertureProjet : public ProjetTest {
 protected:
  variable_gardee xdg{"XDG_RUNTIME_DIR"}, prefixe{"DOR32_KERNEL_PREFIX"};
  minuterie_notee timers;
  std::vector<int> menus;
  int navigateurs = 0, pompes = 0;

  void SetUp() override {
    ProjetTest::SetUp();
    std::filesystem::create_directories(dossier / "verrous");
    // The runtime folder is made owner-only, the permission such a folder must have.
    std::filesystem::permissions(dossier / "verrous", std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (dossier / "verrous").c_str(), 1);
    ::setenv("DOR32_KERNEL_PREFIX", ("ouv" + std::to_string(::getpid()) + "_").c_str(), 1);
    minuterie_principale = &timers;
    programme().version = "V12.07A4";
    liaisons_session_t& s = liaisons_session();
    // Session hooks are cleared before this fixture sets its own and cleared again in TearDown.
    desinstalle_table("liaisons_session");
    s.pompe = [this] { ++pompes; };
    s.installe_menu = [this](int m) { menus.push_back(m); };
    s.construit_navigateur = [this] { ++navigateurs; };
    // The window reports 800 by 600, the same as the creation size, so no size journal line
    // appears unless a test changes it.
    liaisons_projet().taille_fenetre = [](int& l, int& h) { l = 800, h = 600; };
    entete(projet().bloc).largeur_creation(800);
    entete(projet().bloc).hauteur_creation(600);
  }
  void TearDown() override {
    if (slot_instance() >= 0) quitte_registre();
    desinstalle_table("liaisons_session");
    minuterie_principale = nullptr;
    ProjetTest::TearDown();
  }
  void ecrit_projet(const std::string& nom) {
    // Writes the current block and dictionary as a project file in the test folder.
    std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico);
    ASSERT_EQ(platform::write_file_atomic(chemin(nom), image.data(), image.size()), platform::WriteResult::done);
  }
  void ecrit(const std::string& nom, const std::string& texte) { std::ofstream(chemin(nom)) << texte; }
};

TEST_F(OuvertureProjet, ACancelledDialogEndsOpen) {
  projet().nom.clear();
  projet().fichier.clear();
  // An empty choice cancels: no registry mutex, slot or mutex journal line is created.
  liaisons_session().dialogue_ouverture = [](const std::string&) { return choix_fichier{}; };
  EXPECT_EQ(ouvre_projet(), resultat_ouverture::annule);
  EXPECT_EQ(mutex_registre(), nullptr) << "nothing after the dialog ran";
  EXPECT_EQ(slot_instance(), -1);
  EXPECT_EQ(journal().find("Mutex"), std::string::npos);
}

TEST_F(OuvertureProjet, TheChosenFileIsReadRunItsScriptFirstAndTakesASlot) {
  ecrit_projet("Essai.SIM");
  // The .BAT named like the project sleeps briefly, so the pump count shows the window kept being
  // served while it ran.
  ecrit("Essai.BAT", "echo ran > script_ran.txt\nsleep 0.1\n");
  projet().nom.clear();
  projet().fichier.clear();
  liaisons_session().dialogue_ouverture = [this](const std::string&) {
    return choix_fichier{true, chemin("Essai.SIM"), 0};
  };
  ASSERT_EQ(ouvre_projet(), resultat_ouverture::ouvert);
  // The project name is stored in upper case and the file name as chosen.
  EXPECT_EQ(projet().nom, "ESSAI.SIM");
  EXPECT_EQ(projet().fichier, "Essai.SIM");
  EXPECT_TRUE(existe("script_ran.txt")) << "run in the project folder";
  EXPECT_GT(pompes, 0) << "the window kept painting while the script ran";
  EXPECT_EQ(slot_instance(), 0);
  // Opening arms timer 30005, installs the running menu and builds the navigator once.
  EXPECT_TRUE(timers.armes.count(30005));
  EXPECT_EQ(menus, std::vector<int>{MENU_ARRET});
  EXPECT_EQ(navigateurs, 1);
  std::string j = journal();
  size_t script = j.find("WinExec \t" + chemin("Essai.BAT"));
  size_t ouverture = j.find(">>> DOR32 V12.07A4 : Opening Project n°0(1)");
  ASSERT_NE(script, std::string::npos);
  ASSERT_NE(ouverture, std::string::npos);
  // The script line must come before the opening line in the journal.
  EXPECT_LT(script, ouverture);
}

// Its mutexes go again, and with them their lock files, which no other instance uses.
TEST_F(OuvertureProjet, AProjectThatCannotBeReadIsNotOpen) {
  // Nothing was written for the project, so reading fails and everything taken for the open is
  // given back.
  EXPECT_EQ(ouvre_projet(), resultat_ouverture::non_lu);
  EXPECT_EQ(projet().nom, "");
  EXPECT_EQ(entete(projet().bloc).texte_version(), "");
  EXPECT_EQ(slot_instance(), -1);
  EXPECT_EQ(mutex_registre(), nullptr);
  // The per-user lock folder under the runtime folder must hold no file once opening fails.
  const auto verrous = dossier / "verrous" / ("dor32-" + std::to_string(::getuid()));
  if (std::filesystem::is_directory(verrous))
    for (const auto& e : std::filesystem::directory_iterator(verrous)) ADD_FAILURE() << e.path();
}

TEST_F(OuvertureProjet, RetainedValuesComeBackWhenTheProjectAsksForThem) {
  variable_bloc(projet().bloc, ENTIER, 22).symbole("COMPTE");
  // With bit_dat2prj set, the current value 77 stored in t.DAT comes back as the initial value of
  // integer 22.
  entete(projet().bloc).initialisation(static_cast<int16_t>(3 | entete_projet::bit_dat2prj));
  ecrit_projet("t.sim");
  variable_bloc(projet().bloc, ENTIER, 22).courante(77);
  ecrit_projet("t.DAT");
  variable_bloc(projet().bloc, ENTIER, 22).courante(0);
  ASSERT_EQ(ouvre_projet(), resultat_ouverture::ouvert);
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 22).initiale(), 77);
  std::string j = journal();
  EXPECT_NE(j.find(chemin("t.DAT") + " 0"), std::string::npos);
  EXPECT_NE(j.find("ReadTmpFile at offset="), std::string::npos);
}

TEST_F(OuvertureProjet, AnotherScreenSizeIsJournalledOutsideTraining) {
  struct cas { int largeur, mode; bool ligne; };
  // A 640 by 480 project journals the size in mode 7, an 800 by 600 one does not, and mode 8
  // journals nothing.
  for (cas c : {cas{640, 7, true}, cas{800, 7, false}, cas{640, 8, false}}) {
    entete(projet().bloc).largeur_creation(static_cast<int16_t>(c.largeur));
    entete(projet().bloc).hauteur_creation(480);
    entete(projet().bloc).mode_marche(static_cast<uint8_t>(c.mode));
    if (c.largeur == 800) entete(projet().bloc).hauteur_creation(600);
    ecrit_projet("t.sim");
    efface_journal();
    ASSERT_EQ(ouvre_projet(), resultat_ouverture::ouvert);
    bool trouve = journal().find("Creation Screen size (640,480)  is différent than actual (800,600)") !=
                  std::string::npos;
    EXPECT_EQ(trouve, c.ligne) << c.largeur << " " << c.mode;
    // Leaving the registry and restoring the names lets the next case open t.sim again.
    quitte_registre();
    projet().nom = "T.SIM";
    projet().fichier = "t.sim";
  }
}

TEST_F(OuvertureProjet, SaveAsRefusesTheProjectOfAnotherInstanceAndMovesItsSlot) {
  ecrit_projet("t.sim");
  ASSERT_EQ(ouvre_projet(), resultat_ouverture::ouvert);
  {
    // Under the registry mutex, slot 1 is made to hold AUTRE.SIM in the same folder, as another
    // instance would.
    platform::NamedMutexLock v(mutex_registre(), 1000ms);
    ze::fichier(zone_echange_partagee(), 1, "AUTRE.SIM");
    ze::dossier(zone_echange_partagee(), 1, projet().dossier);
  }
  std::string cible;
  liaisons_projet().dialogue_sauvegarde = [&](const std::string&, const std::string&) {
    return choix_fichier{true, chemin(cible), 0};
  };
  // The name differs from slot 1's only in case, and save-as refuses it without writing the file.
  cible = "autre.sim";
  EXPECT_EQ(commande_enregistrer(SAUVER_SOUS), SAUVE_ECHEC);
  EXPECT_FALSE(existe("autre.sim"));
  EXPECT_EQ(projet().nom, "T.SIM");

  cible = "Copie.SIM";
  EXPECT_EQ(commande_enregistrer(SAUVER_SOUS), SAUVE_FAIT);
  EXPECT_TRUE(existe("Copie.SIM"));
  // After a save-as to a free name, slot 0 shows the new name in upper case.
  EXPECT_EQ(ze::fichier(zone_echange_partagee(), 0), "COPIE.SIM");
}

TEST_F(OuvertureProjet, CloseSavesGivesTheSlotBackAndTheLastClosesTheBlocks) {
  ecrit_projet("t.sim");
  ASSERT_EQ(ouvre_projet(), resultat_ouverture::ouvert);
  int detruites = 0;
  liaisons_session().detruit_vues = [&] { ++detruites; };
  // Closing destroys the views once, gives back slot 0, shows the no-project menu and kills timer
  // 30005. As the last instance it also removes the exchange block and the registry mutex.
  ferme_session();
  EXPECT_EQ(projet().nom, "");
  EXPECT_EQ(slot_instance(), -1);
  EXPECT_EQ(detruites, 1);
  EXPECT_EQ(menus.back(), MENU_SANS_PROJET);
  EXPECT_FALSE(timers.armes.count(30005));
  EXPECT_EQ(zone_echange_partagee(), nullptr);
  EXPECT_EQ(mutex_registre(), nullptr);
  EXPECT_FALSE(platform::SharedBlock::open_existing(nom_bloc_echange, ze::taille));
  EXPECT_NE(journal().find(">>> DOR32 V12.07A4 : Closing Project n°0(1)"), std::string::npos);
}

TEST_F(OuvertureProjet, AViewThatRefusesKeepsTheProjectOpenAndTheRegistryFree) {
  ecrit_projet("t.sim");
  ASSERT_EQ(ouvre_projet(), resultat_ouverture::ouvert);
  // A view that refuses to close keeps the project open in its slot.
  liaisons_projet().ferme_vues = [] { return false; };
  ferme_session();
  EXPECT_EQ(projet().nom, "T.SIM");
  EXPECT_EQ(slot_instance(), 0);
  bool libre = false;
  // Another thread takes the registry mutex within 10 ms, so closing did not leave it held.
  std::thread([&] {
    libre = mutex_registre()->lock_for(10ms);
    if (libre) mutex_registre()->unlock();
  }).join();
  EXPECT_TRUE(libre);
}

// The new files of saves that a crash cut short are this project's to remove when
// it opens; a user's own copies named like the project, another project's, and
// those of a writer that still runs stay.
TEST_F(OuvertureProjet, StaleTemporaryFilesOfTheProjectGoAtOpen) {
  ecrit_projet("Essai.SIM");
  // 999999999 is used as the id of a process that does not run; the parent process id is of one
  // that runs.
  const std::string mort = "999999999", vivant = std::to_string(::getppid());
  // Removed names are the project name, case aside, with SIM, TMP or DAT, then the marker, a pid
  // that no longer runs and exactly six letters or digits.
  const std::vector<std::string> partis = {"Essai.SIM.~dor32-" + mort + "-a1B2c3", "ESSAI.TMP.~dor32-" + mort + "-xY9zZ0",
                                           "Essai.DAT.~dor32-" + mort + "-000000"};
  // Kept names differ in suffix, project, live pid, suffix length or pid digits; the project file
  // itself was written by ecrit_projet.
  const std::vector<std::string> restes = {
      "Essai.SIM.backup", "Essai.SIM.2024v1", "essai.sim.BEFORE", "Essai.TMP.notes1", "Essai.DAT.saved1",
      "Essai.SIM.a1B2c3", "Autre.SIM.~dor32-" + mort + "-a1B2c3", "Essai.SIM.~dor32-" + vivant + "-a1B2c3",
      "Essai.SIM.~dor32-" + mort + "-a1B2c", "Essai.SIM.~dor32-" + mort + "-a1B2c3d", "Essai.SIM.~dor32--a1B2c3",
      "Essai.SIM.~dor32-12x4-a1B2c3", "Essai.SIM"};
  for (const auto& nom : partis) ecrit(nom.c_str(), "partial");
  for (const auto& nom : restes)
    if (nom != "Essai.SIM") ecrit(nom.c_str(), "mine");
  projet().dossier = dossier.string();
  projet().fichier = "Essai.SIM";
  projet().nom = "ESSAI.SIM";
  ASSERT_EQ(ouvre_projet(), resultat_ouverture::ouvert);
  for (const auto& parti : partis) {
    EXPECT_FALSE(existe(parti.c_str())) << parti;
    EXPECT_NE(journal().find("Temporary file removed \t" + parti), std::string::npos) << parti;
  }
  for (const auto& reste : restes) EXPECT_TRUE(existe(reste.c_str())) << reste;
}

// The French program opened its demo with the English labels the demo is written
// in, until Dictionary > [FRA] was chosen. The demo beside the program now opens
// in the program's own language when its dictionary has it, without a save; any
// other project keeps the language it was saved in.
TEST_F(OuvertureProjet, TheDemoOpensInTheProgramsLanguageAndOtherProjectsInTheirOwn) {
  // One word in English and in French.
  dictionnaire& d = projet().dico;
  d.nombre_langues(2);
  d.nombre_mots(1);
  // One word in English and in French; the demo's object label is the English one, and its header
  // says ENG.
  for (const auto& [k, code, mot] : {std::tuple{0, "ENG", u"Pump"}, std::tuple{1, "FRA", u"Pompe"}}) {
    d.code_langue(k, code);
    d.mot(k, 0, mot);
  }
  objet_bloc(projet().bloc, 0, 0).type_objet(702);
  objet_bloc(projet().bloc, 0, 0).libelle(u"Pump");
  entete(projet().bloc).langue_creation("ENG");
  ecrit_projet("AUTRE.SIM");
  ecrit_projet("EV0_APPELS.SIM");
  const auto ecrit = platform::read_file(chemin("EV0_APPELS.SIM"));
  struct cas {
    const char* langue_programme;
    const char* nom;
    const char16_t* libelle;
    const char* langue;
  } const table[] = {
      {"FRA", "AUTRE.SIM", u"Pump", "ENG"},
      {"FRA", "EV0_APPELS.SIM", u"Pompe", "FRA"},
      {"ENG", "EV0_APPELS.SIM", u"Pump", "ENG"},
      {"DEU", "EV0_APPELS.SIM", u"Pump", "ENG"},
  };
  // A French program turns the demo's labels into French. Any other project keeps English, and so
  // does a program whose language, DEU, the dictionary lacks.
  for (const cas& c : table) {
    programme().langue_edition = c.langue_programme;
    projet().nom = projet().fichier = c.nom;
    ASSERT_EQ(ouvre_projet(), resultat_ouverture::ouvert) << c.nom;
    EXPECT_EQ(objet_bloc(projet().bloc, 0, 0).libelle(), c.libelle) << c.langue_programme << " " << c.nom;
    EXPECT_EQ(programme().langue, c.langue) << c.langue_programme << " " << c.nom;
    EXPECT_EQ(entete(projet().bloc).langue_creation(), c.langue) << "the project says which language its labels are in";
    quitte_registre();
  }
  programme().langue_edition = "ENG";
  // Opening the demo in French must not write the demo file.
  EXPECT_EQ(platform::read_file(chemin("EV0_APPELS.SIM")), ecrit) << "opening saves nothing";
}
