#include <QApplication>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "platform/menu_table.h"
#include "platform/qt/file_dialog.h"
#include "platform/gui_post.h"
#include "platform/qt/document.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/mabarre.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/traductions.h"
#include "shell/journal/message_journal.h"
#include "shell/liaisons/liaison.h"
#include "shell/main_fenetres.h"
#include "shell/menus/commandes.h"
#include "fenetre_test.h"
#include "noms_isoles.h"
#include "programme_factice.h"
#include "tests/shell/variable_gardee.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/instances/session_instance.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "enregistrements/bloc_projet.h"
#include "platform/files.h"

namespace {

QStringList textes(const QList<QAction*>& actions) {
  QStringList l;
  for (QAction* a : actions) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return l;
}

QStringList barre_de_menus() { return textes(cadre->menuBar()->actions()); }

QColor pixel(QWidget* w, int x, int y) { return w->grab().toImage().pixelColor(x, y); }

void touche(QWidget* w, int cle, Qt::KeyboardModifiers m) {
  QKeyEvent appui(QEvent::KeyPress, cle, m);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, cle, m);
  QApplication::sendEvent(w, &relache);
}

// Answers the next modal text entry with `texte` and the keypad key `cle`
// (14 "OK"), or with its close box when `cle` is -1.
void repond_saisie(const QString& texte, int cle) {
  QTimer::singleShot(0, [texte, cle] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->champ()->setText(texte);
    if (cle < 0) {
      d->close();
    } else {
      d->touche(cle)->click();
    }
  });
}

// The journal hands its status message to the GUI thread; run what it posted.
void messages_affiches() {
  platform::run_posted();
  QCoreApplication::processEvents();
}

using FenetrePrincipale = FenetreTest;

}  // namespace

TEST_F(FenetrePrincipale, StartsWithCaptionMenuIniAndStatusBar) {
  EXPECT_TRUE(cadre->isVisible());
  EXPECT_EQ(cadre->windowTitle(), QString::fromUtf8("Oska®-Tandoril©Nexo32 (V12.07A4)"));
  EXPECT_EQ(barre_de_menus(), QStringList({"&Quit", "&New", "&Open", "&Help"}));
  QMenu* aide = cadre->menuBar()->actions().at(3)->menu();
  ASSERT_NE(aide, nullptr);
  EXPECT_EQ(textes(aide->actions()), QStringList({"Summary (&PDF)", "-", "&About"}));
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_INI);

  mabarre* b = fenetre_principale->barre();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(b->gadget(0)->width(), cadre->geometrie_stockee().width() / 3);
  // Edit state: the state gadget is light cyan, the others the button face.
  txtgadg* etat = b->gadget(0);
  EXPECT_EQ(pixel(etat, etat->width() / 2, etat->height() / 2), QColor(192, 255, 255));
  txtgadg* texte = b->gadget(2);
  EXPECT_EQ(pixel(texte, texte->width() / 2, texte->height() / 2), platform::to_qcolor(texte->couleur_fond()));
  EXPECT_EQ(fenetre_principale->timers().period(40000), 250) << "start-up project timer";
}

TEST_F(FenetrePrincipale, FrenchTranslationsGiveFrenchMenus) {
  appli.reset();
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  static int argc = 1;
  static char nom[] = "tests";
  static char* argv[] = {nom, nullptr};
  appli = std::make_unique<dor32_appli>(argc, argv, options_demarrage{false});
  appli->start();
  EXPECT_EQ(barre_de_menus(), QStringList({"&Quitter", "&Nouveau", "&Ouvrir", "&Aide"}));
  fenetre_principale->affiche_menu(MENU_RUN_FORM);
  EXPECT_EQ(barre_de_menus(), QStringList({"&Forçage", "&Dictionnaire", "Fe&nêtre", "&Verrouiller"}));
  QMenu* forcage = cadre->menuBar()->actions().at(0)->menu();
  EXPECT_EQ(textes(forcage->actions()), QStringList({"&Raz", "&Liste"}));
  retire_traductions();
}

