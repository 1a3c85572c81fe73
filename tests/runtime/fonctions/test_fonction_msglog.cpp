/*
 * Checks the msglog built-in and, on its own, the value field substitution it uses. The built-in
 * reads line n of MSGLOG.TXT, replaces its value fields with variable values and journals the text
 * as a USER_MESSAGE in the colour given.
 */
#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/substitution_valeurs.h"
#include "tests/runtime/fonctions/fichiers_fonctions_essai.h"

namespace {
constexpr int code_msglog = 124;
}

TEST_F(FichiersFonctions, MsgLogJournalsLineN) {
  ecrit("MSGLOG.TXT", "Pump started\nLevel %MW3% cm\nTemperature %MF2%\n");
  // These are the variables named by the file's second and third lines: integer 3 at -42, and real
  // 2 at 21.5 stored as its bits.
  fiche_acces(ENTIER, 3)->courante(-42);
  fiche_acces(REEL, 2)->courante(platform::float_bits(21.5f));
  const struct {
    int32_t n, couleur, resultat;
    const char* texte;  // null: nothing journalled
  } table[] = {
      {0, 12, 0, "Pump started"},
      {1, 0, 1, "Level -42 cm"},
      {2, 14, 2, "Temperature 21.500"},
      {5, 0, 2, nullptr},
      {-1, 0, -1, nullptr},
  };
  for (const auto& c : table) {
    // Emptied for each row so that a row sees only what its own call journals.
    journal_capture().vide();
    EXPECT_EQ(appelle(code_msglog, c.n, c.couleur), c.resultat) << c.n;
    if (c.texte) {
      EXPECT_EQ(journal_capture().lignes(), (std::vector<appel_journal>{{"USER_MESSAGE", c.texte, c.couleur}})) << c.n;
    } else {
      EXPECT_TRUE(journal_capture().est_vide()) << c.n;
    }
  }
  EXPECT_EQ(appelle(code_msglog, platform::float_bits(1.9f), 0, TYPE_REEL), bits_reel(1.0f));
}

TEST_F(FichiersFonctions, MsgLogWithoutItsFile) {
  // Without the file the call answers -1 and journals the file's name in the operand's colour 12.
  EXPECT_EQ(appelle(code_msglog, 0, 12), -1);
  EXPECT_EQ(journal_capture().lignes(),
            (std::vector<appel_journal>{{"MSGLOG.TXT", "file does not exist on .SIM directory", 12}}));
}

TEST_F(FichiersFonctions, ValueFieldSubstitution) {
  fiche_acces(ENTIER, 31)->courante(7);
  fiche_acces(REEL, 0)->courante(platform::float_bits(-0.25f));
  const struct {
    const char* texte;
    const char* attendu;
  } table[] = {
      {"no field", "no field"},
      {"n=%MW31% and %MW31%", "n=7 and %MW31%"},
      {"%mF0%", "-0.250"},
      {"%Mf0%", "0"},
      // A number that names no variable leaves the placeholder as written.
      {"x %MW32% y", "x %MW32% y"},
      {"x %MW-1% y", "x %MW-1% y"},
      {"%MX5%", "5"},
      {"%MW1234567890123", "%MW1234567890123"},
      {"end %M", "end "},
      {"%MWabc%", "%MWabc%"},
      {"%MW+3%", "%MW+3%"},
  };
  for (const auto& c : table) {
    // Starting from > shows that the result is appended to what the string already held.
    std::string sortie = ">";
    substitue_valeurs(c.texte, sortie);
    EXPECT_EQ(sortie, std::string(">") + c.attendu) << c.texte;
  }
  // No row, however malformed, sets a runtime error.
  EXPECT_EQ(erreur_execution, 0);
}
