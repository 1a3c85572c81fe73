// New, Open, Close and the instance requests through the main window, headless.
#include <QMenu>
#include <QPointer>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "enregistrements/bloc_projet.h"
#include "platform/named_mutex.h"
#include "platform/qt/file_dialog.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shared/zone_echange.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/instances/session_instance.h"
#include "shell/menus/commandes.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/projet/liaisons_session.h"
#include "fenetre_test.h"
#include "tests/shell/variable_gardee.h"
#include "shell/projet/projet_ouvert.h"

namespace ze = zone_echange;
using namespace std::chrono_literals;

namespace {

// Kernel names and lock files of this test alone, set before the window starts.
struct noms_isoles {
  // Both environment variables the constructor overwrites are held here, and members are built
  // before the constructor body runs, so each one is held before its setenv.
  variable_gardee xdg{"XDG_RUNTIME_DIR"}, prefixe{"DOR32_KERNEL_PREFIX"};
  std::filesystem::path verrous;
  noms_isoles() {
    auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder name joins the test's name and the process id, so two tests, or two runs of the
    // same test, never share lock files; for example, test "Foo" in process 4242 uses
    // "verrous_Foo4242" in the temporary folder.
    verrous = std::filesystem::temp_directory_path() / ("verrous_" + std::string(t->name()) + std::to_string(::getpid()));
    // The folder is made before XDG_RUNTIME_DIR points at it, so the window finds an existing
    // runtime folder when it starts.
    std::filesystem::create_directories(verrous);
    ::setenv("XDG_RUNTIME_DIR", verrous.c_str(), 1);
    ::setenv("DOR32_KERNEL_PREFIX", ("fen" + std::to_string(::getpid()) + "_").c_str(), 1);
  }
  // Removes the folder with every lock file the window left in it; as a fixture member this runs
  // after TearDown has closed the session.
  ~noms_isoles() { std::filesystem::remove_all(verrous); }
};

// The noms member is built with the fixture, before SetUp starts the window, so the window starts
// with this test's own kernel prefix and lock folder; choisi is what every file dialog answers,
// and an empty value acts as Cancel.
class SessionFenetre : public FenetreTest {
 protected:
  noms_isoles noms;
  QString choisi;

  void SetUp() override {
    FenetreTest::SetUp();
    // Lets the start-up timer run, which tries the default project and finds none, so each test
    // starts with no project open.
    fenetre_principale->timers().advance(250);  // the default project does not exist
    // The hook captures this rather than a copy of choisi, so a test can set choisi after SetUp
    // and the next dialog answers the new value.
    platform::set_file_dialog_hook([this](const QString&, const QString&) { return choisi; });
  }
  void TearDown() override {
    // A test that leaves a project open has its session closed here, while the file dialog hook is
    // still installed and before the base fixture removes the window.
    if (!projet().nom.empty()) ferme_session();
    platform::set_file_dialog_hook({});
    FenetreTest::TearDown();
  }
  // Opens the window popup first so its entries are filled in, then lists them as text, with "-"
  // for each separator; for example {"Select screen", "-", "ATELIER.SIM"}.
  QStringList fenetres_du_menu() {
    platform::Menu* stp = fenetre_principale->menu(MENU_STP);
    stp->open_popup(CM_POPUP_FENETRE);
    QStringList l;
    for (QAction* a : stp->popup(CM_POPUP_FENETRE)->actions()) l << (a->isSeparator() ? "-" : a->text());
    return l;
  }
};

}  // namespace

// The file keeps the case it was chosen with, but the project's name is upper case; the first
// instance takes slot 0, and timer 30005 runs every 1000 ms only while a project is open.
TEST_F(SessionFenetre, NewSavesUnderTheChosenNameAndOpensIt) {
  choisi = QString::fromStdString((dossier / "Atelier.SIM").string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  EXPECT_TRUE(std::filesystem::exists(dossier / "Atelier.SIM"));
  EXPECT_EQ(projet().nom, "ATELIER.SIM");
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
  EXPECT_EQ(slot_instance(), 0);
  EXPECT_EQ(fenetre_principale->timers().period(30005), 1000);
  EXPECT_EQ(fenetres_du_menu(), QStringList({"Select screen", "-", "ATELIER.SIM"}));

  // Close undoes all of New: it clears the name, frees the slot (-1), brings back MENU_INI and the
  // program's title, and stops timer 30005.
  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  EXPECT_EQ(projet().nom, "");
  EXPECT_EQ(slot_instance(), -1);
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_INI);
  EXPECT_EQ(cadre->windowTitle(), QString::fromUtf8("Oska®-Tandoril©Nexo32"));
  EXPECT_EQ(fenetre_principale->timers().period(30005), -1);
}

