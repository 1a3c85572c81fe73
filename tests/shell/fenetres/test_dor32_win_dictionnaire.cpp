// The dictionary commands of the main window, headless: language items, Export,
// Import, Initialize, and the labels at Run and Stop.
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTimer>
#include <fstream>

#include "enregistrements/ligne_programme.h"
#include "platform/files.h"
#include "platform/qt/document.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/menus.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/tache_run.h"
#include "shell/configuration/changement_langue.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/dictionnaire/fichier_dictionnaire.h"
#include "shell/dictionnaire/traduction.h"
#include "shell/fenetres/dicobox.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/menus/commandes.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "enregistrements/champs_objet.h"
#include "fenetre_test.h"
#include "shell/journal/message_journal.h"
#include "noms_isoles.h"
#include "programme_factice.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "runtime/run/run_en_cours.h"

namespace {

using objet = champs_objet<taille_objet_graphique>;

// A project in English with a French column: a text "Start" and a valve "Start".
class DictionnaireFenetre : public FenetreTest {
 protected:
  // Each fixture gets its own isolated set of names, tagged "dico".
  noms_isoles_test noms{"dico"};
  // This is the path the file dialog hook returns for every Open or Save dialog. Tests set it
  // before Export or Import, and the empty default stands for no choice.
  QString choisi;
  // The message box hook returns this answer for every box. InitializeEmptiesUnlessNo changes it
  // to IDNO, then to IDYES.
  int reponse = platform::IDOK;
  // Every path handed to the document opener is kept here, so a test can show that a text file
  // never went to the document viewer.
  std::vector<QString> documents;