// The display server keeps Ctrl+Alt with an F-key: both builds' run menu shows the
// second key of App Init and Force Reset (beside the text in the bar, in the
// shortcut column of a pop-up).
TEST_F(FenetrePrincipale, TheRunMenuShowsTheSecondKeys) {
  fenetre_principale->affiche_menu(MENU_RUN);
  EXPECT_EQ(barre_de_menus().at(0), "&App.Init.[Alt][Ctrl][F5] or [Alt][Shift][F5]");
  EXPECT_EQ(fenetre_principale->menu(MENU_RUN)->action(CM_RAZ_FORCAGE)->text(), "&Reset[Alt][Ctrl][F9]\tor [Alt][Shift][F9]");
  appli.reset();
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  static int argc = 1;
  static char nom[] = "tests";
  static char* argv[] = {nom, nullptr};
  appli = std::make_unique<dor32_appli>(argc, argv, options_demarrage{false});
  appli->start();
  fenetre_principale->affiche_menu(MENU_RUN);
  EXPECT_EQ(barre_de_menus().at(0), "Init. &Appli.[Alt][Ctrl][F5] ou [Alt][Shift][F5]");
  EXPECT_EQ(fenetre_principale->menu(MENU_RUN)->action(CM_RAZ_FORCAGE)->text(), "&Raz[Alt][Ctrl][F9]\tou [Alt][Shift][F9]");
  retire_traductions();
}

TEST_F(FenetrePrincipale, MenusFollowTheStateWithTheirCommands) {
  fenetre_principale->affiche_menu(MENU_STP);
  EXPECT_EQ(barre_de_menus(), QStringList({"&Close", "E&xport", "&Import", "&Dictionnary", "&Save as", "Sa&ve",
                                           "&Run[Ctrl][F9]", "Reset &Messages", "&Window", "&Help"}));
  platform::Menu* stp = fenetre_principale->menu(MENU_STP);
  EXPECT_EQ(stp->action(CM_RUN)->data().toInt(), 520);
  EXPECT_EQ(stp->popup(CM_POPUP_FENETRE)->title(), "&Window");

  // Lock renames its item; a check mark and dynamic items come and go.
  platform::Menu* run = fenetre_principale->menu(MENU_RUN);
  run->rename(CM_VERROU, "UnLock");
  EXPECT_EQ(run->action(CM_VERROU)->text(), "UnLock");
  stp->insert_item(CM_POPUP_FENETRE, CM_INSTANCE_0 + 1, "OTHER.SIM");
  stp->insert_item(CM_POPUP_DICO_STP, CM_LANGUE_0 + 2, "[EN]", true);
  EXPECT_TRUE(stp->action(CM_LANGUE_0 + 2)->isChecked());
  // Opening the pop-ups refills them: no registry and no dictionary yet.
  stp->open_popup(CM_POPUP_FENETRE);
  stp->open_popup(CM_POPUP_DICO_STP);
  EXPECT_EQ(stp->action(CM_INSTANCE_0 + 1), nullptr);
  EXPECT_EQ(stp->action(CM_LANGUE_0 + 2), nullptr);
  EXPECT_EQ(textes(stp->popup(CM_POPUP_FENETRE)->actions()), QStringList({"Select screen", "-"}));

  // Commands of services not built yet do nothing visible.
  stp->command(CM_NOUVEAU);
  stp->command(CM_RUN);
  EXPECT_TRUE(boites.empty());
  EXPECT_TRUE(cadre->isVisible());
}

TEST_F(FenetrePrincipale, CtrlF9ArmsTheRunTimer) {
  touche(fenetre_principale, Qt::Key_F9, Qt::NoModifier);
  EXPECT_EQ(fenetre_principale->timers().period(35000), -1);
  touche(fenetre_principale, Qt::Key_F9, Qt::ControlModifier);
  EXPECT_EQ(fenetre_principale->timers().period(35000), 100);
}