// The registered view makes a bare QWidget and records every page id it is asked to show, so the
// test sees which pages New and the open show.
TEST_F(SessionFenetre, OpeningBuildsTheNavigatorAndShowsTheFirstPage) {
  std::vector<int32_t> montrees;
  enregistre_vue(vue_synoptique, {[](dor32_win& w) { return new QWidget(&w); },
                                  [&](QWidget*, int32_t id, bool) { montrees.push_back(id); }});
  choisi = QString::fromStdString((dossier / "Atelier.SIM").string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  ASSERT_NE(fenetre_principale->navigateur.data(), nullptr);
  EXPECT_TRUE(fenetre_principale->navigateur_construit);
  // After New, the navigator's current item is the one with id 300; the page shown is 301.
  EXPECT_EQ(navigateur::id_de(fenetre_principale->navigateur->currentItem()), 300);
  // The save of New asks for the first page; the tree of a new project has no
  // page with objects, so the open shows nothing more.
  EXPECT_EQ(montrees, (std::vector<int32_t>{301}));
  EXPECT_EQ(fenetre_principale->navigateur->premier_enfant(300), 0);
  // New also writes TANDORIL.INI into the project's folder.
  EXPECT_TRUE(std::filesystem::exists(dossier / "TANDORIL.INI"));

  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  // Close deletes the navigator, which empties the window's pointer and clears
  // navigateur_construit; the view registrations are removed so later tests use the program's own
  // views.
  EXPECT_EQ(fenetre_principale->navigateur.data(), nullptr);
  EXPECT_FALSE(fenetre_principale->navigateur_construit);
  efface_enregistrements_vues();
}

// The page window that the save of New shows is the project's page window:
// shown again it is not made twice, and it goes with the project.
TEST_F(SessionFenetre, ThePageShownWhileNewSavesBelongsToTheNewProject) {
  // creees counts the creator's calls, and the QPointer becomes null as soon as the page widget is
  // deleted.
  int creees = 0;
  QPointer<QWidget> page;
  enregistre_vue(vue_synoptique, {[&](dor32_win& w) {
                                    ++creees;
                                    page = new QWidget(&w);
                                    return page.data();
                                  },
                                  [](QWidget*, int32_t, bool) {}});
  choisi = QString::fromStdString((dossier / "Atelier.SIM").string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  ASSERT_FALSE(page.isNull());
  // The window keeps the page made during New in its vue_synoptique slot, which is why showing
  // page 301 again leaves creees at 1.
  EXPECT_EQ(fenetre_principale->vues[vue_synoptique].data(), page.data());
  fenetre_principale->affiche_vue(301);
  EXPECT_EQ(creees, 1);

  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  EXPECT_TRUE(page.isNull()) << "no page window outlives its project";
  efface_enregistrements_vues();
}

TEST_F(SessionFenetre, ACancelledOpenLeavesTheWindowWithoutProject) {
  // An empty answer from the file dialog cancels Open: no project, MENU_INI stays, and no registry
  // mutex is taken.
  choisi.clear();
  fenetre_principale->menu(MENU_INI)->command(CM_OUVRIR);
  EXPECT_EQ(projet().nom, "");
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_INI);
  EXPECT_EQ(mutex_registre(), nullptr);
}

// The test writes to slot 0's word of the shared area the way another instance would, under the
// registry mutex with a 1000 ms timeout; the 1000 ms advance lets this instance's timer find the
// word, clear it to 0 and bring the minimised frame back.
TEST_F(SessionFenetre, AnotherInstanceAsksThisOneForwardThroughItsTimer) {
  choisi = QString::fromStdString((dossier / "Atelier.SIM").string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  ASSERT_EQ(slot_instance(), 0);
  cadre->showMinimized();
  {
    platform::NamedMutexLock v(mutex_registre(), 1000ms);
    ze::mot(zone_echange_partagee(), 0, ze::test_plantage | ze::demande_premier_plan);
  }
  fenetre_principale->timers().advance(1000);
  EXPECT_EQ(ze::mot(zone_echange_partagee(), 0), 0) << "answered and served";
  EXPECT_FALSE(cadre->isMinimized());
}

// demande_instance answers false for an empty slot (1 or 7 here) and true for the occupied slot 0;
// each accepted request is served on the next 1000 ms tick, and a close request also closes the
// project.
TEST_F(SessionFenetre, RequestsToMinimiseHideAndClose) {
  choisi = QString::fromStdString((dossier / "Atelier.SIM").string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  ASSERT_EQ(slot_instance(), 0);
  ASSERT_TRUE(demande_instance(0, DEMANDE_REDUCTION));
  fenetre_principale->timers().advance(1000);
  EXPECT_TRUE(cadre->isMinimized());
  ASSERT_TRUE(demande_instance(0, DEMANDE_MASQUAGE));
  fenetre_principale->timers().advance(1000);
  EXPECT_FALSE(cadre->isVisible());
  EXPECT_FALSE(demande_instance(1, DEMANDE_FERMETURE)) << "nobody in slot 1";
  EXPECT_FALSE(demande_instance(7, DEMANDE_FERMETURE));
  ASSERT_TRUE(demande_instance(0, DEMANDE_FERMETURE));
  fenetre_principale->timers().advance(1000);
  EXPECT_EQ(projet().nom, "") << "closing the window closed the project";
}

// StopApp 8 of a program shows an instance's window maximised, through the same requests.
TEST_F(SessionFenetre, StopApp8ShowsTheWindowMaximised) {
  choisi = QString::fromStdString((dossier / "Atelier.SIM").string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  ASSERT_EQ(slot_instance(), 0);
  // Starts from a normal frame, so the later isMaximized proves the request made the change.
  cadre->showNormal();
  // Function 125 is called with 8 and the target slot; accu_calcul holds the result, the slot for
  // an occupied slot and -1 for an empty one, and the window is maximised on the next 1000 ms
  // tick.
  table_fonctions_init();
  int32_t type = TYPE_ENTIER;
  appelle_fonction(125, 8, 0, &type);
  EXPECT_EQ(accu_calcul, 0) << "this instance's slot";
  fenetre_principale->timers().advance(1000);
  EXPECT_TRUE(cadre->isMaximized());
  // type is set again because the call is given its address.
  type = TYPE_ENTIER;
  appelle_fonction(125, 8, 2, &type);
  EXPECT_EQ(accu_calcul, -1) << "nobody in slot 2";
}

TEST_F(SessionFenetre, TheCloseTimerClosesAnIdleWindow) {
  // Arming timer 45000 at 200 ms and letting it fire hides the frame when no project is open.
  fenetre_principale->timers().arm(45000, 200);
  fenetre_principale->timers().advance(200);
  EXPECT_FALSE(cadre->isVisible());
}

// A real project is made with New and closed, then its version text is rewritten, and the 16-bit
// major version at byte 15 is set to 11, so Open sees a V11.02 project.
TEST_F(SessionFenetre, AnOlderProjectIsUpgradedOnlyWhenTheUserSaysYes) {
  const std::filesystem::path fichier = dossier / "Atelier.SIM";
  choisi = QString::fromStdString(fichier.string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  std::vector<uint8_t> ancien = *platform::read_file(fichier.string());
  platform::put_text(ancien.data(), 15, "V11.02");
  platform::put_i16(ancien.data() + 15, 11);
  ASSERT_EQ(platform::write_file_atomic(fichier.string(), ancien.data(), ancien.size()), platform::WriteResult::done);

  // No comes first: it must leave the old file unchanged (checked at the end of each round), so
  // the Yes round opens the same V11.02 file.
  for (int reponse : {platform::IDNO, platform::IDYES}) {
    SCOPED_TRACE(reponse);
    boites.clear();
    // Only yes/no boxes get the round's answer and any other box gets OK, so a stray extra box
    // shows up in boites.size().
    platform::set_message_box_hook([&](const QString& t, const QString& c, unsigned f) {
      boites.push_back({t, c, f});
      return (f & platform::MB_YESNO) ? reponse : platform::IDOK;
    });
    fenetre_principale->menu(MENU_INI)->command(CM_OUVRIR);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, "Necessary project Upgrade. Please confirm.");
    EXPECT_EQ(boites[0].titre, "Version V11.02 -> V12.07A4");
    EXPECT_EQ(boites[0].drapeaux, platform::MB_YESNO | platform::MB_ICONWARNING);
    if (reponse == platform::IDNO) {
      EXPECT_EQ(projet().nom, "");
      EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_INI);
    } else {
      EXPECT_EQ(projet().nom, "ATELIER.SIM");
      EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
      EXPECT_EQ(entete(projet().bloc).version_majeure(), 12);
      EXPECT_EQ(entete(projet().bloc).texte_version(), "V12.07A4");
    }
    // Opening never writes the old file; the next save does, keeping it as NAME.BAK.
    EXPECT_TRUE(*platform::read_file(fichier.string()) == ancien);
  }
}

namespace {

// Open refuses a damaged file or one that is not a project with a box that names
// the file and the reason; the file stays as it is.
TEST_F(SessionFenetre, ARefusedFileIsShownInABoxNamingItAndWhy) {
  const std::filesystem::path fichier = dossier / "Atelier.SIM";
  choisi = QString::fromStdString(fichier.string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  const std::vector<uint8_t> bon = *platform::read_file(fichier.string());
  // reste is the good file followed by two extra bytes; for a good file of N bytes the box says
  // the file holds N+2 bytes but its sections end at N.
  std::vector<uint8_t> reste = bon;
  reste.insert(reste.end(), {7, 7});
  const std::string texte = "Shopping list:\nbread, milk\n";
  struct cas {
    const char* nom;
    std::vector<uint8_t> octets;
    QString raison;
  };
  // Each case writes its bytes over the project file, opens it, and expects exactly one box whose
  // text is the path, a newline and the reason.
  const cas table[] = {
      {"bytes after the last section", reste,
       QString("is damaged: the file holds %1 bytes, but its sections end at %2 bytes.").arg(reste.size()).arg(bon.size())},
      {"not a project", std::vector<uint8_t>(texte.begin(), texte.end()),
       "is damaged or is not a project: its section PRJDSK (1 records of 136 bytes) is cut short or out of range."},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    ASSERT_EQ(platform::write_file_atomic(fichier.string(), c.octets.data(), c.octets.size()),
              platform::WriteResult::done);
    boites.clear();
    fenetre_principale->menu(MENU_INI)->command(CM_OUVRIR);
    EXPECT_EQ(projet().nom, "");
    EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_INI);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "Open project");
    EXPECT_EQ(boites[0].texte, QString::fromStdString(fichier.string()) + "\n" + c.raison);
    EXPECT_EQ(boites[0].drapeaux, platform::MB_OK | platform::MB_ICONWARNING);
    EXPECT_TRUE(*platform::read_file(fichier.string()) == c.octets) << "the file is left as it is";
  }
}

// A save that fails is shown in a box; Close after it asks before discarding.
TEST_F(SessionFenetre, AFailedSaveIsShownAndCloseAsksBeforeLosingTheChanges) {
  const std::filesystem::path fichier = dossier / "Atelier.SIM";
  choisi = QString::fromStdString(fichier.string());
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  ASSERT_EQ(projet().nom, "ATELIER.SIM");
  const std::vector<uint8_t> avant = *platform::read_file(fichier.string());
  // The header change gives Close something to save, and so something to lose.
  entete(projet().bloc).periode(77);  // a change to keep

  // The folder refuses new files, as a full disk or a shared lesson folder does.
  platform::set_file_fault_hook([](const char* operation) { return std::string(operation) != "create"; });
  // The box hook reads reponse by reference, so setting it later changes what the next yes/no box
  // answers.
  int reponse = platform::IDNO;
  platform::set_message_box_hook([&](const QString& t, const QString& c, unsigned f) {
    boites.push_back({t, c, f});
    return (f & platform::MB_YESNO) ? reponse : platform::IDOK;
  });
  boites.clear();
  fenetre_principale->menu(MENU_STP)->command(CM_ENREGISTRER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Save");
  EXPECT_EQ(boites[0].texte, "The project cannot be saved as\n" + QString::fromStdString(fichier.string()) +
                                 "\nNo space left on device");

  boites.clear();
  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  // The failed save's box comes first (boites[0]), then the question whether to close anyway
  // (boites[1]).
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[1].texte, "The project could not be saved. Close it anyway and lose its changes?");
  EXPECT_EQ(boites[1].titre, "ATELIER.SIM");
  EXPECT_EQ(boites[1].drapeaux, platform::MB_YESNO | platform::MB_ICONWARNING);
  EXPECT_EQ(projet().nom, "ATELIER.SIM") << "No keeps the project open";
  EXPECT_EQ(entete(projet().bloc).periode(), 77);

  // Once the folder takes files again, Close saves as usual.
  platform::set_file_fault_hook(nullptr);
  boites.clear();
  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(projet().nom, "");
  // Without the fault, Close saves without asking, so the file now holds the period 77.
  EXPECT_FALSE(*platform::read_file(fichier.string()) == avant) << "the change was saved";

  // A write-protected file: Yes closes without saving.
  fenetre_principale->menu(MENU_INI)->command(CM_OUVRIR);
  ASSERT_EQ(projet().nom, "ATELIER.SIM");
  const std::vector<uint8_t> protege = *platform::read_file(fichier.string());
  // With the file read-only, the save fails with "Permission denied"; Yes closes anyway, and the
  // file keeps the bytes it had before the change to 78.
  std::filesystem::permissions(fichier, std::filesystem::perms::owner_read);
  entete(projet().bloc).periode(78);
  reponse = platform::IDYES;
  boites.clear();
  fenetre_principale->menu(MENU_STP)->command(CM_FERMER);
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[0].texte, "The project cannot be saved as\n" + QString::fromStdString(fichier.string()) +
                                 "\nPermission denied");
  EXPECT_EQ(projet().nom, "");
  EXPECT_TRUE(*platform::read_file(fichier.string()) == protege);
  // Write access is given back before the fixture ends.
  std::filesystem::permissions(fichier, std::filesystem::perms::owner_all);
}

// A start-up project in a folder whose name is not UTF-8 opens: paths keep their bytes.
class DemarrageNonUtf8 : public FenetreTest {
 protected:
  // The project is built in memory, written into a folder whose name is not valid UTF-8, and given
  // as the only argument on the command line; no file dialog hook is installed, so TearDown only
  // closes the session.
  noms_isoles noms;
  std::vector<std::string> arguments() override {
    const std::string eleve = (dossier / "\xe9l\xe8ve").string();
    std::filesystem::create_directories(eleve);
    std::vector<uint8_t> bloc(taille_bloc_projet, 0);
    dictionnaire dico;
    remplit_nouveau_projet(bloc.data(), dico, 1);
    const std::vector<uint8_t> image = image_sim(bloc.data(), dico);
    EXPECT_EQ(platform::write_file_atomic(eleve + "/Essai.SIM", image.data(), image.size()), platform::WriteResult::done);
    return {eleve + "/Essai.SIM"};
  }
  void TearDown() override {
    if (!projet().nom.empty()) ferme_session();
    FenetreTest::TearDown();
  }
};

TEST_F(DemarrageNonUtf8, TheStartUpProjectOpens) {
  // The 250 ms start-up timer opens the project from the command line; its folder must match the
  // original bytes exactly, and no box may appear.
  fenetre_principale->timers().advance(250);
  EXPECT_EQ(projet().nom, "ESSAI.SIM");
  EXPECT_EQ(projet().dossier, (dossier / "\xe9l\xe8ve").string());
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP);
  EXPECT_TRUE(boites.empty());
}

}  // namespace

