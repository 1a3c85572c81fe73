/*
 * Drives the application configuration dialog the way a user would, by opening it from the
 * navigator's Configuration item. The tests then check what OK, Cancel, Escape and the close box
 * leave in the project header bytes. SetUp builds a fresh project and the main window with its
 * navigator, then keeps a copy of the header. Each test can then prove nothing was written, or
 * find a field at its byte offset. ouvre reaches the modal dialog through a zero-delay timer,
 * because the navigator's setCurrentItem call does not return until the dialog closes. The tests
 * also cover the range checks, the run state, the language change, help and the French texts.
 */
#include "shell/fenetres/cnf_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <functional>

#include "platform/qt/document.h"
#include "resources/edition.h"
#include "runtime/run/tables_run.h"
#include "shell/configuration/changement_langue.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/traductions.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "fenetre_test.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "runtime/run/run_en_cours.h"

namespace {

class CnfApp : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // Stored views are cleared and only cnf_app is registered, so selecting VUE_APPLICATION in the
    // navigator opens this dialog.
    efface_enregistrements_vues();
    enregistre_cnf_app();
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    tables_vers_projet();
    programme().langue = "??";
    w = fenetre_principale;
    // The window is sized and its views placed before the navigator is built, because the
    // navigator's item is what opens the dialog.
    w->resize(800, 600);
    w->place_vues();
    w->construit_navigateur();
    ASSERT_NE(w->navigateur.data(), nullptr);
    // As read from a file: the lock byte equals the copy taken by the read.
    entete(projet().bloc).octet_verrou(copie_verrou_lue());
    // The snapshot is taken after the lock byte is set, so entete_intacte compares against the
    // header as it stands when the dialog opens.
    std::memcpy(avant, projet().bloc, entete_projet::taille);
  }
  // The translation hook, the language and the supervisor mode are put back, because tests change
  // them and they outlive the fixture.
  void TearDown() override {
    installe_traduction_application({});
    efface_enregistrements_vues();
    programme().langue = "??";
    run().mode_superviseur = false;
    FenetreTest::TearDown();
  }

  // Opens the dialog from the navigator's Configuration item and runs `action`
  // on it once it is shown; the dialog must be closed by then.
  void ouvre(const std::function<void(cnf_app&)>& action) {
    bool vu = false;
    // A zero-delay single shot fires only once an event loop runs. Here that loop is the dialog's
    // modal loop, started by setCurrentItem below. vu shows the action really ran.
    QTimer::singleShot(0, [&] {
      auto* d = dynamic_cast<cnf_app*>(QApplication::activeModalWidget());
      // ASSERT_NE inside the lambda returns from the lambda only, not from the test.
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(dialogue_courant.data(), d);
      vu = true;
      action(*d);
      if (d->isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        // A dialog left open is closed with Cancel's id 2 so that setCurrentItem returns, rather
        // than the test waiting forever.
        d->CloseWindow(2);
      }
    });
    w->navigateur->setCurrentItem(w->navigateur->item_de(VUE_APPLICATION));
    EXPECT_TRUE(vu);
    EXPECT_EQ(dialogue_courant.data(), nullptr);
  }
  static QAbstractButton* bouton(cnf_app& d, int id) { return dynamic_cast<QAbstractButton*>(d.controle(id)); }
  static QLineEdit* champ(cnf_app& d, int id) { return dynamic_cast<QLineEdit*>(d.controle(id)); }
  // As the user would: a disabled control does not change.
  static void coche(cnf_app& d, int id, bool etat = true) {
    // The box is clicked only when its state differs from the one wanted, so asking twice for the
    // same state does not toggle it back.
    if (bouton(d, id)->isChecked() != etat) bouton(d, id)->click();
  }
  // Ids 1 and 2 are OK and Cancel; the French test finds "Annuler" on 2.
  static void ok(cnf_app& d) { bouton(d, 1)->click(); }
  static void annule(cnf_app& d) { bouton(d, 2)->click(); }
  // Changes every field the user can change.
  static void change_tout(cnf_app& d) {
    // Every value lies inside the ranges the dialog checks: priority 5 within 1 to 6, period 250
    // within 1 to 999, and backup 4 within 0 to 5 minutes. OK therefore accepts them.
    for (int id : {1002, 1001, 1008, 1006, 1010, 1015, 1028, 1022, 1023, 1024, 1027}) coche(d, id);
    champ(d, 1021)->setText("5");
    champ(d, 1019)->setText("250");
    champ(d, 1016)->setText("4");
    champ(d, 1014)->setText("gedit");
  }
  // The word is read little-endian: bytes 0x03 then 0x01 at offset 54 read as 0x0103.
  uint16_t mot(size_t offset) const { return static_cast<uint16_t>(projet().bloc[offset] | projet().bloc[offset + 1] << 8); }
  bool entete_intacte() const { return std::memcmp(avant, projet().bloc, entete_projet::taille) == 0; }

  dor32_win* w = nullptr;
  uint8_t avant[entete_projet::taille];
};