TEST_F(FenetrePrincipale, StatusMessageColourAndClearing) {
  donne_verrou_dessin();
  txtgadg* g = fenetre_principale->barre()->gadget(1);
  platform::WindowTimers& t = fenetre_principale->timers();

  message_journal("Stop Order", "refused", 12);
  messages_affiches();
  g->repaint();
  EXPECT_EQ(lit_gadget(1).texte, "Stop Order refused");
  EXPECT_EQ(t.period(12000), 3000);
  EXPECT_EQ(pixel(g, 3, g->height() - 4), QColor(255, 0, 0));
  t.advance(2999);
  EXPECT_EQ(lit_gadget(1).texte, "Stop Order refused");
  t.advance(1);
  EXPECT_EQ(lit_gadget(1).texte, "");
  EXPECT_EQ(lit_gadget(1).couleur, 7);
  g->repaint();
  EXPECT_EQ(t.period(12000), -1) << "an empty gadget arms nothing";

  message_journal("Open", "done", 14);
  messages_affiches();
  g->repaint();
  EXPECT_EQ(t.period(12000), 1500);
  EXPECT_EQ(pixel(g, 3, g->height() - 4), QColor(255, 255, 0));

  message_journal("Journal", "only", 0);
  messages_affiches();
  EXPECT_EQ(lit_gadget(1).texte, "Open done") << "colour 0 is never shown";
}

TEST_F(FenetrePrincipale, AboutBoxText) {
  fenetre_principale->menu(MENU_INI)->command(CM_A_PROPOS);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, QString::fromUtf8("Oska®-Tandoril©Nexo32 (V12.07A4)"));
  EXPECT_TRUE(boites[0].texte.startsWith(
      "NEXO_EN V12.07A4\nSIM  [??]\n128 Objects - 64 I/O\nMax project size: 1573 kB\nAvailable memory: "))
      << boites[0].texte.toStdString();
  EXPECT_TRUE(boites[0].texte.contains(QRegularExpression(" MB \\(OS:Linux [^)]+\\)\nTimerRes=1ms$")))
      << boites[0].texte.toStdString();
  EXPECT_EQ(boites[0].drapeaux, platform::MB_OK | platform::MB_ICONINFORMATION);
  projet().verrou_actif = 1;
  fenetre_principale->EvCommand(CM_A_PROPOS);
  EXPECT_EQ(boites.size(), 1u) << "nothing while locked";
}

TEST_F(FenetrePrincipale, ManualOpensWithTheViewerOrSaysWhy) {
  donne_verrou_dessin();
  QString ouvert;
  platform::set_document_opener([&](const QString& p) {
    ouvert = p;
    return true;
  });
  fenetre_principale->EvCommand(CM_SOMMAIRE_PDF);
  QCoreApplication::processEvents();
  EXPECT_EQ(ouvert, "");
  messages_affiches();
  const std::string manuel = (dossier / "DOR32_technical_doc.pdf").string();
  EXPECT_EQ(lit_gadget(1).texte, "No reader or file found /A page=1 " + manuel);
  EXPECT_EQ(lit_gadget(1).couleur, 12);
  // The status line is cut; a box says that the file is missing and where it was looked for.
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Help");
  EXPECT_EQ(boites[0].texte, "The manual file is missing: it was looked for as\n" + QString::fromStdString(manuel));

  std::ofstream(manuel) << "%PDF";
  message_gadget("", 7);
  boites.clear();
  fenetre_principale->EvCommand(CM_SOMMAIRE_PDF);
  QCoreApplication::processEvents();
  EXPECT_EQ(ouvert, QString::fromStdString(manuel));
  EXPECT_EQ(lit_gadget(1).texte, "");
  EXPECT_TRUE(boites.empty());

  // The file is there, but nothing of the desktop opens it.
  platform::set_document_opener([](const QString&) { return false; });
  fenetre_principale->EvCommand(CM_SOMMAIRE_PDF);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "No program of the desktop could open the manual\n" + QString::fromStdString(manuel));

  // A window's Help asks for its section: the line names the page the viewer was
  // asked to open, not the window's help number.
  std::ofstream(manuel) << "%PDF <nexo:sections>1=1 10=7</nexo:sections>";
  message_gadget("", 7);
  fenetre_principale->ouvre_doc_pdf(10);
  messages_affiches();
  EXPECT_EQ(lit_gadget(1).texte, "No reader or file found /A page=7 " + manuel);

  // A name with blanks and shell characters is one argument, never a command.
  platform::set_document_opener({});
  EXPECT_FALSE(platform::open_document(QString::fromStdString((dossier / "a; rm -rf x.pdf").string())));
}

