/*
 * Tests cherche_programmes and remplace_tous without any window. The fixture replaces every
 * liaisons_recherche callback with lambdas that record dialog titles, opened programs, literal
 * texts read, selections and replacements, and that answer questions from a queue.
 * cherche_programmes takes a command, the editor mode, the current program and a position, and
 * returns the program where it stopped, or -1. The search text and the start program stay in
 * recherche() between calls, so Next asks nothing. In list lines "?" matches any character against
 * a variable's symbol; in literal texts every character matches only itself.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "editors/recherche/recherche_programmes.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/projet_test.h"

namespace {

// The editors as the search sees them: the answers the dialogs give, the
// programs opened, what the literal editor shows and what got selected.
class RechercheProgrammes : public ProjetTest {
 protected:
  void SetUp() override {
    ProjetTest::SetUp();
    // Clears any state an earlier search left in recherche().
    recherche() = etat_recherche{};
    fiche_projet(1, 3).symbole("MOTOR1");
    ligne_programme& l = ligne_bloc(projet().bloc, 2, 0);
    l.code(LIGNE_EQUATION);
    l.commentaire("EQ");
    for (int k = 0; k < 10; ++k) l.operande_ligne(k).type(K_VIDE);
    l.operande_ligne(9).masque(1);
    l.operande_ligne(9).type(1);
    l.operande_ligne(9).valeur(3);
    ligne_bloc(projet().bloc, 2, 1).code(LIGNE_FIN);

    liaisons_recherche_t& r = liaisons_recherche();
    // Starts from an uninstalled table, then sets each callback the search uses.
    desinstalle_table("liaisons_recherche");
    r.saisie = [this](const char* titre, std::string& texte, int) {
      titres.push_back(titre);
      if (reponses.empty()) return false;
      texte = reponses.front();
      reponses.pop_front();
      return true;
    };
    // Logs each program opened; opening a literal page makes it the page that texte_litteral
    // returns.
    r.ouvre_programme = [this](int p) {
      ouverts.push_back(p);
      if (page_litterale_bloc(projet().bloc, p).code() == LIGNE_LITTERALE) litteral_montre = p;
    };
    // Logs which slot was read, so tests can check which pages the search looked into.
    r.texte_litteral = [this] {
      lus.push_back(litteral_montre);
      return page_litterale_bloc(projet().bloc, litteral_montre).texte();
    };
    // Reports the end of the last selection made through selectionne_litteral.
    r.fin_selection_litteral = [this] { return selection.second; };
    r.selectionne_litteral = [this](int d, int f) { selection = {d, f}; };
    // Every replacement succeeds and is logged.
    r.remplace_litteral = [this](const std::string& t) {
      remplacements.push_back(t);
      return true;
    };
    r.ligne_choisie_liste = [this] { return ligne_choisie; };
    r.selectionne_ligne_liste = [this](int l) { ligne_choisie = l; };
  }
  void TearDown() override {
    desinstalle_table("liaisons_recherche");
    recherche() = etat_recherche{};
    installe_temoin_journal(nullptr);
    ProjetTest::TearDown();
  }
  // Writes a literal program into slot p: the marker comment, the literal code, the text and a
  // compile count, 3 by default, so a test can see whether a replace reset the count to -1.
  static void litteral(int p, const std::string& texte, int16_t compile = 3) {
    page_litterale& s = page_litterale_bloc(projet().bloc, p);
    s.entete().commentaire(page_litterale::marque);
    s.code(LIGNE_LITTERALE);
    s.texte(texte);
    s.nombre_compile(compile);
  }

  // An empty queue answers the next question as cancelled.
  std::deque<std::string> reponses;
  std::vector<std::string> titres, remplacements;
  std::vector<int> ouverts, lus;
  // Slot whose text texte_litteral returns; 0 until a literal page is opened or a test sets it.
  int litteral_montre = 0;
  std::pair<int, int> selection{0, 0};
  // -1 until the search selects a list line.
  int ligne_choisie = -1;
};

}  // namespace

TEST_F(RechercheProgrammes, AWildcardMatchesAnOperandOfAListButOnlyItselfInALiteralText) {
  litteral(6, "A = MOTOR1\r\nB = MOT?R");
  reponses = {"MOT?R"};
  // Returns 2, the program holding the match, after asking once.
  EXPECT_EQ(cherche_programmes(CM_CHERCHER, mode_recherche::liste, 0, 1), 2);
  EXPECT_EQ(titres, std::vector<std::string>{"Search a string"});
  EXPECT_EQ(ouverts, std::vector<int>{2});
  EXPECT_EQ(ligne_choisie, 0) << "the line whose output is MOTOR1";

  // Next goes past program 2 to slot 6, where "A = MOTOR1" plus CR LF and "B = " put MOT?R at
  // offsets 16 to 21.
  EXPECT_EQ(cherche_programmes(CM_SUIVANT, mode_recherche::liste, 2, 2), 6) << "Next asks nothing";
  EXPECT_EQ(titres.size(), 1u);
  EXPECT_EQ(ouverts, (std::vector<int>{2, 6}));
  EXPECT_EQ(selection, std::make_pair(16, 21)) << "\"MOT?R\" as written, not MOTOR1";
}

TEST_F(RechercheProgrammes, ASearchStartedInSlot5NeverLooksAtSlots0To4) {
  litteral(3, "MOTOR = 1");
  litteral(5, "X = 1");
  litteral(6, "Y = MOTOR");
  litteral_montre = 5;
  reponses = {"MOTOR"};
  // Slot 5, the one shown, is read first and has no MOTOR, so the search opens slot 6.
  EXPECT_EQ(cherche_programmes(CM_CHERCHER, mode_recherche::litteral, 5, 0), 6);
  // Next from 6 finds nothing up to the last slot and shows start slot 5 again; slot 3, below the
  // start, is never read.
  EXPECT_EQ(cherche_programmes(CM_SUIVANT, mode_recherche::litteral, 6, 0), -1);
  EXPECT_EQ(ouverts, (std::vector<int>{6, 5})) << "after slot 15 the start slot is shown again";
  EXPECT_EQ(lus, (std::vector<int>{5, 6, 6}));
  EXPECT_EQ(recherche().programme_depart, 5);
}

TEST_F(RechercheProgrammes, ReplaceSkipsListsAndReplacesInTheLiteralFound) {
  reponses = {"MOTOR1", "PUMP"};
  // Replace asks two questions, the search text and then the replacement, and no literal page
  // exists yet.
  EXPECT_EQ(cherche_programmes(CM_REMPLACER, mode_recherche::litteral, 0, 0), -1) << "lists are not searched";
  EXPECT_EQ(titres, (std::vector<std::string>{"Search a string", "Replace by "}));
  EXPECT_TRUE(remplacements.empty());

  litteral(9, "Q = MOTOR1");
  // Next reuses both texts from recherche(), finds MOTOR1 in the new slot 9 and replaces it
  // without asking.
  EXPECT_EQ(cherche_programmes(CM_SUIVANT, mode_recherche::litteral, 0, 0), 9) << "the replacement text stays set";
  EXPECT_EQ(remplacements, std::vector<std::string>{"PUMP"});
}

TEST_F(RechercheProgrammes, ACancelledOrEmptyAnswerEndsTheSearch) {
  litteral(6, "MOTOR");
  // With no queued answer the first question is cancelled; an empty answer, and below an empty
  // replacement, end the search the same way.
  EXPECT_EQ(cherche_programmes(CM_CHERCHER, mode_recherche::liste, 0, 1), -1);
  reponses = {""};
  EXPECT_EQ(cherche_programmes(CM_CHERCHER, mode_recherche::liste, 0, 1), -1);
  reponses = {"MOTOR", ""};
  EXPECT_EQ(cherche_programmes(CM_REMPLACER, mode_recherche::litteral, 6, 0), -1);
  EXPECT_TRUE(ouverts.empty());
}

TEST_F(RechercheProgrammes, TheSearchTextHoldsAtMost31Characters) {
  // Setting the text directly and answering the question both cut it to 31 characters.
  texte_recherche_depuis(std::string(45, 'A'));
  EXPECT_EQ(recherche().texte, std::string(31, 'A'));
  reponses = {std::string(40, 'B')};
  cherche_programmes(CM_CHERCHER, mode_recherche::liste, 0, 1);
  EXPECT_EQ(recherche().texte, std::string(31, 'B'));
}

TEST_F(RechercheProgrammes, ReplaceAllMarksEveryChangedProgramAndRefusesOnePastTheLimit) {
  std::vector<std::pair<std::string, std::string>> journal;
  // Keeps only the error-coloured journal messages.
  installe_temoin_journal([&](const char* titre, const char* texte, int couleur) {
    if (couleur == ERREUR) journal.emplace_back(titre, texte);
  });
  // Case is ignored, so motor2 is replaced too; each replacement adds 6 bytes, taking the 22-byte
  // text to 34.
  litteral(4, "A = MOTOR1\r\nB = motor2");
  litteral(7, "C = 1");
  // Slot 8 holds 11 + 1600 = 1611 bytes; adding 6 passes the text limit, so the page is left whole
  // and an error names the program.
  const std::string plein = "X = MOTOR\r\n" + std::string(1600, 'Z');
  litteral(8, plein);
  // Names program 8 FULL so that the journal entry can be matched to it.
  platform::put_text(adresse_nom_programme(projet().bloc, 8), taille_nom_page, "FULL");

  // Returns 1: only slot 4 changes, since slot 8 is refused and slot 7 has no match.
  EXPECT_EQ(remplace_tous(projet().bloc, "MOTOR", "PUMPSTATION"), 1);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 4).texte(), "A = PUMPSTATION1\r\nB = PUMPSTATION2");
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 4).nombre_compile(), -1);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 4).longueur_texte(), 34);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 7).nombre_compile(), 3) << "unchanged, still compiled";
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 8).texte(), plein) << "refused whole";
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 8).nombre_compile(), 3);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].first, "FULL");
  EXPECT_EQ(ligne_bloc(projet().bloc, 2, 0).operande_ligne(9).valeur(), 3) << "lists are not touched";
}

// The Function group puts "?1", "?2"... into literal programs: Replace All takes
// "?" as itself there, as the literal Search does, and never touches a constant.
TEST_F(RechercheProgrammes, ReplaceAllTakesAQuestionMarkAsItselfInLiteralTexts) {
  struct cas {
    const char* texte;
    const char* motif;
    const char* par;
    const char* attendu;
  };
  const cas table[] = {
      {"If A ?1 B Then : C = 10 : End_If", "?1", "?2", "If A ?2 B Then : C = 10 : End_If"},
      {"X = ?5 + 50 : Y = 5", "?5", "?10", "X = ?10 + 50 : Y = 5"},
      {"a ?? b ?x", "?X", "Z", "a ?? b Z"},
      {"N = 15", "?5", "?2", "N = 15"},
  };
  for (const cas& c : table) {
    litteral(4, c.texte);
    remplace_tous(projet().bloc, c.motif, c.par);
    EXPECT_EQ(page_litterale_bloc(projet().bloc, 4).texte(), c.attendu) << c.texte;
  }
}