TEST_F(CnfApp, NavigatorOpensItWithTheHeaderShown) {
  // Byte 48 is set to 0 in both the copy and the project, so the header still matches before the
  // dialog opens.
  projet().bloc[48] = avant[48] = 0;
  ouvre([](cnf_app& d) {
    EXPECT_EQ(d.windowTitle(), "Application Configuration");
    EXPECT_TRUE(d.isModal());
    for (int id : {1003, 999, 1007, 1004, 1009}) EXPECT_TRUE(bouton(d, id)->isChecked()) << id;
    for (int id : {1002, 1000, 1001, 1008, 1005, 1006, 1010, 1011, 1015, 1028, 1022, 1023, 1024, 1027})
      EXPECT_FALSE(bouton(d, id)->isChecked()) << id;
    EXPECT_FALSE(d.controle(1024)->isEnabled()) << "no sharing at opening";
    EXPECT_EQ(champ(d, 1021)->text(), "3");
    EXPECT_EQ(champ(d, 1019)->text(), "10");
    EXPECT_EQ(champ(d, 1016)->text(), "0");
    EXPECT_EQ(champ(d, 1014)->text(), "WordPad.exe");
    auto* creation = dynamic_cast<QListWidget*>(d.controle(1012));
    ASSERT_EQ(creation->count(), 1);
    EXPECT_EQ(creation->currentItem()->text(), "??");
    ok(d);
  });
  EXPECT_EQ(projet().bloc[48], 9) << "the stored 0 goes back as Auto";
  // Putting the 0 back removes the one expected difference, so every other header byte is checked
  // unchanged.
  projet().bloc[48] = 0;
  EXPECT_TRUE(entete_intacte());
}

TEST_F(CnfApp, OkWritesEveryFieldIntoTheHeaderBytes) {
  ouvre([](cnf_app& d) {
    change_tout(d);
    coche(d, 1003);
    coche(d, 1011);
    ok(d);
  });
  // The fields land as follows: the priority field 1021 in the word at 21, the period field 1019
  // in the word at 46, and the backup field 1016 in byte 42. The editor name goes into the
  // dictionary, not the header.
  EXPECT_EQ(mot(54), 0x0103);
  EXPECT_EQ(mot(56), 2);
  EXPECT_EQ(projet().bloc[19], 0x28);
  EXPECT_EQ(mot(58), 6);
  EXPECT_EQ(projet().bloc[48], 11);
  EXPECT_EQ(projet().bloc[20], projet().bloc[33]) << "protection sets the lock byte";
  EXPECT_EQ(projet().bloc[49], 4 + 1) << "slave data was not changeable";
  EXPECT_EQ(mot(21), 5);
  EXPECT_EQ(mot(46), 250);
  EXPECT_EQ(projet().bloc[42], 4);
  EXPECT_EQ(projet().dico.editeur_unicode(), "gedit");
  // No warning box appeared, so OK accepted every field.
  EXPECT_TRUE(boites.empty());

  // Opened again, the dialog shows what was stored; the slave box is free now.
  ouvre([](cnf_app& d) {
    for (int id : {1003, 1001, 1008, 1006, 1011, 1015, 1028, 1022, 1023, 1027})
      EXPECT_TRUE(bouton(d, id)->isChecked()) << id;
    EXPECT_TRUE(d.controle(1024)->isEnabled());
    // Box 1024 can be checked now. With 1027 and 1022 cleared as well, byte 49 moves from 5 to 3.
    coche(d, 1024);
    coche(d, 1027, false);
    coche(d, 1022, false);
    ok(d);
  });
  EXPECT_EQ(projet().bloc[49], 3);
  EXPECT_EQ(projet().bloc[20], projet().bloc[33]) << "unchecking does not unlock";
}