// Help on a desktop with neither a PDF viewer nor xdg-open: a box says what to
// install (it said only that no program of the desktop could open the manual).
TEST_F(FenetrePrincipale, HelpWithoutAPdfViewerSaysWhatToInstall) {
  donne_verrou_dessin();
  const std::string manuel = (dossier / "DOR32_technical_doc.pdf").string();
  std::ofstream(manuel) << "%PDF";
  variable_gardee chemin{"PATH"};
  ::setenv("PATH", dossier.string().c_str(), 1);
  EXPECT_FALSE(platform::pdf_viewer_installed());
  fenetre_principale->EvCommand(CM_SOMMAIRE_PDF);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Help");
  EXPECT_EQ(boites[0].texte,
            "No PDF viewer was found to open the manual.\n"
            "Install a PDF viewer and xdg-utils (which gives xdg-open), for example:\n"
            "    sudo apt-get install evince xdg-utils\n"
            "The manual is the file\n" +
                QString::fromStdString(manuel));

  // Without xdg-open, an installed viewer opens it (here a stand-in that notes its arguments).
  const std::filesystem::path ouvert = dossier / "ouvert";
  ecrit_script(dossier / "evince", ecrit_entier("echo \"$@\"", ouvert));
  boites.clear();
  EXPECT_TRUE(platform::pdf_viewer_installed());
  fenetre_principale->EvCommand(CM_SOMMAIRE_PDF);
  EXPECT_TRUE(boites.empty());
  ASSERT_TRUE(attend([&] { return std::filesystem::exists(ouvert); })) << "the viewer never started";
  EXPECT_EQ(lit_fichier(ouvert), "-i 1 " + manuel + "\n") << "the manual at its first page";
}

