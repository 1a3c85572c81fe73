/*
 * Tests the page window's Search, Next and Clean commands. Each test fills slots of a test page,
 * opens it, runs a command, then reads the page state and the journal lines caught by a journal
 * hook. The Clean test also catches message-box questions through a hook. The fixture installs the
 * journal hook before each test and removes both hooks afterwards.
 */
#include "synoptic/fenetres/recherche_page.h"

#include "edition_page_essai.h"
#include "platform/qt/message_box.h"
#include "shell/journal/message_journal.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/objets/liste_objets.h"

using namespace essai_edition;

namespace {

// Collects each journal line as a (title, text) pair, so a test can check what a command reported
// and in what order.
struct recherche : page_editee {
  std::vector<std::pair<std::string, std::string>> journal;
  void SetUp() override {
    page_editee::SetUp();
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.emplace_back(t, x); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    // A message-box hook set in a test captures that test's locals by reference, so it is reset
    // here and cannot outlive the test.
    platform::set_message_box_hook({});
    page_editee::TearDown();
  }
};

}  // namespace

TEST_F(recherche, SearchBlinksTheObjectAndNextFindsTheNextOnALaterPage) {
  essai.objet(1, 104, 100, 20, 120, 40).libelle(u"PUMP");
  essai.objet(2, 104, 150, 20, 170, 40).libelle(u"MOTOR 1");
  // The object on page 3 is a copy of the match in slot 2 with another label and left edge, so the
  // second find shows up in the journal as a(60,20).
  objet_graphique suivant = lu(2);
  suivant.libelle(u"Motor 2");
  suivant.xa(60);
  lu(0, 3) = suivant;
  essai.objet(0, 104, 10, 20, 30, 40).libelle(u"TANK");
  page_ima& p = essai.ouvre();
  p.timers().use_virtual_clock();
  // The pattern must be found in both MOTOR 1 and Motor 2, so the search does not depend on case.
  repond("MOT?R");
  p.EvCommand(CM_PAGE_CHERCHER);
  EXPECT_EQ(demande, "Search a string");
  EXPECT_EQ(etat().page, 0);
  EXPECT_EQ(etat().marques[2], 1);
  EXPECT_EQ(etat().nb_selection, 1);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().first, "Trouvé a(150,20) b(170,40)");
  // The blink timer runs every 500 ms and swaps the match's mark between 1 (shown) and 2 (hidden);
  // the virtual clock makes advance() fire it without waiting.
  EXPECT_EQ(p.timers().period(timer_clignotement), 500);
  p.timers().advance(500);
  EXPECT_EQ(etat().marques[2], 2) << "the marks hidden";
  p.timers().advance(500);
  EXPECT_EQ(etat().marques[2], 1) << "and shown again";
  // Two more seconds end the blinking: the period reads -1 and the mark is left at 1.
  p.timers().advance(2000);
  EXPECT_EQ(p.timers().period(timer_clignotement), -1) << "three blinks, then the marks stay";
  EXPECT_EQ(etat().marques[2], 1);

  // F3 is Next; it goes on past the page-0 match and opens page 3, where the copy lies.
  touche(p, Qt::Key_F3);
  EXPECT_EQ(etat().page, 3) << "Next goes on to a later page";
  EXPECT_EQ(etat().marques[0], 1);
  EXPECT_EQ(journal.back().first, "Trouvé a(60,20) b(170,40)");
  EXPECT_EQ(etat().pages_annulation[etat().annulation_recente], 3) << "a snapshot of the page found";

  // A further Next finds nothing, so the page stays open and the selection goes back to what it
  // was.
  touche(p, Qt::Key_F3);
  EXPECT_EQ(journal.back().first, "Unfind object...");
  EXPECT_EQ(etat().page, 3);
  EXPECT_EQ(etat().marques[0], 1) << "the previous selection again";
}

TEST_F(recherche, CleanOnADamagedPageRepairsAndReports) {
  // Slot 0 has a negative left edge and zero height; Clean moves and resizes it, which is reported
  // as a position/size change.
  essai.objet(0, 104, -10, 5, 40, 5);
  // Clean deletes slot 1 as a wrong object, so slot 2 moves down to slot 1 and the count goes from
  // 3 to 2.
  essai.objet(1, 2000, 50, 50, 90, 90);
  objet_graphique& inter = essai.objet(2, 405, 100, 100, 140, 130);
  // The first variable has a boolean mask but an integer type; Clean reports this as a wrong
  // animation and asks whether to clear it.
  inter.variable(0).masque(T_BOOL);
  inter.variable(0).type(ENTIER);
  inter.variable(0).valeur(22);
  page_ima& p = essai.ouvre();
  journal.clear();
  std::vector<QString> questions;
  // Every question is answered Yes and recorded as "title|text", so the test can check that
  // exactly one was asked.
  platform::set_message_box_hook([&](const QString& texte, const QString& titre, unsigned) {
    questions.push_back(titre + "|" + texte);
    return platform::IDYES;
  });
  p.EvCommand(CM_PAGE_NETTOYER);
  EXPECT_EQ(compte_objets(projet().bloc, 0), 2);
  EXPECT_EQ(lu(0).xa(), 0);
  EXPECT_EQ(lu(0).xb(), 90);
  EXPECT_EQ(lu(0).yb(), 25);
  EXPECT_EQ(lu(1).variable(0).type(), K_VIDE) << "the answer Yes cleared the variable";
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(questions[0].startsWith("Wrong animation - Clear variable ?|Page=0 Object n°=3/3 Type=405"));
  // The journal titles follow the repair steps: a header, the object count, then one line per
  // fault in slot order.
  std::vector<std::string> titres;
  for (const auto& l : journal) titres.push_back(l.first);
  EXPECT_EQ(titres, (std::vector<std::string>{"Cleaning graphics page 0", "Nb Objects 3", "Object position/size changed - ",
                                              "Wrong object deleted - ", "Wrong animation - "}));
  EXPECT_EQ(essai.pixel(45, 15), vert) << "the repaired valve is drawn";
}