TEST_F(CnfApp, EachFailedCheckWarnsAndTheDialogStaysOpen) {
  ouvre([this](cnf_app& d) {
    change_tout(d);
    champ(d, 1021)->setText("12");
    champ(d, 1019)->setText("");
    champ(d, 1016)->setText("9");
    // One OK runs every check and adds one box per failing field, in the order priority, period,
    // backup.
    ok(d);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(boites.size(), 3u);
    EXPECT_EQ(boites[0].texte, "Priority must be from 1 to 6");
    EXPECT_EQ(boites[1].texte, "Period range is 1 to 999");
    EXPECT_EQ(boites[2].texte, "Backup range is 0 to 5 min");
    for (const boite_vue& b : boites) {
      EXPECT_EQ(b.titre, "Configuration Error");
      EXPECT_EQ(b.drapeaux, platform::MB_OK | platform::MB_ICONWARNING);
    }
    EXPECT_TRUE(entete_intacte()) << "a refused OK stores nothing";

    // One field still wrong: one box.
    boites.clear();
    champ(d, 1021)->setText("6");
    champ(d, 1019)->setText("1500");
    ok(d);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, "Backup range is 0 to 5 min");
    EXPECT_TRUE(d.isVisible());
    annule(d);
  });
  EXPECT_TRUE(entete_intacte()) << "Cancel after refused OKs";
  // The editor name typed by change_tout is not stored after a refused OK followed by Cancel.
  EXPECT_EQ(projet().dico.editeur_unicode(), "WordPad.exe");
}

TEST_F(CnfApp, CancelAndEscapeChangeNothing) {
  ouvre([](cnf_app& d) {
    change_tout(d);
    annule(d);
  });
  EXPECT_TRUE(entete_intacte());
  ouvre([](cnf_app& d) {
    change_tout(d);
    // reject() is the path Escape takes.
    d.reject();
  });
  EXPECT_TRUE(entete_intacte());
  EXPECT_EQ(projet().dico.editeur_unicode(), "WordPad.exe");
}

TEST_F(CnfApp, CloseBoxActsAsOkWithTheSameChecks) {
  ouvre([this](cnf_app& d) {
    // A period of 0 is outside 1 to 999. The close box runs OK's checks, so it shows one box and
    // keeps the dialog.
    champ(d, 1019)->setText("0");
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(boites.size(), 1u);
    champ(d, 1019)->setText("40");
    // With 40 the checks pass, and this second close stores 40 in the word at 46.
    d.close();
  });
  EXPECT_EQ(mot(46), 40);
}

TEST_F(CnfApp, WhileRunningOnlySupervisorIsLiveAndNotStored) {
  // In the run state every header field is disabled. Only the supervisor box, 995, OK and Cancel
  // stay live.
  projet().etat = etat_run::en_marche;
  ouvre([](cnf_app& d) {
    // The radio buttons carry consecutive ids starting at 999, nombre_radios of them.
    for (int k = 0; k < cnf_app::nombre_radios; ++k) EXPECT_FALSE(d.controle(999 + k)->isEnabled());
    for (int id : {1021, 1019, 1014, 1016, 1012, 1013, 1022, 1023, 1024, 1027, 1015})
      EXPECT_FALSE(d.controle(id)->isEnabled()) << id;
    for (int id : {1028, 995, 1, 2}) EXPECT_TRUE(d.controle(id)->isEnabled()) << id;
    coche(d, 1028);
    ok(d);
  });
  // The supervisor box acts on run() at once and is never written to the header.
  EXPECT_TRUE(run().mode_superviseur.load());
  EXPECT_TRUE(entete_intacte()) << "byte 19 keeps its value";
  ouvre([](cnf_app& d) {
    coche(d, 1028, false);
    annule(d);
  });
  EXPECT_FALSE(run().mode_superviseur.load()) << "the box acts whatever button closes the dialog";
  EXPECT_TRUE(entete_intacte());
  ouvre([](cnf_app& d) {
    coche(d, 1028);
    d.close();
  });
  EXPECT_TRUE(run().mode_superviseur.load()) << "the close box too";
  // The edition state is restored before the fixture's TearDown.
  projet().etat = etat_run::edition;
}