TEST_F(FenetrePrincipale, PriorityIsClampedToOneToSix) {
  struct {
    const char* saisi;
    int cle;
    int16_t attendu;
  } table[] = {{"9", 14, 6}, {"0", 14, 1}, {"abc", 14, 1}, {"4", 14, 4}, {"2", -1, 4}};
  platform::put_i16(projet().bloc + 21, 3);
  for (const auto& c : table) {
    repond_saisie(c.saisi, c.cle);
    fenetre_principale->EvCommand(CM_PRIORITE);
    EXPECT_EQ(platform::get_i16(projet().bloc + 21), c.attendu) << c.saisi;
    EXPECT_TRUE(dialogue_courant.isNull());
  }
  projet().verrou_actif = 1;
  // Should a dialog open while locked, close it so the test fails instead of hanging.
  QTimer::singleShot(200, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  fenetre_principale->EvCommand(CM_PRIORITE);
  EXPECT_EQ(platform::get_i16(projet().bloc + 21), 4);
}

TEST_F(FenetrePrincipale, ResetMessagesDeletesTheJournal) {
  const auto journal = dossier / "TANDORIL.LOG";
  std::ofstream(journal) << "old line\n";
  fenetre_principale->EvCommand(CM_RESET_MESSAGES);
  EXPECT_FALSE(std::filesystem::exists(journal));
}

TEST_F(FenetrePrincipale, QuitClosesOnlyWhenIdleAndUnlocked) {
  EXPECT_EQ(projet().nom, "EV0_APPELS.SIM");
  fenetre_principale->timers().advance(250);
  EXPECT_EQ(projet().nom, "") << "the default project does not exist";

  projet().etat = etat_run::en_marche;
  fenetre_principale->EvCommand(CM_QUITTER);
  EXPECT_TRUE(cadre->isVisible());
  donne_verrou_dessin();
  EXPECT_FALSE(fenetre_principale->CanClose());
  messages_affiches();
  EXPECT_EQ(lit_gadget(1).texte, "RUN mode actif ---> menu STOP...");

  projet().etat = etat_run::edition;
  projet().verrou_actif = 1;
  cadre->close();
  EXPECT_TRUE(cadre->isVisible()) << "the locked frame cannot be closed";

  // Nor moved or sized: it goes back to where it was.
  cadre->setWindowState(Qt::WindowNoState);
  QCoreApplication::processEvents();
  const QRect avant = cadre->geometrie_stockee();
  cadre->setGeometry(avant.adjusted(10, 10, -50, -50));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(cadre->geometry(), avant);

  projet().verrou_actif = 0;
  fenetre_principale->menu(MENU_INI)->command(CM_QUITTER);
  EXPECT_FALSE(cadre->isVisible());
  EXPECT_EQ(projet().bloc, nullptr) << "the project block goes with the main window";
  EXPECT_EQ(fenetre_principale, nullptr);
}

TEST_F(FenetrePrincipale, SelectScreenWithOneMonitorStaysOnIt) {
  fenetre_principale->EvCommand(CM_CHOIX_ECRAN);
  EXPECT_EQ(programme().ecran_courant, 0);
  EXPECT_EQ(cadre->geometrie_stockee(), QRect(programme().ecrans[0].x, programme().ecrans[0].y, programme().ecrans[0].largeur, programme().ecrans[0].hauteur));
}

TEST_F(FenetrePrincipale, LayoutPutsTheViewsRightOfTheNavigator) {
  fenetre_principale->resize(800, 600);
  fenetre_principale->place_vues();
  EXPECT_EQ(largeur_navigateur, 100);
  EXPECT_EQ(fenetre_principale->largeur_vues(), 800 - 100 - 1);
  navigateur_cache = true;
  fenetre_principale->place_vues();
  EXPECT_EQ(largeur_navigateur, 1);
  navigateur_cache = false;
}

namespace {
class FenetreRunwin : public FenetreTest {
  std::vector<std::string> arguments() override { return {"p.sim", "RUNWIN"}; }
};
}  // namespace

TEST_F(FenetreRunwin, RunwinStartsNormallyAndEveryStartRunsInMode1) {
  EXPECT_EQ(programme().mode_lancement, lancement::run_formation);
  EXPECT_EQ(projet().nom, "P.SIM");
  EXPECT_TRUE(cadre->isVisible());
}

namespace {
// Started on a project of its folder, as the command line gives one.
class FenetreDemarrage : public FenetreTest {
 protected:
  noms_isoles_test noms{"demarrage"};
  std::vector<std::string> arguments() override {
    std::vector<uint8_t> bloc(taille_bloc_projet, 0);
    dictionnaire dico;
    remplit_nouveau_projet(bloc.data(), dico, 1);
    const std::vector<uint8_t> image = image_sim(bloc.data(), dico);
    const std::string chemin = (dossier / "Depart.SIM").string();
    EXPECT_EQ(platform::write_file_atomic(chemin, image.data(), image.size()), platform::WriteResult::done);
    return {chemin};
  }
  void TearDown() override {
    if (!projet().nom.empty() && slot_instance() >= 0) ferme_session();
    FenetreTest::TearDown();
  }
};
}  // namespace

// A busy desktop may paint the window after the start-up timer has fired: the
// project waits for the first paint, then opens and runs, instead of being dropped.
TEST_F(FenetreDemarrage, TheStartUpProjectWaitsForTheWindowsFirstPaint) {
  fenetre_peinte = false;
  fenetre_principale->timers().advance(250);
  EXPECT_EQ(projet().nom, "DEPART.SIM") << "kept";
  EXPECT_EQ(slot_instance(), -1) << "not open before the paint";
  EXPECT_EQ(fenetre_principale->timers().period(40000), 250) << "tried again";
  fenetre_principale->repaint();
  ASSERT_TRUE(fenetre_peinte);
  fenetre_principale->timers().advance(250);
  EXPECT_GE(slot_instance(), 0) << "open once painted";
  EXPECT_EQ(projet().nom, "DEPART.SIM");
  EXPECT_EQ(fenetre_principale->timers().period(40000), -1);
  EXPECT_EQ(fenetre_principale->timers().period(35000), 250) << "Run follows";
}

TEST(Demarrage, TheAboutBoxIsShownAtStartAndClosingItKeepsTheProgramRunning) {
  projet().etat = etat_run::edition;
  ASSERT_TRUE(prepare_demarrage({}, "/nowhere/dor32nexoEN", "/"));
  static int argc = 1;
  static char nom[] = "tests";
  static char* argv[] = {nom, nullptr};
  QString texte;
  QTimer::singleShot(0, [&] {
    auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(b, nullptr);
    texte = b->text();
    b->accept();
  });
  auto appli = std::make_unique<dor32_appli>(argc, argv, options_demarrage{true});
  appli->start();
  EXPECT_TRUE(texte.startsWith("NEXO_EN V12.07A4\n"));
  // A quit left behind by the closed box would end the loop before this call.
  bool toujours_la = false;
  QMetaObject::invokeMethod(
      qApp, [&] {
        toujours_la = true;
        QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
  QCoreApplication::exec();
  EXPECT_TRUE(toujours_la);
  appli.reset();
  libere_bloc_projet();
}

namespace {

// The windows the program registers before the main window's set-up.
class FenetreEtVues : public FenetreTest {
 protected:
  void SetUp() override {
    enregistre_fenetres();
    FenetreTest::SetUp();
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    FenetreTest::TearDown();
  }
  std::vector<std::string> journal;
};

}  // namespace

TEST_F(FenetreEtVues, EveryRequiredLinkIsInstalledOnceTheStartIsDone) {
  EXPECT_EQ(liaisons_requises_manquantes(), std::vector<std::string>{});
  installe_temoin_journal([this](const char* titre, const char* texte, int couleur) {
    if (std::string(titre) == "Link not installed" && couleur == JOURNAL_SEUL) journal.push_back(texte);
  });
  fenetre_principale->timers().advance(250);
  EXPECT_EQ(journal, std::vector<std::string>{});
}

// Every command of every menu the program registers is answered by each window
// that shows the menu (an item nobody answers is greyed), and every menu is
// shown by some window, in the edit or the run state.
TEST_F(FenetreEtVues, EveryMenuCommandIsAnsweredByTheWindowsThatShowIt) {
  noms_isoles_test noms("menus_");
  fenetre_principale->timers().advance(250);  // the default project does not exist
  const QString chemin = QString::fromStdString((dossier / "Atelier.SIM").string());
  platform::set_file_dialog_hook([&](const QString&, const QString&) { return chemin; });
  fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
  ASSERT_FALSE(projet().nom.empty());
  ligne_bloc(projet().bloc, 1, 0).code(LIGNE_EQUATION);
  ligne_bloc(projet().bloc, 2, 0).code(LIGNE_LITTERALE);
  ligne_bloc(projet().bloc, 2, 0).commentaire("LITTERAL");

  std::set<std::string> montres;
  auto verifie = [&](const char* etat) {
    for (int32_t vue : {vue_page_synoptique(0), vue_programme(1), vue_programme(2), vue_page_grafcet(0),
                        int32_t{VUE_FONCTION_PRINCIPALE}, int32_t{VUE_CHRONO}, int32_t{VUE_SCENARIO}})
      fenetre_principale->affiche_vue(vue);
    for (platform::Menu* m : platform::Menu::alive()) {
      const std::string nom = m->resource().toStdString();
      montres.insert(nom);
      for (const platform::MenuItem& item : platform::find_menu(nom)) {
        if (item.kind != platform::MenuKind::Command) continue;
        // The run-time dictionary's "Select" heads the languages: no command.
        const bool titre = item.id == CM_DICO_CHOISIR;
        EXPECT_EQ(m->answers(item.id), !titre) << nom << " item " << item.id << " (" << item.text << "), " << etat;
      }
    }
    ASSERT_TRUE(ferme_vues(true));
    QCoreApplication::processEvents();
  };
  verifie("edit");
  // Run accepted: the windows take their run menus without a run thread.
  projet().etat = etat_run::run_accepte;
  verifie("run");
  projet().etat = etat_run::edition;

  const std::vector<std::string> attendus{"MENU_AIDE_PROG", "MENU_F1",  "MENU_G1",  "MENU_HORO",
                                          "MENU_I1",        "MENU_INI", "MENU_L1",  "MENU_LITT",
                                          "MENU_RUN",       "MENU_RUN_FORM", "MENU_SCENAR", "MENU_STP", "MENU_VISUDYN"};
  EXPECT_EQ(std::vector<std::string>(montres.begin(), montres.end()), attendus);
  EXPECT_EQ(platform::menu_names(), attendus);

  // What the user sees: "Select" greyed, the languages' other items not.
  platform::Menu* run = fenetre_principale->menu(MENU_RUN);
  run->open_popup(CM_POPUP_DICO_RUN);
  EXPECT_FALSE(run->action(CM_DICO_CHOISIR)->isEnabled());
  run->open_popup(CM_POPUP_FORCAGE);
  EXPECT_TRUE(run->action(CM_LISTE_FORCAGE)->isEnabled());
  ferme_session();
  platform::set_file_dialog_hook({});
}
