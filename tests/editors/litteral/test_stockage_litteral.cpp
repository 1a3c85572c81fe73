/*
 * Tests stocke_texte, which writes an edited text and its editor state into the literal page of
 * program slot 2, and texte_position, which formats the status-bar position. Storing sets the page
 * code by whether there is any text, sets the compile count to -1 when the text was modified,
 * returns the page's previous text, and cuts the text to its field.
 */
#include <gtest/gtest.h>

#include "editors/litteral/stockage_litteral.h"
#include "enregistrements/page_litterale.h"
#include "tests/shell/projet_test.h"

namespace {

class StockageLitteral : public ProjetTest {
 protected:
  // Fetches the page view of slot 2 again on each call, so changes made by stocke_texte show at
  // once.
  page_litterale& page() { return page_litterale_bloc(projet().bloc, 2); }
};

}  // namespace

TEST_F(StockageLitteral, TheCodeSaysWhetherThereIsText) {
  struct cas {
    const char* nom;
    std::string texte;
    int lignes;
    uint8_t code;
  };
  // Only a single empty line counts as no text and gets LIGNE_FIN; two empty lines or a lone blank
  // still count as text.
  const cas table[] = {
      {"one empty line", "", 1, LIGNE_FIN},
      {"one character", "A", 1, LIGNE_LITTERALE},
      {"two empty lines", "\r\n", 2, LIGNE_LITTERALE},
      {"a blank", " ", 1, LIGNE_LITTERALE},
  };
  for (const cas& c : table) {
    // Resets the code and the compile count before each row so that a row's result cannot come
    // from the row before.
    page().code(LIGNE_FIN);
    page().nombre_compile(5);
    texte_edite t;
    t.texte = c.texte;
    t.nombre_lignes = c.lignes;
    stocke_texte(page(), t, true);
    EXPECT_EQ(page().code(), c.code) << c.nom;
    EXPECT_EQ(page().nombre_compile(), -1) << c.nom << ": a modified text must be compiled again";
  }
}

TEST_F(StockageLitteral, TheHeaderKeepsSelectionScrollAndLengthAndTheOldTextComesBack) {
  page().texte("OLD");
  page().nombre_compile(4);
  texte_edite t;
  t.texte = "A = 1\r\nB = 2";
  t.nombre_lignes = 2;
  t.debut_selection = 7;
  t.fin_selection = 12;
  t.premiere_ligne = 1;
  EXPECT_EQ(stocke_texte(page(), t, false), "OLD") << "the editor's new backup";
  EXPECT_EQ(page().texte(), "A = 1\r\nB = 2");
  // The CR LF pair counts as two bytes: 5 + 2 + 5 = 12.
  EXPECT_EQ(page().longueur_texte(), 12);
  EXPECT_EQ(page().nombre_lignes(), 2);
  EXPECT_EQ(page().debut_selection(), 7);
  EXPECT_EQ(page().fin_selection(), 12);
  EXPECT_EQ(page().premiere_ligne(), 1);
  EXPECT_EQ(page().nombre_compile(), 4) << "an unmodified text stored by force keeps its compilation";
}

TEST_F(StockageLitteral, ATextPastTheLimitIsCutToItsField) {
  texte_edite t;
  t.texte = std::string(1700, 'X');
  stocke_texte(page(), t, true);
  EXPECT_EQ(page().texte().size(), 1615u);
  // The stored length follows the cut text, so the header and the text agree.
  EXPECT_EQ(page().longueur_texte(), 1615);
}

TEST(TextePosition, LineCountAndLengthAsTheStatusBarShowsThem) {
  EXPECT_EQ(texte_position(0, 1, 0), "Line=1/1 (0 car)");
  EXPECT_EQ(texte_position(2, 3, 12), "Line=3/3 (12 car)");
}
