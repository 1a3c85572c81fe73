/*
 * Drives the run-mode input widgets of a synoptic page and checks where each one sits, what closes
 * it and what it posts. A click, or ouvre_saisie, opens either a line edit over a value or text
 * object, or a list filled from the lines of a file in the project folder. Enter, leaving the
 * widget, a page change, closing the page, the other button, or opening another widget makes the
 * edit take its text. Escape, a refused value and any list closure without a chosen row post
 * nothing. Posts go either to the run's command ring or to a file_essai recorder, and
 * saisie_active names the open widget, 0 when none.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>

#include "page_essai.h"
#include "runtime/run/file_commandes.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/commandes/saisie_valeur.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/saisie_page.h"
#include "synoptic/fenetres/souris_page_run.h"
#include "tests/synoptic/commandes/file_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"
#include "tests/nom_temporaire.h"

namespace {

// Integer index for the list object: its slot 0 reads this variable, and the chosen row is written
// to the next index, 31.
constexpr int entier_libre = 30;

// A running page with a value object (0) on a real and a list object (1).
class SaisiePage : public ::testing::Test {
 protected:
  // Object 0 links real 3 (value 2.5) in slot 0, real 4 (0.0) in slot 1 and real 5 (10.0) in slot
  // 4; the tests expect 7 to be posted and 12 to be refused. Object 1's slot 0 holds 3, and the
  // list shows three rows.
  void SetUp() override {
    tables_vers_projet();
    objet_graphique& v = p.objet(0, type_valeur_saisie, 20, 20, 80, 40);
    v.mode(MODE_SAISIE_EDIT);
    v.options(3);
    v.libelle(u"000.0");
    lie(v, 0, REEL, 3, T_FLOAT, platform::float_bits(2.5f));
    lie(v, 1, REEL, 4, T_FLOAT, platform::float_bits(0.0f));
    lie(v, 4, REEL, 5, T_FLOAT, platform::float_bits(10.0f));

    dossier = chemin_temporaire("saisie_page_essai");
    std::filesystem::create_directories(dossier);
    // The blank second line is not shown: the list expects three items, with "Heat" at row 1.
    std::ofstream(dossier / "etapes.txt") << "Fill\r\n\r\nHeat\r\nEmpty\r\n";
    projet().dossier = dossier.string();
    objet_graphique& l = p.objet(1, 706, 100, 20, 160, 40);
    l.mode(MODE_SAISIE_LISTE);
    l.options(3);
    l.libelle(u"etapes.txt");
    lie(l, 0, ENTIER, entier_libre, T_INT, 3);
    lie(l, 4, ENTIER, entier_libre + 1, T_INT, 0);
    // The page opens before the run state is set, so the fixture starts from a page that is
    // already open when running begins.
    page = &p.ouvre();
    projet().etat = etat_run::en_marche;
    // Each journal line is kept as title/colour, so tests can compare whole lines.
    installe_temoin_journal([this](const char* titre, const char*, int couleur) {
      journal.push_back(std::string(titre) + "/" + std::to_string(couleur));
    });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    // saisie_active outlives the fixture, so it is cleared to keep one test's open widget from
    // leaking into the next.
    saisie_active = 0;
    std::filesystem::remove_all(dossier);
    projet().dossier.clear();
  }
  // valeur here stores the variable index, not its value; the value goes into the project record
  // for that type and index.
  static void lie(objet_graphique& o, int k, int type, int indice, uint8_t masque, int32_t v) {
    o.variable(k).type(uint8_t(type));
    o.variable(k).masque(masque);
    o.variable(k).valeur(indice);
    fiche_projet(type, indice).courante(v);
  }
  // The working copy as the page holds it.
  objet_ima_dyn copie(int i) {
    // The copy is read while holding a pass on the page's back buffer, waiting up to 500 ms, as
    // the tests that write copies also do.
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    return page->rendu().etat.copies[i];
  }
  // Null when no edit is open; the tests use that null to mean the widget has closed.
  saisie_edt* edit() { return dynamic_cast<saisie_edt*>(page->saisie_en_cours.data()); }
  saisie_lb* liste() { return dynamic_cast<saisie_lb*>(page->liste_en_cours.data()); }
  void touche(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    // Processing events lets the closes that the key handler leaves to the event loop happen
    // before the test looks.
    QApplication::processEvents();
  }

  page_essai p;
  page_ima* page = nullptr;
  std::filesystem::path dossier;
  file_essai file;
  std::vector<std::string> journal;
};

TEST_F(SaisiePage, AClickOnAValueOpensTheEditOverItAndEnterPostsIntoTheRing) {
  const float e = page->rendu().geometrie.echelle;
  file_commandes_vide();
  const int32_t avant = run().file_commandes.index_poste.load();
  {
    // The value the animation left.
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    page->rendu().etat.copies[0].valeur_1(2.5f);
  }
  // Page coordinates are divided by the scale to get view pixels; 30,30 lies inside object 0
  // (20..80 by 20..40).
  ASSERT_TRUE(souris_presse_run(*page, int(30 / e), int(30 / e), true, false));
  saisie_edt* s = edit();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(saisie_active.load(), id_saisie_edit);
  // The edit sits at the object's scaled top-left corner, moved 2 pixels up and left.
  EXPECT_EQ(s->geometry().topLeft(), QPoint(int(20 / e) - 2, int(20 / e) - 2));
  EXPECT_EQ(s->text(), "2.5");
  EXPECT_EQ(copie(0).options(), 0) << "neither refreshed nor clickable while edited";
  s->setText("7");
  touche(s, Qt::Key_Return);
  EXPECT_EQ(edit(), nullptr);
  EXPECT_EQ(saisie_active.load(), 0);
  EXPECT_EQ(copie(0).options(), 3);
  ASSERT_EQ(run().file_commandes.index_poste.load(), avant + 1);
  // The ring index wraps: the new entry sits at the old post index modulo the ring size.
  const commande& c = run().file_commandes.entrees[avant % taille_file_commandes];
  EXPECT_EQ(c.code(), CMD_ECRIT_FORCE);
  EXPECT_EQ(c.variable().type(), REEL);
  EXPECT_EQ(c.variable().valeur(), 3);
  // The command carries the float as raw bits, so it is converted back before comparing.
  EXPECT_EQ(platform::bits_float(c.valeur()), 7.0f);
  file_commandes_vide();
}

TEST_F(SaisiePage, EscapeCancelsAndAnOutOfRangeValueIsRefused) {
  // Passing the file_essai recorder sends posts to it instead of the run's ring.
  ouvre_saisie(*page, 0, file);
  edit()->setText("5");
  touche(edit(), Qt::Key_Escape);
  EXPECT_EQ(edit(), nullptr);
  EXPECT_TRUE(file.postees.empty());

  ouvre_saisie(*page, 0, file);
  edit()->setText("12");
  touche(edit(), Qt::Key_Enter);
  EXPECT_TRUE(file.postees.empty());
  // Only the refused value adds a journal line; 14 is the colour the journal was given.
  EXPECT_EQ(journal, std::vector<std::string>{"Unauthorized value.../14"});

  ouvre_saisie(*page, 0, file);
  edit()->setText("x1");
  touche(edit(), Qt::Key_Enter);
  EXPECT_TRUE(file.postees.empty());
  EXPECT_EQ(journal.size(), 1u) << "a text that is no number adds no line";
}

TEST_F(SaisiePage, APageChangeTakesTheEditAndDropsTheList) {
  ouvre_saisie(*page, 0, file);
  edit()->setText("4");
  // ferme_widgets only asks for the close. The widgets close on the GUI thread, so the edit
  // survives until events are processed.
  page->rendu().liens.ferme_widgets();  // as the run thread asks it
  ASSERT_NE(edit(), nullptr) << "the widgets close on the GUI thread";
  QApplication::processEvents();
  EXPECT_EQ(edit(), nullptr);
  EXPECT_EQ(file.liste(), (std::vector<std::tuple<int, int, int32_t>>{{491, 3, platform::float_bits(4.0f)}}));

  ouvre_saisie(*page, 1, file);
  ASSERT_NE(liste(), nullptr);
  page->rendu().liens.ferme_widgets();
  QApplication::processEvents();
  EXPECT_EQ(liste(), nullptr);
  EXPECT_EQ(file.postees.size(), 1u);
  EXPECT_EQ(saisie_active.load(), 0);
}

// Closing the page takes the typed value, as leaving the edit does; the open
// list is dropped.
TEST_F(SaisiePage, ClosingThePageTakesTheTypedValue) {
  ouvre_saisie(*page, 0, file);
  ASSERT_NE(edit(), nullptr);
  edit()->setText("6");
  // CanClose takes the edit's text before agreeing to close.
  ASSERT_TRUE(page->CanClose());
  EXPECT_EQ(file.liste(), (std::vector<std::tuple<int, int, int32_t>>{{491, 3, platform::float_bits(6.0f)}}));
  EXPECT_EQ(saisie_active.load(), 0);
}

TEST_F(SaisiePage, TheListShowsTheFileLinesAndPostsTheChosenRow) {
  ouvre_saisie(*page, 1, file);
  saisie_lb* l = liste();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(saisie_active.load(), id_saisie_liste);
  ASSERT_EQ(l->count(), 3);
  EXPECT_EQ(l->item(1)->text(), "Heat");
  const float e = page->rendu().geometrie.echelle;
  // The list width is the object's width, 60, and its height is three rows, each as high as the
  // object (20).
  EXPECT_EQ(l->geometry(), QRect(int(100 / e), int(20 / e), int(60 / e), int(20 / e * 3)));
  // Opening the edit closes the list without posting.
  ouvre_saisie(*page, 0, file);
  EXPECT_EQ(liste(), nullptr);
  EXPECT_TRUE(file.postees.empty());
  edit()->setText("4");
  ouvre_saisie(*page, 1, file);
  EXPECT_EQ(edit(), nullptr) << "opening either closes both";
  ASSERT_EQ(file.postees.size(), 1u) << "the edit's text was taken";
  // Clearing the recorder means the next check sees only the list's post.
  file = {};
  // Choosing row 1 writes the row number, 1, to integer 31 (the list's slot 4), not the text
  // "Heat".
  liste()->setCurrentRow(1);
  QApplication::processEvents();
  EXPECT_EQ(liste(), nullptr);
  EXPECT_EQ(file.liste(), (std::vector<std::tuple<int, int, int32_t>>{{491, entier_libre + 1, 1}}));
}

TEST_F(SaisiePage, LeavingTheEditTakesItsTextLeavingTheListOrAFaceplateDropsIt) {
  ouvre_saisie(*page, 0, file);
  edit()->setText("6");
  // A Leave event on the edit posts it, just as Enter does.
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(edit(), &sortie);
  EXPECT_EQ(edit(), nullptr);
  EXPECT_EQ(file.liste(), (std::vector<std::tuple<int, int, int32_t>>{{491, 3, platform::float_bits(6.0f)}}));

  ouvre_saisie(*page, 1, file);
  QApplication::sendEvent(liste(), &sortie);
  EXPECT_EQ(liste(), nullptr);
  ouvre_saisie(*page, 1, file);
  // Opening a faceplate drops the open list.
  page->message_boite(0, 1);
  EXPECT_EQ(liste(), nullptr);
  EXPECT_EQ(file.postees.size(), 1u);
  EXPECT_EQ(saisie_active.load(), 0);
}

TEST_F(SaisiePage, ATextObjectTakesTheTypedTextAsItsLabel) {
  // The project record of object 1 becomes a text object, and the page's working copy is changed
  // to match under the buffer pass.
  objet_graphique& t = objet_bloc(projet().bloc, 0, 1);
  t.type_objet(702);
  t.mode(MODE_SAISIE_EDIT);
  t.libelle(u"Valve A");
  t.epaisseur(2);
  {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    objet_ima_dyn& c = page->rendu().etat.copies[1];
    c.type_objet(702);
    c.mode(MODE_SAISIE_EDIT);
    c.texte("Valve A");
    c.epaisseur(2);
  }
  ouvre_saisie(*page, 1, file);
  ASSERT_NE(edit(), nullptr);
  EXPECT_EQ(edit()->text(), "Valve A");
  // The expectation ties thickness 2 to a bold font in the edit.
  EXPECT_TRUE(edit()->font().bold());
  edit()->setText(QString::fromUtf8("Vanne \u00e9"));
  touche(edit(), Qt::Key_Return);
  EXPECT_EQ(objet_bloc(projet().bloc, 0, 1).libelle(), u"Vanne \u00e9");
  // The label is kept as UTF-16, while the working copy's text holds the single byte 0xE9 for the
  // same character.
  EXPECT_EQ(copie(1).texte(), "Vanne \xE9");
  EXPECT_TRUE(file.postees.empty());
}

TEST_F(SaisiePage, AListWithOneLineOrNoFileOpensNothing) {
  // With a count of 1 the list has no choice to offer, so nothing opens.
  fiche_projet(ENTIER, entier_libre).courante(1);
  ouvre_saisie(*page, 1, file);
  EXPECT_EQ(liste(), nullptr);
  EXPECT_EQ(saisie_active.load(), 0);
  fiche_projet(ENTIER, entier_libre).courante(3);
  std::filesystem::remove(dossier / "etapes.txt");
  ouvre_saisie(*page, 1, file);
  EXPECT_EQ(liste(), nullptr);
  // The force bit stays set, so the object can still be clicked after the failed open.
  EXPECT_EQ(copie(1).options() & objet_graphique::force, objet_graphique::force) << "still clickable";
}

}  // namespace

// The other button on the page, anywhere, closes the open widgets: the edit
// takes its text, the list is dropped.
TEST_F(SaisiePage, TheOtherButtonClosesTheOpenWidgets) {
  const float e = page->rendu().geometrie.echelle;
  ouvre_saisie(*page, 0, file);
  edit()->setText("4");
  // The fourth argument false makes this a press of the other button, at a point that lies outside
  // both objects.
  ASSERT_TRUE(souris_presse_run(*page, int(300 / e), int(200 / e), false, false));
  EXPECT_EQ(edit(), nullptr);
  EXPECT_EQ(file.liste(), (std::vector<std::tuple<int, int, int32_t>>{{491, 3, platform::float_bits(4.0f)}}));
  ouvre_saisie(*page, 1, file);
  ASSERT_NE(liste(), nullptr);
  ASSERT_TRUE(souris_presse_run(*page, int(30 / e), int(30 / e), false, false));
  EXPECT_EQ(liste(), nullptr);
  EXPECT_EQ(file.postees.size(), 1u) << "nothing chosen from the list";
  EXPECT_EQ(saisie_active.load(), 0);
}