TEST_F(CnfApp, AnotherCreationLanguageTranslatesAndRetitles) {
  projet().dico.nombre_langues(2);
  projet().dico.code_langue(0, "FRA");
  projet().dico.code_langue(1, "ENG");
  entete(projet().bloc).langue_creation("ENG");
  entete(projet().bloc).langue_run("ENG");
  programme().langue = "ENG";
  int traductions = 0;
  // The hook stands in for the application's translation. It checks the direction, counts the
  // calls and returns true.
  installe_traduction_application([&](const std::string& de, const std::string& vers, bool en_marche) {
    EXPECT_EQ(de, "ENG");
    EXPECT_EQ(vers, "FRA");
    EXPECT_FALSE(en_marche);
    ++traductions;
    return true;
  });
  ouvre([](cnf_app& d) { ok(d); });
  EXPECT_EQ(traductions, 0) << "same language: nothing translated";
  ouvre([](cnf_app& d) {
    auto* creation = dynamic_cast<QListWidget*>(d.controle(1012));
    ASSERT_EQ(creation->count(), 2);
    EXPECT_EQ(creation->item(0)->text(), "ENG") << "sorted";
    // Row 0 is ENG, the creation language, and it is selected at opening.
    EXPECT_EQ(creation->currentRow(), 0);
    creation->setCurrentRow(1);
    ok(d);
  });
  EXPECT_EQ(traductions, 1);
  EXPECT_EQ(programme().langue, "FRA");
  // Bytes 25 to 32 now read FRA then ENG: the first code took the new creation language and the
  // second kept ENG.
  EXPECT_EQ(0, std::memcmp(projet().bloc + 25, "FRA\0ENG\0", 8));
  EXPECT_TRUE(cadre->windowTitle().endsWith("[FRA]")) << cadre->windowTitle().toStdString();
}

TEST_F(CnfApp, HelpOpensTheManualAndKeepsTheDialog) {
  // A small file with the manual's name is written in the program folder, so Help finds a file to
  // open.
  std::ofstream(std::filesystem::path(programme().dossier) / edition.manuel_pdf) << "%PDF";
  std::vector<QString> ouverts;
  // The opener records each path instead of launching a viewer. Passing {} afterwards removes it.
  platform::set_document_opener([&](const QString& chemin) {
    ouverts.push_back(chemin);
    return true;
  });
  ouvre([](cnf_app& d) {
    bouton(d, cnf_app::id_aide)->click();
    EXPECT_TRUE(d.isVisible());
    annule(d);
  });
  platform::set_document_opener({});
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_TRUE(ouverts[0].endsWith(QString("/") + edition.manuel_pdf)) << ouverts[0].toStdString();
}

TEST_F(CnfApp, FrenchProgramShowsFrenchTexts) {
  // The French translations are loaded from the Qt resources; retire_traductions removes them at
  // the end.
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  ouvre([](cnf_app& d) {
    EXPECT_EQ(d.windowTitle(), "Configuration de l'application");
    EXPECT_EQ(bouton(d, 1003)->text(), "Oui");
    EXPECT_EQ(bouton(d, 1007)->text(), "Développeur");
    EXPECT_EQ(bouton(d, 2)->text(), "Annuler");
    annule(d);
  });
  retire_traductions();
}

}  // namespace
