// Random and mutated texts through the compiler, with a fixed seed so that a
// failure repeats: the text limit holds, nothing is written outside the page, and
// a compiled page runs one pass.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/programmes/rapport_erreur.h"
#include "tests/runtime/litteral/litteral_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

class CompilateurMutations : public LitteralEssai {};

// Fragments that mute() inserts: keywords, operators, separators, line ends, comment marks,
// symbols, numeric literals in several bases, function names, a quoted name, two bytes above 127
// and a double space.
const char* const morceaux[] = {"If ", " Then", "While ", " Do", "For ", " = ", " To ", " Step ", "End_If", "End_While",
                                "Next", "Else", "Not ", "Re ", "Set ", "Reset ", "UnF ", "Call Sr2", "Call 'Sub5'",
                                " And ", " Or ", " + ", " - ", " * ", " / ", " > ", " <= ", " ( ", " ) ", " ; ",
                                " : ", " , ", " . ", " [ ", " ] ", "\r\n", "\r", "(*", "*)", "--", "\t", "B1", "I1",
                                "I2", "R1", "X1", "16#FF", "2#11", "1.5", "-3", "31", "Abs", "Max", "Float", "Int",
                                "Tbsum", "WriteIni", "GetSX", "\"Page\"", "\xe9", "\x80", "  "};

// Seed programs the mutations start from; every fifth trial starts from an empty text instead.
const char* const programmes_base[] = {
    "I1 = 10 - 3 + 2\r\nB1 = I1 > 8\r\n",
    "For I1 = 0 To 3 Step 1\r\nI2 = I2 + Abs ( I1 ; 2 )\r\nNext\r\n",
    "If B1 Then\r\nSet X1\r\nElse\r\nWhile I1 < 3 Do : I1 = I1 + 1 : End_While\r\nEnd_If\r\nCall Sr2\r\n",
    "B1 [ 8 ] = I1\r\nI2 = B1 [ 8 ]\r\nR1 = Float ( I1 ; 3 ) * 1.5\r\nI1 . 3 = Not B1\r\n",
};

// Applies one or two random edits, each at a position p drawn in [0, size]: insert a fragment,
// erase 1 to 8 characters, overwrite one byte with any value 0 to 255, or append a copy of up to
// 39 characters starting at p. On an empty text, erase and overwrite are skipped and the append
// copies nothing, so only an insert can make it grow.
std::string mute(std::string texte, std::mt19937& alea) {
  const int n = 1 + static_cast<int>(alea() % 2);
  for (int k = 0; k < n; ++k) {
    const size_t p = texte.empty() ? 0 : alea() % (texte.size() + 1);
    switch (alea() % 4) {
      case 0: texte.insert(p, morceaux[alea() % std::size(morceaux)]); break;
      case 1:
        if (p < texte.size()) texte.erase(p, 1 + alea() % 8);
        break;
      case 2:
        if (p < texte.size()) texte[p] = static_cast<char>(alea() % 256);
        break;
      default: texte += texte.substr(p, alea() % 40); break;
    }
  }
  return texte;
}

}  // namespace

TEST_F(CompilateurMutations, NoTextBreaksTheCompilerOrWritesOutsideItsPage) {
  symbole(2, 10, "B1");
  symbole(3, 21, "I1");
  symbole(3, 22, "I2");
  symbole(4, 1, "R1");
  symbole(5, 1, "X1");
  nomme(2, "Sub2");
  nomme(5, "Sub5");
  // A fixed seed, so a failing trial repeats with the same text.
  std::mt19937 alea(20261213);
  const int page = 3;
  // [debut, fin) is the program area of page 3 inside the project block; every byte outside it
  // must come out of each trial unchanged.
  const size_t debut = static_cast<size_t>(adresse_programme(projet().bloc, page) - projet().bloc);
  const size_t fin = debut + taille_programme;
  int compiles = 0;
  for (int essai = 0; essai < 3000; ++essai) {
    std::string texte = essai % 5 == 4 ? std::string() : programmes_base[essai % std::size(programmes_base)];
    texte = mute(texte, alea);
    ecrit_page(page, "Essai", lf(texte));
    page_litterale_bloc(projet().bloc, page).texte(texte);
    const std::vector<uint8_t> avant = bloc;
    // Three modes are drawn; only the one equal to VALIDATION compiles the page itself, and the
    // others tidy a buffer whose caret may lie past the end of the text (up to 1699).
    const int mode = static_cast<int>(alea() % 3);
    if (mode == VALIDATION) {
      compiles += compile_page_litterale(page);
    } else {
      tampon_memoire t(page_litterale_bloc(projet().bloc, page).texte(), page);
      t.place_caret(static_cast<int>(alea() % 1700));
      t.modifie(true);
      compile_litteral(t, mode);
      // Tidying may lengthen the text, but never beyond 1615 bytes.
      ASSERT_LE(t.texte().size(), 1615u) << texte;
    }
    ASSERT_EQ(std::memcmp(avant.data(), bloc.data(), debut), 0) << texte;
    ASSERT_EQ(std::memcmp(avant.data() + fin, bloc.data() + fin, bloc.size() - fin), 0) << texte;
    // The compiled line count must stay in -1..1024 whatever the text.
    const int16_t n = page_litterale_bloc(projet().bloc, page).nombre_compile();
    ASSERT_GE(n, -1);
    ASSERT_LE(n, 1024);
    if (mode == VALIDATION && n > 0) {
      projet().etat = etat_run::en_marche;
      run().programmes.types_pages[page] = 2;
      run().programmes.page_courante = page;
      run().programmes.ligne_courante = 0;
      run().programmes.profondeur = 0;
      run().programmes.demande_appel = run().programmes.demande_arret = false;
      // With 2000 lines left before the per-pass maximum, any loop the mutations create ends
      // within one pass.
      run().programmes.lignes_executees = lignes_par_passe_max - 2000;  // the watchdog cuts loops early
      litteral_execute();
      projet().etat = etat_run::edition;
    }
    messages();
  }
  // Of the roughly 1000 validated trials, more than 50 must compile.
  EXPECT_GT(compiles, 50) << "the mutations must also reach the code generation";
}