  // Builds a project in memory, serialises it with image_sim, and writes it as Dico.SIM in the
  // test folder. Its path becomes the single command-line argument the window starts with.
  std::vector<std::string> arguments() override {
    std::vector<uint8_t> bloc(taille_bloc_projet, 0);
    auto dico = std::make_unique<dictionnaire>();
    remplit_nouveau_projet(bloc.data(), *dico, 1);
    entete(bloc.data()).periode(10);
    entete(bloc.data()).horodatage(0);
    // The creation language is EN and the run language FR, so Run switches labels to French and
    // Stop switches them back.
    entete(bloc.data()).langue_creation("EN");
    entete(bloc.data()).langue_run("FR");
    ligne_bloc(bloc.data(), 0, 0).code(LIGNE_FIN);
    dico->editeur_unicode("");
    // Words are indexed as mot(language, word): language 0 is EN and 1 is FR. Word 0 is
    // Start/Démarrer and word 1 is Stop/Arrêt.
    dico->nombre_langues(2);
    dico->code_langue(0, "EN");
    dico->code_langue(1, "FR");
    dico->nombre_mots(2);
    dico->mot(0, 0, u"Start");
    dico->mot(1, 0, u"D\u00E9marrer");
    dico->mot(0, 1, u"Stop");
    dico->mot(1, 1, u"Arr\u00EAt");
    // A champs_objet view is laid over the raw bytes of object 0 on page 0, so its type and label
    // are written straight into the block.
    auto* texte = reinterpret_cast<objet*>(adresse_objet(bloc.data(), 0, 0));
    texte->type_objet(700);
    texte->libelle(u"Start");
    // Object 1 has the same label as object 0. Its type, 1501, is the one whose label the language
    // switch leaves untouched.
    auto* vanne = reinterpret_cast<objet*>(adresse_objet(bloc.data(), 0, 1));
    vanne->type_objet(1501);
    vanne->libelle(u"Start");
    const std::vector<uint8_t> image = image_sim(bloc.data(), *dico);
    // The file is written in binary mode so the image's bytes reach the file unchanged.
    std::ofstream(dossier / "Dico.SIM", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return {(dossier / "Dico.SIM").string()};
  }
  // The base SetUp runs first, since it starts the window on arguments(). The hooks can only be
  // installed after that.
  void SetUp() override {
    FenetreTest::SetUp();
    // The zero wait is restored to 500 in TearDown.
    run().attente_fin_ms = 0;
    donne_verrou_dessin();
    platform::set_file_dialog_hook([this](const QString&, const QString&) { return choisi; });
    platform::set_document_opener([this](const QString& c) {
      documents.push_back(c);
      return true;
    });
    // Every box is recorded with its title, text and flags, and answered with reponse without
    // being shown.
    platform::set_message_box_hook([this](const QString& t, const QString& c, unsigned f) {
      boites.push_back({t, c, f});
      return reponse;
    });
    // Advancing the timers by 250 ms fires the start-up timer, which opens the project named on
    // the command line. The name then reads upper-cased.
    fenetre_principale->timers().advance(250);
    ASSERT_EQ(projet().nom, "DICO.SIM");
    programme().langue = "EN";
  }
  void TearDown() override {
    // A project left running by a test is stopped before the hooks are removed and the window torn
    // down.
    if (projet().etat == etat_run::en_marche) fenetre_principale->EvCommand(CM_STOP);
    run().attente_fin_ms = 500;
    platform::set_file_dialog_hook({});
    platform::set_document_opener({});
    FenetreTest::TearDown();
  }
  // Returns the label of object i on page 0 of the open project's block.
  std::u16string libelle(int i) { return reinterpret_cast<objet*>(adresse_objet(projet().bloc, 0, i))->libelle(); }
  // The stop-state popup lives in MENU_STP and any other popup in MENU_RUN. open_popup refills the
  // items before they are read.
  QStringList langues_du_menu(int popup) {
    platform::Menu* m = fenetre_principale->menu(popup == CM_POPUP_DICO_STP ? MENU_STP : MENU_RUN);
    m->open_popup(popup);
    QStringList l;
    for (QAction* a : m->popup(popup)->actions()) {
      // Only language items, whose text starts with '[', are kept. A checked item gets a '*',
      // which gives for example ["[EN]*", "[FR]"].
      if (a->text().startsWith('[')) l << a->text() + (a->isChecked() ? "*" : "");
    }
    return l;
  }
  // The export options dialog answered with its boxes as given.
  void repond_dicobox(bool inutilises, bool textes, bool ok) {
    // A zero-delay timer fires only once the modal dialog's own event loop runs, so it finds the
    // dialog as the active modal widget.
    QTimer::singleShot(0, [=] {
      auto* d = dynamic_cast<dicobox*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d);
      // Both checks cover the dialog's initial state: unused rows off and texts on. The boxes are
      // then set as asked.
      EXPECT_FALSE(d->inutilises()->isChecked());
      EXPECT_TRUE(d->textes()->isChecked());
      d->inutilises()->setChecked(inutilises);
      d->textes()->setChecked(textes);
      ok ? d->accept() : d->reject();
    });
  }
};

TEST_F(DictionnaireFenetre, LanguageItemsCarryTheCheckMarkAndSwitchTheLabels) {
  EXPECT_EQ(langues_du_menu(CM_POPUP_DICO_STP), QStringList({"[EN]*", "[FR]"}));
  // CM_LANGUE_0 + 1 picks language index 1, which is FR in this dictionary.
  fenetre_principale->EvCommand(CM_LANGUE_0 + 1);
  EXPECT_TRUE(projet().libelles_traduits);
  EXPECT_EQ(libelle(0), u"D\u00E9marrer");
  EXPECT_EQ(libelle(1), u"Start") << "valves keep their label";
  EXPECT_EQ(programme().langue, "FR");
  EXPECT_EQ(entete(projet().bloc).langue_creation(), "FR") << "editing: FR is the new creation language";
  EXPECT_EQ(langues_du_menu(CM_POPUP_DICO_STP), QStringList({"[EN]", "[FR]*"}));
  EXPECT_TRUE(cadre->windowTitle().endsWith("[FR]")) << "the caption names the language";
  fenetre_principale->EvCommand(CM_LANGUE_0 + 1);
  EXPECT_FALSE(projet().libelles_traduits) << "already in French";
  // With only two languages, index 5 selects nothing and the language stays as it was.
  fenetre_principale->EvCommand(CM_LANGUE_0 + 5);
  EXPECT_EQ(programme().langue, "FR") << "no sixth language";
  fenetre_principale->EvCommand(CM_LANGUE_0);
  EXPECT_EQ(libelle(0), u"Start");
}

TEST_F(DictionnaireFenetre, ExportWritesTheChosenRowsAndImportTakesThemBack) {
  choisi = QString::fromStdString((dossier / "D.TXT").string());
  // Cancel is answered first, so no file may appear at the chosen path.
  repond_dicobox(false, true, false);
  fenetre_principale->EvCommand(CM_DICO_EXPORTER);
  EXPECT_FALSE(platform::file_exists(choisi.toStdString())) << "Cancel writes nothing";

  repond_dicobox(false, true, true);
  fenetre_principale->EvCommand(CM_DICO_EXPORTER);
  const auto octets = platform::read_file(choisi.toStdString());
  ASSERT_TRUE(octets);
  EXPECT_EQ(*octets, texte_dictionnaire(projet().dico, {true, false})) << "only the used row";
  EXPECT_TRUE(boites.empty());

  // A damaged file: refused, the dictionary as it was.
  std::vector<uint8_t> abime(octets->begin() + 2, octets->end());
  const std::string chemin_abime = (dossier / "ABIME.TXT").string();
  ASSERT_EQ(platform::write_file_atomic(chemin_abime, abime.data(), abime.size()), platform::WriteResult::done);
  choisi = QString::fromStdString(chemin_abime);
  fenetre_principale->EvCommand(CM_DICO_IMPORTER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "UNICODE : File or format fault");
  EXPECT_EQ(boites[0].titre, "Import UNICODE");
  EXPECT_EQ(projet().dico.nombre_mots(), 2);
  EXPECT_EQ(projet().dico.mot(1, 1), u"Arr\u00EAt");

  // The journal of the import opens in the user's text editor, which is waited for.
  const std::filesystem::path editeur = dossier / "editeur.sh", ouvert = dossier / "ouvert";
  ecrit_script(editeur, ecrit_entier("echo \"$1\"", ouvert));
  const QByteArray visuel = qgetenv("VISUAL");
  // VISUAL is pointed at a script that writes its first argument to the file ouvert. The variable
  // is restored right after the import.
  qputenv("VISUAL", QByteArray::fromStdString(editeur.string()));
  choisi = QString::fromStdString((dossier / "D.TXT").string());
  fenetre_principale->EvCommand(CM_DICO_IMPORTER);
  qputenv("VISUAL", visuel);
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[1].texte, "Configure Source Language");
  EXPECT_EQ(projet().dico.nombre_mots(), 2) << "one line and the empty row after it";
  EXPECT_EQ(projet().dico.mot(1, 0), u"D\u00E9marrer");
  EXPECT_EQ(projet().dico.mot(1, 1), u"");
  EXPECT_EQ(programme().langue, "??");
  EXPECT_TRUE(documents.empty()) << "a text file goes to the text editor";
  std::ifstream f(ouvert);
  std::string journal;
  std::getline(f, journal);
  EXPECT_EQ(journal, chemin_journal());