namespace {

// The folder of the locks cannot be used (here a file took its name): no project
// opens, and the user is told in a box and in the journal why.
TEST_F(SessionFenetre, AnUnusableLockFolderIsShownAndJournalled) {
  // The lock folder lies under XDG_RUNTIME_DIR, which noms pointed at this test's own folder; a
  // regular file takes its name so that it cannot be used as a folder.
  const std::string verrous = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/dor32-" + std::to_string(::getuid());
  std::filesystem::remove_all(verrous);
  std::ofstream(verrous) << "not a folder";
  std::vector<uint8_t> bloc(taille_bloc_projet, 0);
  dictionnaire dico;
  remplit_nouveau_projet(bloc.data(), dico, 1);
  const std::vector<uint8_t> image = image_sim(bloc.data(), dico);
  ASSERT_EQ(platform::write_file_atomic((dossier / "Atelier.SIM").string(), image.data(), image.size()),
            platform::WriteResult::done);
  choisi = QString::fromStdString((dossier / "Atelier.SIM").string());
  boites.clear();
  fenetre_principale->menu(MENU_INI)->command(CM_OUVRIR);
  EXPECT_EQ(projet().nom, "");
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Open project");
  EXPECT_EQ(boites[0].texte, "No project can be opened: the folder of the program's locks\n" +
                                 QString::fromStdString(verrous) + "\ncannot be used (not a folder).");
  // The reason is also written to TANDORIL.LOG in the project's folder, as a tab-separated line.
  std::ifstream f(dossier / "TANDORIL.LOG");
  const std::string journal{std::istreambuf_iterator<char>(f), {}};
  EXPECT_NE(journal.find("Lock folder unusable\t" + verrous + ": not a folder"), std::string::npos) << journal;
  std::filesystem::remove(verrous);
}

}  // namespace
