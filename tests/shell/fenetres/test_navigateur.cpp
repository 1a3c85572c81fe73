/*
 * Tests the project tree of the main window dor32_win. The tree is built from a project, and each
 * item has a numeric id: groups such as 300 for graphics pages or 500 for programs, with their
 * children numbered after them. Selecting an item or calling affiche_vue shows the registered view
 * for it, keeps a history for ferme_vue, and updates vue_active and vue_courante. The tests also
 * cover renaming, preference edits written to TANDORIL.INI, context menus, and starting the text
 * editor for Messages. Modal dialogs are answered from zero-delay timers that fire inside their
 * event loops, and vue_essai records every show.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <thread>

#include "enregistrements/ligne_programme.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "platform/bytes.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/traductions.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/preferences/preferences.h"
#include "shell/projet/nouveau_projet.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"
#include "enregistrements/objet_graphique.h"
#include "fenetre_test.h"
#include "programme_factice.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

// The key carries no text; sendEvent handles it before returning.
void touche(QWidget* w, int cle, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent appui(QEvent::KeyPress, cle, m);
  QApplication::sendEvent(w, &appui);
}

// Answers the next modal text entry with `texte` and the keypad's OK key.
void repond_saisie(const QString& texte) {
  // The timer has to be started before the call that opens the entry, since the call blocks in the
  // modal loop. The ASSERT only leaves this lambda.
  QTimer::singleShot(0, [texte] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->champ()->setText(texte);
    d->touche(14)->click();
  });
}

// A view window standing in for the windows of later subsystems.
struct vue_essai {
  // Each id passed to a show call, in order. nouvelles holds, at the same index, whether that call
  // came right after the window was made.
  std::vector<int32_t> montrees;
  std::vector<bool> nouvelles;
  // The first function makes a plain QWidget child of the main window. The second records each
  // show. It captures this, so the vue_essai has to outlive its registration, as the fixture
  // members do.
  fabrique_vue fabrique() {
    return {[](dor32_win& w) { return new QWidget(&w); },
            [this](QWidget*, int32_t id, bool nouveau) {
              montrees.push_back(id);
              nouvelles.push_back(nouveau);
            }};
  }
};

class Navigateur : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    objet_bloc(projet().bloc, 0, 0).type_objet(700);
    objet_bloc(projet().bloc, 5, 0).type_objet(700);
    platform::put_text(adresse_nom_page_synoptique(projet().bloc, 5), taille_nom_page, "Pumps");
    ligne_bloc(projet().bloc, 1, 0).code(LIGNE_EQUATION);
    ligne_bloc(projet().bloc, 2, 0).code(LIGNE_LITTERALE);
    ligne_bloc(projet().bloc, 2, 0).commentaire("LITTERAL");
    programme().preferences = preferences_utilisateur{};
    w = fenetre_principale;
    w->resize(800, 600);
    w->place_vues();
  }
  void TearDown() override {
    efface_enregistrements_vues();
    FenetreTest::TearDown();
  }
  void construit() {
    w->construit_navigateur();
    ASSERT_NE(w->navigateur.data(), nullptr);
    nav = w->navigateur;
  }
  // Ids of a group's children in tree order; empty when the group is missing.
  std::vector<int32_t> enfants(int32_t groupe) {
    std::vector<int32_t> ids;
    QTreeWidgetItem* g = nav->item_de(groupe);
    for (int i = 0; g && i < g->childCount(); ++i) ids.push_back(navigateur::id_de(g->child(i)));
    return ids;
  }
  QString texte(int32_t id) {
    QTreeWidgetItem* i = nav->item_de(id);
    return i ? i->text(0) : "<absent>";
  }
  // Reads the whole preferences file; returns an empty string when the file does not exist.
  std::string ini() {
    std::ifstream f(dossier / "TANDORIL.INI");
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  dictionnaire dico;
  dor32_win* w = nullptr;
  navigateur* nav = nullptr;
  vue_essai synoptique, liste, litteral, chrono;
};

}  // namespace

TEST_F(Navigateur, OpeningAProjectBuildsItsTree) {
  // The current view and a history entry are set before the build so the checks below can prove
  // that the build clears them.
  w->vue_courante = 301;
  w->historique_vues.empile(HISTO_CHRONO, 202, etat_run::edition);
  construit();
  EXPECT_TRUE(w->navigateur_construit);
  EXPECT_EQ(nav->objectName(), "500");
  EXPECT_EQ(nav->geometry(), QRect(0, 0, largeur_navigateur, w->height()));
  EXPECT_EQ(nav->topLevelItemCount(), 3);
  EXPECT_EQ(texte(0), "Project");
  EXPECT_EQ(texte(1000), "Messages");
  EXPECT_EQ(texte(2000), "Preferences");
  EXPECT_EQ(enfants(300), (std::vector<int32_t>{301, 306}));
  EXPECT_EQ(texte(301), "Page 0");
  EXPECT_EQ(texte(306), "Pumps");
  EXPECT_EQ(enfants(500), (std::vector<int32_t>{502, 503}));
  EXPECT_EQ(texte(502), "Sr1_(LD)");
  EXPECT_EQ(texte(503), "Sr2_(ST)");
  EXPECT_TRUE(enfants(600).empty());
  EXPECT_EQ(enfants(2101), (std::vector<int32_t>{2102, 2103, 2104, 2105, 2106}));
  EXPECT_EQ(enfants(2201).front(), 2202);
  EXPECT_TRUE(nav->item_de(0)->isExpanded());
  EXPECT_TRUE(nav->item_de(300)->isExpanded());
  EXPECT_TRUE(nav->item_de(500)->isExpanded());
  EXPECT_FALSE(nav->item_de(600)->isExpanded());
  // The previous project's view state is gone.
  EXPECT_EQ(w->vue_courante, 0);
  EXPECT_EQ(w->historique_vues.entrees[HISTO_CHRONO].age, 0);
  EXPECT_EQ(vue_active.load(), ACTIVE_AUCUNE);
  // No preferences file yet: it is written with the defaults, 37 lines.
  const std::string f = ini();
  EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 37);
  EXPECT_EQ(f.substr(0, 23), "Ladder.Colors.Counter=0");
  // With defaults written and nothing read, the profile item shows its key with no value.
  EXPECT_EQ(texte(2302), "Profil.1") << "nothing was read";
  EXPECT_EQ(nav->premier_enfant(300), 301);
  EXPECT_EQ(nav->premier_enfant(600), 0);

  // The tree is deleted later, so posted DeferredDelete events are flushed before the guarded
  // pointer can read null.
  w->detruit_navigateur();
  EXPECT_FALSE(w->navigateur_construit);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w->navigateur.data(), nullptr);
}

TEST_F(Navigateur, FrenchProgramShowsFrenchFixedItemsAndKeepsTheKeys) {
  // Fixed labels are translated, while the user's page name "Pumps" and the keys in the
  // preferences file stay as they were.
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  construit();
  EXPECT_EQ(texte(0), "Projet");
  EXPECT_EQ(texte(300), "Graphiques");
  EXPECT_EQ(texte(2000), "Préférences");
  EXPECT_EQ(texte(2100), "Ladder");
  EXPECT_EQ(texte(306), "Pumps");
  EXPECT_EQ(nav->menu_ajout()->actions().front()->text(), "Ajouter");
  retire_traductions();
  EXPECT_EQ(ini().substr(0, 23), "Ladder.Colors.Counter=0");
}

TEST_F(Navigateur, ReportWhileADialogIsOpenDoesNothing) {
  construit();
  QWidget autre;
  // While another dialog is current, a request for view 201 is dropped and opens no modal window.
  dialogue_courant = &autre;
  w->affiche_vue(201);
  dialogue_courant = nullptr;
  EXPECT_EQ(w->vue_courante, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Navigateur, PreferencesFileIsReadAtBuild) {
  // Only three keys are given. Values not in the file keep their defaults, so the literal comment
  // colour stays 5.
  std::ofstream(dossier / "TANDORIL.INI") << "Network.SendMail.Profil.1=office\nLiteral.Tabulations=7\n"
                                           << "Literal.Colors.Keywords=7\n";
  construit();
  EXPECT_EQ(couleurs_litteral.mot_cle, 7) << "the literal colouring takes the preferences";
  EXPECT_EQ(couleurs_litteral.commentaire, 5);
  EXPECT_EQ(texte(2302), "Profil.1=office");
  EXPECT_EQ(texte(2303), "Profil.2");
  EXPECT_EQ(programme().preferences.tabulations, 7);
  EXPECT_EQ(ini(), "Network.SendMail.Profil.1=office\nLiteral.Tabulations=7\nLiteral.Colors.Keywords=7\n")
      << "a readable file is not rewritten";
}

TEST_F(Navigateur, SelectingAnItemShowsItsView) {
  enregistre_vue(vue_synoptique, synoptique.fabrique());
  enregistre_vue(vue_liste, liste.fabrique());
  construit();
  nav->setCurrentItem(nav->item_de(306));
  EXPECT_EQ(synoptique.montrees, (std::vector<int32_t>{306}));
  ASSERT_NE(w->vues[vue_synoptique].data(), nullptr);
  EXPECT_EQ(w->vues[vue_synoptique]->parentWidget(), w);
  // The view fills the area right of the tree, one pixel narrower than the rest of the window.
  EXPECT_EQ(w->vues[vue_synoptique]->geometry(), QRect(largeur_navigateur, 0, w->width() - largeur_navigateur - 1, w->height()));
  EXPECT_EQ(w->vues_ouvertes[vue_synoptique], 1);
  EXPECT_EQ(w->vue_courante, 306);
  EXPECT_EQ(w->noeud_courant, 306);
  EXPECT_EQ(vue_active.load(), ACTIVE_SYNOPTIQUE);
  // Showing page 306 records page index 5 and writes it to the current value of variable (3, 2).
  EXPECT_EQ(derniere_page_ima.load(), 5);
  EXPECT_EQ(fiche_projet(3, 2).courante(), 5) << "SYS_PAGE_TANDORIL";
  EXPECT_EQ(w->historique_vues.entrees[HISTO_SYNOPTIQUE].age, 1);

  nav->setCurrentItem(nav->item_de(502));
  EXPECT_EQ(liste.montrees, (std::vector<int32_t>{502}));
  EXPECT_EQ(vue_active.load(), ACTIVE_LISTE);

  // Back to the page: the same window is told, not made again.
  QWidget* page = w->vues[vue_synoptique];
  nav->setCurrentItem(nav->item_de(301));
  EXPECT_EQ(synoptique.montrees, (std::vector<int32_t>{306, 301}));
  EXPECT_EQ(w->vues[vue_synoptique].data(), page);
  EXPECT_EQ(vue_active.load(), ACTIVE_SYNOPTIQUE);

  // A window asking for its item selects it without showing it again.
  w->selectionne_noeud(300, 6);
  EXPECT_EQ(navigateur::id_de(nav->currentItem()), 306);
  EXPECT_EQ(synoptique.montrees.size(), 2u);
  w->selectionne_noeud(2000, 0);  // not a group of the project: nothing selected
  EXPECT_EQ(navigateur::id_de(nav->currentItem()), 306);
}

TEST_F(Navigateur, ItemsOfUnwrittenWindowsDoNothingVisible) {
  construit();
  // No view is registered, so each selection only sets vue_current; 101 leaves it at -1. No window
  // is made and no message box appears.
  for (int32_t id : {101, 202, 203, 306, 401, 503, 701}) {
    nav->setCurrentItem(nav->item_de(id));
    EXPECT_EQ(w->vue_courante, id == 101 ? -1 : id) << id;
  }
  for (QWidget* v : w->vues) EXPECT_EQ(v, nullptr);
  EXPECT_TRUE(boites.empty());
}

TEST_F(Navigateur, ClosingAViewBringsBackTheMostRecentOne) {
  enregistre_vue(vue_synoptique, synoptique.fabrique());
  enregistre_vue(vue_liste, liste.fabrique());
  enregistre_vue(vue_chrono, chrono.fabrique());
  construit();
  w->affiche_vue(306);
  w->affiche_vue(502);
  w->affiche_vue(202);
  EXPECT_EQ(chrono.montrees, (std::vector<int32_t>{202}));
  // Closing the chrono view shows the most recent remaining view, 502, again. Closing the program
  // view goes back to 306. Closing that leaves the first root item current.
  w->ferme_vue(HISTO_CHRONO);
  EXPECT_EQ(liste.montrees, (std::vector<int32_t>{502, 502}));
  EXPECT_EQ(w->vue_courante, 502);
  w->ferme_vue(HISTO_PROGRAMME);
  EXPECT_EQ(synoptique.montrees, (std::vector<int32_t>{306, 306}));
  w->ferme_vue(HISTO_SYNOPTIQUE);
  EXPECT_EQ(navigateur::id_de(nav->currentItem()), 0) << "nothing left: the first root item";
}

TEST_F(Navigateur, TheRunThreadsPageRequestsArePosted) {
  enregistre_vue(vue_synoptique, synoptique.fabrique());
  construit();
  // demande_vue from another thread only posts the request; the view is shown when the main thread
  // handles its events.
  std::thread([] { demande_vue(306); }).join();
  EXPECT_TRUE(synoptique.montrees.empty()) << "nothing is shown from the run thread itself";
  QCoreApplication::processEvents();
  EXPECT_EQ(synoptique.montrees, (std::vector<int32_t>{306}));
}

TEST_F(Navigateur, AnEmptyProgramAsksForItsLanguage) {
  enregistre_vue(vue_litteral, litteral.fabrique());
  int reponse = QDialog::Rejected;
  enregistre_dialogue(DIALOGUE_CHOIX_LANGAGE, {[&](QWidget* parent, int slot) {
                                                 EXPECT_EQ(slot, 3);
                                                 auto* d = new QDialog(parent);
                                                 QTimer::singleShot(0, d, [d, &reponse] {
                                                   EXPECT_EQ(dialogue_courant.data(), d);
                                                   if (reponse == QDialog::Accepted)
                                                     ligne_bloc(projet().bloc, 3, 0).commentaire("LITTERAL");
                                                   d->done(reponse);
                                                 });
                                                 return d;
                                               },
                                               {}});
  construit();
  w->affiche_vue(504);
  EXPECT_TRUE(litteral.montrees.empty()) << "Cancel leaves the view unchanged";
  EXPECT_EQ(dialogue_courant.data(), nullptr);
  // vue_courante is cleared so the second request is not taken for the current view.
  w->vue_courante = 0;
  reponse = QDialog::Accepted;
  w->affiche_vue(504);
  EXPECT_EQ(litteral.montrees, (std::vector<int32_t>{504}));
  // A window made by this call reports nouveau as true.
  EXPECT_EQ(litteral.nouvelles, (std::vector<bool>{true}));
  EXPECT_EQ(vue_active.load(), ACTIVE_LITTERAL);
}

TEST_F(Navigateur, AddOnGraphicsInsertsTheFirstFreePage) {
  construit();
  nav->setCurrentItem(nav->item_de(300));
  w->noeud_courant = 300;
  nav->menu_ajout()->actions().front()->trigger();
  // Page 1 is the first free index, so 302 is inserted between 301 and 306 with its default name.
  EXPECT_EQ(enfants(300), (std::vector<int32_t>{301, 302, 306}));
  EXPECT_EQ(texte(302), "Page 1");
  EXPECT_EQ(nav->menu_ajout()->actions().front()->text(), "Add");
  EXPECT_EQ(nav->menu_ajout()->actions().front()->data().toInt(), 9000);
}

TEST_F(Navigateur, LabelEditingRenamesPagesAndPrograms) {
  construit();
  nav->setCurrentItem(nav->item_de(400));
  // Items with no name to change, such as 400, start no editor.
  touche(nav, Qt::Key_F2);
  EXPECT_EQ(nav->findChild<QLineEdit*>(), nullptr) << "F2 on Variables starts no edit";

  nav->setCurrentItem(nav->item_de(503));
  touche(nav, Qt::Key_F2);
  auto* editeur = nav->findChild<QLineEdit*>();
  ASSERT_NE(editeur, nullptr);
  editeur->setText("Pump");
  touche(editeur, Qt::Key_Return);
  QCoreApplication::processEvents();
  // The program's label keeps its language suffix, while the name stored in program 2 is the bare
  // text.
  EXPECT_EQ(texte(503), "Pump_(ST)");
  EXPECT_EQ(platform::get_text(adresse_nom_programme(projet().bloc, 2), taille_nom_page), "Pump");

  // The selection moving away before the edit ends still renames the edited page.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  nav->setCurrentItem(nav->item_de(306));
  touche(nav, Qt::Key_F2);
  editeur = nav->findChild<QLineEdit*>();
  ASSERT_NE(editeur, nullptr);
  editeur->setText("Tanks");
  // Moving the selection ends the edit; the name typed still goes to page 5, not to the newly
  // selected 301.
  nav->setCurrentItem(nav->item_de(301));
  QCoreApplication::processEvents();
  EXPECT_EQ(texte(306), "Tanks");
  EXPECT_EQ(texte(301), "Page 0");
  EXPECT_EQ(platform::get_text(adresse_nom_page_synoptique(projet().bloc, 5), taille_nom_page), "Tanks");

  projet().etat = etat_run::en_marche;
  EXPECT_FALSE(nav->edite_libelle(nav->item_de(306))) << "no renaming while running";
  projet().etat = etat_run::edition;
}

TEST_F(Navigateur, PreferenceEditsCheckTheirRange) {
  construit();
  // 10 is outside the allowed range, so tabulations keep their default of 4 and the current view
  // becomes the Preferences group.
  repond_saisie("10");
  nav->setCurrentItem(nav->item_de(2208));
  EXPECT_EQ(programme().preferences.tabulations, 4) << "10 is refused";
  EXPECT_EQ(w->vue_courante, 2000);
  repond_saisie("9");
  w->affiche_vue(2208);  // the item is still the selected one
  EXPECT_EQ(programme().preferences.tabulations, 9);
  EXPECT_NE(ini().find("Literal.Tabulations=9\n"), std::string::npos);

  repond_saisie("1");
  nav->setCurrentItem(nav->item_de(2601));
  // The mouse-inversion preference is also copied into byte 45 of the project block.
  EXPECT_EQ(programme().preferences.inverse_clic, 1);
  EXPECT_EQ(projet().bloc[45], 1);

  // Colours go through the colour chooser: WHITE is refused.
  int choix = 15;
  // The chooser opens on the current colour, 5. After it is accepted, the second function supplies
  // choix as the result.
  enregistre_dialogue(DIALOGUE_CHOIX_COULEUR, {[&](QWidget* parent, int initiale) {
                                                 EXPECT_EQ(initiale, 5);
                                                 auto* d = new QDialog(parent);
                                                 QTimer::singleShot(0, d, [d] { d->accept(); });
                                                 return d;
                                               },
                                               [&](QDialog*) { return choix; }});
  nav->setCurrentItem(nav->item_de(2202));
  EXPECT_EQ(programme().preferences.couleur_commentaires, 5);
  choix = 3;
  // Items 2202 and 2106 set the same preference, and each change writes both the Ladder and the
  // Literal key.
  nav->setCurrentItem(nav->item_de(2106));
  EXPECT_EQ(programme().preferences.couleur_commentaires, 3);
  EXPECT_NE(ini().find("Ladder.Colors.Comments=3\n"), std::string::npos);
  EXPECT_NE(ini().find("Literal.Colors.Comments=3\n"), std::string::npos);

  // Custom colours: the system's colour dialog.
  remplace_dialogue_couleur_systeme([](QWidget*, QColor) { return QColor(0x11, 0x22, 0x33); });
  nav->setCurrentItem(nav->item_de(2403));
  // Red 0x11, green 0x22, blue 0x33 are stored with blue in the high byte, giving 0x332211. They
  // are written to the file as eight hex digits.
  EXPECT_EQ(programme().palette[18], 0x332211u);
  EXPECT_NE(ini().find("CustColors.c18=00332211\n"), std::string::npos);
}

// Without any editor that starts, Messages says so and names the file.
TEST_F(Navigateur, MessagesWithoutAnEditorSaySo) {
  construit();
  const QByteArray visuel = qgetenv("VISUAL");
  // VISUAL points at a path that does not exist, then goes back to its old value so later tests
  // see what they expect.
  qputenv("VISUAL", QByteArray::fromStdString((dossier / "no-such-editor").string()));
  nav->setCurrentItem(nav->item_de(1000));
  qputenv("VISUAL", visuel);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Text editor");
  EXPECT_TRUE(boites[0].texte.startsWith("No text editor could be started for\n" +
                                         QString::fromStdString(chemin_journal()) + "\n"))
      << boites[0].texte.toStdString();
}

TEST_F(Navigateur, JournalOpensInTheTextEditorWhileTheEventLoopRuns) {
  construit();
  // The editor writes its arguments, one per line, and ends only once the
  // window's event loop has run a timer during the wait (or after two minutes,
  // should the test never get there).
  const std::filesystem::path script = dossier / "editeur.sh", arguments = dossier / "arguments",
                              signal = dossier / "signal";
  // The script writes each argument on its own line, then waits for the signal file for at most
  // 12000 turns of 0.01 seconds.
  ecrit_script(script, ecrit_entier("for a in \"$@\"; do echo \"$a\"; done", arguments) + "n=0\nwhile [ ! -f '" +
                           signal.string() + "' ] && [ $n -lt 12000 ]; do sleep 0.01; n=$((n+1)); done\n");
  const QByteArray visuel = qgetenv("VISUAL");
  qputenv("VISUAL", QByteArray::fromStdString(script.string()));
  bool desactivee = false;
  // This timer can only fire if the event loop keeps running while the editor runs. It records
  // whether the frame was disabled at that moment, then releases the script.
  QTimer::singleShot(0, [&] {
    desactivee = !cadre->isEnabled();
    std::ofstream(signal) << "ok";
  });
  nav->setCurrentItem(nav->item_de(1000));
  qputenv("VISUAL", visuel);
  EXPECT_TRUE(desactivee) << "the window refuses input while the editor runs";
  EXPECT_TRUE(cadre->isEnabled());
  std::ifstream f(arguments);
  std::string ligne;
  std::getline(f, ligne);
  EXPECT_EQ(ligne, chemin_journal());
  // A path containing spaces would still have to arrive as a single line.
  EXPECT_FALSE(std::getline(f, ligne)) << "the path is one argument";
  EXPECT_EQ(w->vue_courante, 1000);
  EXPECT_EQ(vue_active.load(), ACTIVE_EDITION_EXTERNE);
}

TEST_F(Navigateur, AfterAReportTheMostRecentViewComesBack) {
  enregistre_vue(vue_synoptique, synoptique.fabrique());
  construit();
  w->affiche_vue(306);
  // View 201 opens a modal report dialog, which must also be the current dialog. Rejecting it
  // leaves the print mask at 0 and shows 306 again.
  QTimer::singleShot(0, [] {
    auto* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d, dialogue_courant.data());
    static_cast<QDialog*>(d)->reject();
  });
  w->affiche_vue(201);
  EXPECT_EQ(projet().masque_impression, 0);
  EXPECT_EQ(synoptique.montrees, (std::vector<int32_t>{306, 306}));
  EXPECT_EQ(w->vue_courante, 306);
}

namespace {
void souris(QWidget* vue, QEvent::Type type, Qt::MouseButton bouton, QPointF p = QPointF(5, 5)) {
  // A release holds no buttons; a press or a double click holds the button itself.
  const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton);
  QMouseEvent e(type, p, vue->mapToGlobal(p), bouton, tenus, Qt::NoModifier);
  QApplication::sendEvent(vue, &e);
}
// A right click on the item of that id, where the tree draws it.
void clic_droit(navigateur* nav, int32_t id) {
  // Clicks at the centre of the item's rectangle, in viewport coordinates, which is where the tree
  // maps the click to an item.
  souris(nav->viewport(), QEvent::MouseButtonPress, Qt::RightButton,
         QPointF(nav->visualItemRect(nav->item_de(id)).center()));
}
}  // namespace

TEST_F(Navigateur, KeysAndMouseOfTheTree) {
  enregistre_vue(vue_synoptique, synoptique.fabrique());
  construit();
  touche(nav, Qt::Key_F9, Qt::ControlModifier);
  // Ctrl+F9 sets timer 35000's period to 100.
  EXPECT_EQ(w->timers().period(35000), 100);

  // A click on the selected item opens it again once no view is in front.
  nav->setCurrentItem(nav->item_de(306));
  vue_active = ACTIVE_AUCUNE;
  // A release on the selected item shows its view again only when no view is active. With the
  // external editor active, it only resets vue_active.
  souris(nav->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(synoptique.montrees, (std::vector<int32_t>{306, 306}));
  vue_active = ACTIVE_EDITION_EXTERNE;
  souris(nav->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(vue_active.load(), ACTIVE_AUCUNE);

  // The right button: the pop-up on a group, nothing while running.
  w->vue_courante = 300;
  nav->setCurrentItem(nav->item_de(300));
  projet().etat = etat_run::en_marche;
  clic_droit(nav, 300);
  EXPECT_FALSE(nav->menu_ajout()->isVisible());
  projet().etat = etat_run::edition;
  clic_droit(nav, 300);
  EXPECT_TRUE(nav->menu_ajout()->isVisible());
  EXPECT_EQ(w->noeud_courant, 300);
  nav->menu_ajout()->hide();

  // While locked, choosing an item opens nothing.
  projet().verrou_actif = 1;
  nav->setCurrentItem(nav->item_de(301));
  EXPECT_EQ(synoptique.montrees.size(), 2u);
  projet().verrou_actif = 0;
}

// The context menu acts on the item under the pointer, which a right click
// selects first; a right click never starts a rename by itself.
TEST_F(Navigateur, TheContextMenuActsOnTheItemClicked) {
  enregistre_vue(vue_synoptique, synoptique.fabrique());
  construit();
  nav->setCurrentItem(nav->item_de(301));
  ASSERT_EQ(w->noeud_courant, 301);

  // "Add" from a right click on Graphics while page 0 is selected adds under Graphics.
  clic_droit(nav, 300);
  EXPECT_EQ(navigateur::id_de(nav->currentItem()), 300) << "the clicked item is selected";
  EXPECT_EQ(w->noeud_courant, 300);
  ASSERT_TRUE(nav->menu_ajout()->isVisible());
  nav->menu_ajout()->actions().at(0)->trigger();
  nav->menu_ajout()->hide();
  EXPECT_EQ(enfants(300), (std::vector<int32_t>{301, 302, 306}));

  // A page item: selected and shown, then its menu; no editor opens.
  clic_droit(nav, 306);
  EXPECT_EQ(navigateur::id_de(nav->currentItem()), 306);
  EXPECT_EQ(synoptique.montrees.back(), 306) << "its view is shown, as a selection does";
  EXPECT_FALSE(nav->menu_ajout()->isVisible());
  EXPECT_TRUE(nav->menu_renomme()->isVisible());
  EXPECT_EQ(nav->findChild<QLineEdit*>(), nullptr) << "no rename started";
  nav->menu_renomme()->hide();

  // Again on the selected item: the menu, still no rename.
  clic_droit(nav, 306);
  EXPECT_TRUE(nav->menu_renomme()->isVisible());
  EXPECT_EQ(nav->findChild<QLineEdit*>(), nullptr);
  // Its "Rename" edits that item's label.
  nav->menu_renomme()->actions().at(0)->trigger();
  nav->menu_renomme()->hide();
  auto* ligne = nav->findChild<QLineEdit*>();
  ASSERT_NE(ligne, nullptr);
  ligne->setText("Tanks");
  touche(ligne, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(texte(306), "Tanks");
  EXPECT_EQ(platform::get_text(adresse_nom_page_synoptique(projet().bloc, 5), taille_nom_page), "Tanks");

  // An item without a menu is still selected.
  clic_droit(nav, 400);
  EXPECT_EQ(navigateur::id_de(nav->currentItem()), 400);
  EXPECT_FALSE(nav->menu_ajout()->isVisible());
  EXPECT_FALSE(nav->menu_renomme()->isVisible());
}

TEST_F(Navigateur, VariablesPageOnAnOperandsKind) {
  std::vector<int> genres;
  enregistre_dialogue(DIALOGUE_PAGE_VAR, {[&](QWidget* parent, int genre) {
                                            genres.push_back(genre);
                                            auto* d = new QDialog(parent);
                                            QTimer::singleShot(0, d, [d] { d->accept(); });
                                            return d;
                                          },
                                          {}});
  construit();
  // An empty operand with an integer mask opens the page on kind 3, and an operand of type 1 opens
  // it on kind 1. The page window stays in the main window's views.
  operande o{};
  o.type(K_VIDE);
  o.masque(T_INT);
  w->ouvre_page_var(w, o);
  o.type(1);
  w->ouvre_page_var(w, o);
  EXPECT_EQ(genres, (std::vector<int>{3, 1}));
  EXPECT_NE(w->vues[vue_variables].data(), nullptr) << "the main window keeps the page";
}