  // Several languages and none is the creation language any more.
  repond_dicobox(true, true, true);
  fenetre_principale->EvCommand(CM_DICO_EXPORTER);
  ASSERT_EQ(boites.size(), 3u);
  EXPECT_EQ(boites[2].texte, "Configure Source Language");
  EXPECT_EQ(boites[2].titre, "Export UNICODE");
  EXPECT_EQ(*platform::read_file(choisi.toStdString()), *octets) << "the file chosen is kept";
}

TEST_F(DictionnaireFenetre, InitializeEmptiesUnlessNo) {
  reponse = platform::IDNO;
  fenetre_principale->EvCommand(CM_DICO_INITIALISER);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Initialisation ?");
  EXPECT_EQ(boites[0].titre, "Dictionary");
  EXPECT_EQ(projet().dico.nombre_langues(), 2);
  reponse = platform::IDYES;
  fenetre_principale->EvCommand(CM_DICO_INITIALISER);
  EXPECT_EQ(projet().dico.nombre_langues(), 0);
  EXPECT_EQ(entete(projet().bloc).langue_creation(), "??");
  EXPECT_EQ(langues_du_menu(CM_POPUP_DICO_STP), QStringList());
}

TEST_F(DictionnaireFenetre, RunShowsTheRunLanguageAndStopTheEditOne) {
  // A second 250 ms advance fires the run timer armed after the start-up project opened. The run
  // then starts on another thread, so attend polls until the state becomes en_marche.
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  EXPECT_EQ(libelle(0), u"D\u00E9marrer");
  EXPECT_EQ(programme().langue, "FR");
  EXPECT_EQ(langues_du_menu(CM_POPUP_DICO_RUN), QStringList({"[EN]", "[FR]*"}));
  fenetre_principale->EvCommand(CM_STOP);
  // Stop must bring the state back to edition, with EN labels and EN as both the program and
  // creation language.
  ASSERT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_EQ(libelle(0), u"Start");
  EXPECT_EQ(programme().langue, "EN");
  EXPECT_EQ(entete(projet().bloc).langue_creation(), "EN");
}

}  // namespace

namespace {

TEST_F(DictionnaireFenetre, TheSettingsDialogsLanguageChangeTranslatesTheLabels) {
  // The settings dialog's language change translates the labels the same way the menu does, and
  // updates both the header and the program language.
  EXPECT_TRUE(change_langue_creation("FR"));
  EXPECT_EQ(libelle(0), u"D\u00E9marrer");
  EXPECT_EQ(entete(projet().bloc).langue_creation(), "FR");
  EXPECT_EQ(programme().langue, "FR");
}

}  // namespace
