/*
 * Exercises the value-entry command in run mode. texte_initial_saisie forms the text an entry
 * opens with. valide_saisie reads a typed text and has five outcomes: it posts a forced write to
 * the fixture's queue, refuses the value with a journal line, rejects text that is no number,
 * stores the text as a label, or does nothing. The fixture builds on ClicEssai and records each
 * journal call as a "title/text/colour" string. Its valeur helper puts the value in variable 1 and
 * the bounds in variables 2 and 5. Later tests cover unforcing through clic_run, posting list rows
 * with poste_ligne_saisie and finding a list's file with fichier_liste_saisie.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/bytes.h"
#include "shell/journal/message_journal.h"
#include "shell/codec/texte_operande.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/commandes/saisie_valeur.h"
#include "enregistrements/objet_graphique.h"
#include "tests/synoptic/commandes/file_essai.h"
#include "tests/nom_temporaire.h"

namespace {

class SaisieValeur : public ClicEssai {
 protected:
  void SetUp() override {
    ClicEssai::SetUp();
    // Every journal line raised during a test lands in journal instead of being shown, so a test
    // can compare the exact sequence, colour included.
    installe_temoin_journal([this](const char* titre, const char* texte, int couleur) {
      journal.push_back(std::string(titre) + "/" + texte + "/" + std::to_string(couleur));
    });
  }
  void TearDown() override {
    // The hook captures this, so it is removed before the fixture goes away; otherwise a later
    // journal call would reach a destroyed vector.
    installe_temoin_journal(nullptr);
    ClicEssai::TearDown();
  }
  // A value object in the value format `f` (as the preparation derives it) on an integer (or real) V1 holding v, with
  // MINIMUM lo and MAXIMUM hi.
  objet_ima_dyn valeur(const char* f, bool en_reel, float v, float lo, float hi) {
    objet_ima_dyn c = objet_zone(type_valeur_saisie, MODE_SAISIE_EDIT, 10, 10, 60, 30);
    c.texte(f);
    // On an integer variable the int32_t cast truncates toward zero, so a v of 9.9 would store 9.
    if (en_reel) reel(c, 1, v); else entier(c, 1, int32_t(v));
    c.valeur_1(v);
    // Both bounds are stored as reals even on an integer object; ValuesOutOfRange shows how they
    // are truncated there.
    reel(c, 2, lo);
    reel(c, 5, hi);
    return c;
  }
  // Block 0, object 3 of the open project is where OtherObjectsTakeTheTextAsTheirLabel reads the
  // stored label back.
  issue_saisie valide(objet_ima_dyn& c, const char* texte) { return valide_saisie(file, c, texte, projet().bloc, 0, 3); }
  std::vector<std::string> journal;
};

TEST_F(SaisieValeur, InitialTextFollowsTheValueFormat) {
  // On an integer, a one-decimal format reads the value as tenths: 125 shows 12.5 and 1230 shows
  // 123.0. A width narrower than the value keeps every digit, as 1234.5 under %3.1f does.
  struct cas { const char* format; bool en_reel; float v; const char* attendu; } table[] = {
      {"%03d", false, 125, "125"},       {"%3.1f", true, 12.5f, "12.5"},  {"%3.1f", false, 125, "12.5"},
      {"%2.2f", true, 3.25f, "3.25"},    {"%2.2f", true, 0.0f, "0.00"},   {"%1.1f", true, -2.5f, "-2.5"},
      {"%1.1f", true, 7.0f, "7.0"},      {"%3.1f", true, 1234.5f, "1234.5"}, {"%3.1f", false, 1230, "123.0"},
  };
  for (const cas& k : table) {
    objet_ima_dyn c = valeur(k.format, k.en_reel, k.v, 0, 100);
    EXPECT_EQ(texte_initial_saisie(c), k.attendu) << k.format << " " << k.v;
  }
  // Printed in full, 3e30 under %1.1f needs 31 integer digits plus ".0", 33 characters, so this
  // checks the initial text is held to 31.
  EXPECT_LE(texte_initial_saisie(valeur("%1.1f", true, 3e30f, 0, 1)).size(), 31u);
  // An object of type 401 is not a value object, so its own text is the initial text, unchanged.
  objet_ima_dyn t = objet_zone(401, MODE_SAISIE_EDIT, 0, 0, 10, 10);
  t.texte("Pump 3");
  EXPECT_EQ(texte_initial_saisie(t), "Pump 3");
}

TEST_F(SaisieValeur, AcceptedValuesAreWrittenAndForcedThroughTheRing) {
  objet_ima_dyn r = valeur("%3.1f", true, 1, 0, 10);
  EXPECT_EQ(valide(r, "5"), issue_saisie::poste);
  ASSERT_EQ(file.postees.size(), 1u);
  EXPECT_EQ(file.postees[0].code, CLIC_ECRIT_FORCE);
  EXPECT_EQ(file.postees[0].variable.type(), REEL);
  // A real variable's value travels as float bits in the posted word, which bits_float turns back
  // into 5.0.
  EXPECT_EQ(platform::bits_float(file.postees[0].valeur), 5.0f);

  // The queue is emptied so the next check sees only the integer write.
  file = {};
  objet_ima_dyn e = valeur("%03d", false, 1, -5, 200);
  EXPECT_EQ(valide(e, "135"), issue_saisie::poste);
  EXPECT_EQ(file.liste(), (L{{491, v1, 135}}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(SaisieValeur, ValuesOutOfRangeAreRefusedWithTheJournalLine) {
  objet_ima_dyn r = valeur("%3.1f", true, 1, 0, 10);
  // 12 is above the real maximum of 10.
  EXPECT_EQ(valide(r, "12"), issue_saisie::refusee);
  objet_ima_dyn e = valeur("%03d", false, 1, 0.5f, 9.9f);
  EXPECT_EQ(valide(e, "10"), issue_saisie::refusee);
  // The bounds 0.5 and 9.9 act as 0 and 9 on an integer, so 10 is refused and 9 passes.
  EXPECT_EQ(valide(e, "9"), issue_saisie::poste) << "integer bounds are truncated";
  EXPECT_EQ(file.liste(), (L{{491, v1, 9}}));
  // One line per refusal: the title, an empty text and colour 14, as the hook joins them.
  EXPECT_EQ(journal, (std::vector<std::string>{"Unauthorized value...//14", "Unauthorized value...//14"}));
}

// MINIMUM and MAXIMUM typed as constants in the properties dialog ("20.0", "90"),
// read under the mask the dialog gives them: they bound the entry as variables do.
TEST_F(SaisieValeur, LimitsTypedAsConstantsBoundTheEntry) {
  for (bool en_reel : {true, false}) {
    SCOPED_TRACE(en_reel ? "on a real" : "on an integer");
    // The bounds given here are 0 and 0; the loop below replaces both, so any pass comes from the
    // parsed constants.
    objet_ima_dyn c = valeur(en_reel ? "%3.1f" : "%03d", en_reel, 60, 0, 0);
    const char* bornes[] = {"20.0", "90"};
    for (int k : {1, 4}) {
      operande& o = c.variable(k);
      // Resetting first drops the real bound that valeur wrote, leaving only the constant parsed
      // under mask 15.
      o = operande{};
      o.masque(15);
      std::string t = bornes[k == 1 ? 0 : 1];
      // texte_operande answers a negative number when it cannot read the text.
      ASSERT_GE(texte_operande(t, o), 0) << t;
    }
    // Queue and journal are cleared on each pass, so the counts below belong to one variable type.
    file = {};
    journal.clear();
    EXPECT_EQ(valide(c, "35"), issue_saisie::poste);
    EXPECT_EQ(valide(c, "95"), issue_saisie::refusee);
    EXPECT_EQ(valide(c, "0"), issue_saisie::refusee);
    // The maximum is inclusive: 90 posts while 95 and 0 fall outside 20 to 90.
    EXPECT_EQ(valide(c, "90"), issue_saisie::poste);
    ASSERT_EQ(file.postees.size(), 2u);
    EXPECT_EQ(journal.size(), 2u);
  }
}

TEST_F(SaisieValeur, TextsThatAreNoNumberWriteNothing) {
  // A second point or a trailing letter spoils the number on a real and on an integer alike.
  for (const char* texte : {"abc", "1.2.3", "12x"}) {
    objet_ima_dyn r = valeur("%3.1f", true, 1, 0, 100);
    EXPECT_EQ(valide(r, texte), issue_saisie::invalide) << texte;
    objet_ima_dyn e = valeur("%3.1f", false, 1, 0, 100);
    EXPECT_EQ(valide(e, texte), issue_saisie::invalide) << texte;
  }
  EXPECT_TRUE(file.postees.empty());
  // Unlike an out-of-range number, a text that is no number leaves no journal line.
  EXPECT_TRUE(journal.empty()) << "a rejected text adds no line";
}

TEST_F(SaisieValeur, AnIntegerWithAFormattedPointIsReadAsAReal) {
  // Under %3.1f an integer holds tenths, so a typed value is scaled by ten: 13.5 posts 135 and 13
  // posts 130.
  objet_ima_dyn e = valeur("%3.1f", false, 125, 0, 1000);
  EXPECT_EQ(valide(e, "13.5"), issue_saisie::poste);
  EXPECT_EQ(valide(e, "13"), issue_saisie::poste);
  EXPECT_EQ(file.liste(), (L{{491, v1, 135}, {491, v1, 130}}));
}

TEST_F(SaisieValeur, OtherObjectsTakeTheTextAsTheirLabelInTheProject) {
  objet_ima_dyn t = objet_zone(401, MODE_SAISIE_EDIT, 0, 0, 10, 10);
  t.texte("old");
  // The label is cut to 29 bytes on the object, and the project copy holds the same characters as
  // a UTF-16 string.
  EXPECT_EQ(valide(t, "Tank \xE9t\xE9 with a very long label beyond"), issue_saisie::libelle);
  EXPECT_EQ(t.texte(), "Tank \xE9t\xE9 with a very long lab");
  EXPECT_EQ(objet_bloc(projet().bloc, 0, 3).libelle(), u"Tank \u00e9t\u00e9 with a very long lab");
  EXPECT_TRUE(file.postees.empty());

  objet_ima_dyn b = valeur("%03d", false, 1, 0, 10);
  // With variable 1 on a bit, a value object answers rien and queues nothing.
  bit(b, 1, 0);
  EXPECT_EQ(valide(b, "1"), issue_saisie::rien) << "a value object on a bit writes nothing";
}

TEST_F(SaisieValeur, TheOtherButtonUnforcesAtOnce) {
  objet_ima_dyn c = valeur("%03d", false, 1, 0, 10);
  fiche_projet(ENTIER, v1).forcage(1);
  projet().nombre_forcages = 4;
  // A click with a last argument of 0 unforces variable 1 at once and returns rien. The project
  // count of forced variables drops from 4 to 3.
  EXPECT_EQ(clic_run(clic, c, 3, 15, 15, 0), suite_clic::rien);
  EXPECT_EQ(fiche_projet(ENTIER, v1).forcage(), 0);
  EXPECT_EQ(projet().nombre_forcages.load(), 3);
  clic_run(clic, c, 3, 15, 15, 0);
  EXPECT_EQ(projet().nombre_forcages.load(), 3) << "an unforced variable is not counted twice";
  // A system variable is left forced.
  nomme(c, 1, ENTIER, 2, T_INT);
  fiche_projet(ENTIER, 2).forcage(1);
  clic_run(clic, c, 3, 15, 15, 0);
  EXPECT_EQ(fiche_projet(ENTIER, 2).forcage(), 1);
  EXPECT_TRUE(file.postees.empty());
  // The same click with a last argument of 1 opens the entry instead.
  EXPECT_EQ(clic_run(clic, c, 3, 15, 15, 1), suite_clic::saisie);
  // nombre_forcages is project state, so it is reset here rather than passed on to the next test.
  projet().nombre_forcages = 0;
}

TEST_F(SaisieValeur, ListRowsGoToVariableFiveWhenItIsNotASystemVariable) {
  objet_ima_dyn c = objet_zone(706, MODE_SAISIE_LISTE, 0, 0, 10, 10);
  // Variable 5 set to an ordinary integer receives the rows, 1 and -1 alike, at premier_entier +
  // 4.
  entier(c, 5, 0);
  EXPECT_TRUE(poste_ligne_saisie(file, c, 1));
  EXPECT_TRUE(poste_ligne_saisie(file, c, -1));
  EXPECT_EQ(file.liste(), (L{{491, premier_entier + 4, 1}, {491, premier_entier + 4, -1}}));
  // When variable five is named as system integer 20, or emptied to K_VIDE, the call answers false
  // and posts nothing.
  nomme(c, 5, ENTIER, 20, T_INT);
  EXPECT_FALSE(poste_ligne_saisie(file, c, 2));
  c.variable(4).type(K_VIDE);
  EXPECT_FALSE(poste_ligne_saisie(file, c, 2));
  EXPECT_EQ(file.postees.size(), 2u);
}

TEST_F(SaisieValeur, AListOpensOnAnExistingFileWithAtLeastTwoLines) {
  const auto dossier = chemin_temporaire("saisie_liste_essai");
  std::filesystem::create_directories(dossier);
  // The file holds one line only. The count that matters is the one in variable 1: 3 is accepted
  // and 1 refused, whatever the file holds.
  std::ofstream(dossier / "pompes.txt") << "one\n";
  objet_ima_dyn c = objet_zone(706, MODE_SAISIE_LISTE, 0, 0, 10, 10);
  c.texte("pompes.txt");
  entier(c, 1, 3);
  EXPECT_FALSE(fichier_liste_saisie(c, dossier.string()).empty());
  entier(c, 1, 1);
  EXPECT_TRUE(fichier_liste_saisie(c, dossier.string()).empty());
  entier(c, 1, 2);
  c.texte("absent.txt");
  EXPECT_TRUE(fichier_liste_saisie(c, dossier.string()).empty());
  // A name that starts with .. gives an empty path as well.
  c.texte("../pompes.txt");
  EXPECT_TRUE(fichier_liste_saisie(c, dossier.string()).empty());
  // The folder is removed so later runs start without it.
  std::filesystem::remove_all(dossier);
}

}  // namespace
