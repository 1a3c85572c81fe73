// Literal pages run from their prepared form do what the interpreter does from
// the compiled statements: random programs that the compiler accepts, and random
// statements that no compiler would write, cycle after cycle.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/litteral/litteral_prepare.h"
#include "tests/runtime/formes_essai.h"
#include "tests/runtime/litteral/litteral_essai.h"

namespace {

// These are the first argument of symbole, fixe and courante, as in the other literal tests.
constexpr int B = 2, I = 3, R = 4;

class LitteralPrepare : public LitteralEssai {
 public:
  void SetUp() override {
    LitteralEssai::SetUp();
    const char* bits[] = {"B1", "B2", "B3", "B4", "B5", "B6"};
    // Every name that texte_aleatoire can write is declared here, so its random texts compile
    // against them.
    for (int k = 0; k < 6; ++k) symbole(B, 10 + k, bits[k]);
    const char* entiers[] = {"N1", "N2", "N3", "N4", "N5", "N6"};
    for (int k = 0; k < 6; ++k) symbole(I, 21 + k, entiers[k]);
    symbole(I, 27, "K");  // an index
    symbole(I, 28, "J");  // the For loops' variable
    symbole(I, 29, "W");  // the While loops' counter
    const char* reels[] = {"R1", "R2", "R3", "R4"};
    for (int k = 0; k < 4; ++k) symbole(R, 1 + k, reels[k]);
    symbole(ETAPE, 2, "E1");
    symbole(SORTIE, 3, "S1");
    symbole(ENTREE, 4, "X1");
    // Timer requests go into the comparison's list as one number, id * 1000 + delay, so both runs
    // can be matched on them; timer 50000 with delay 50 becomes 50000050.
    run().cycle_programmes.arme_minuterie = [](int id, int delai) {
      formes_essai::comparaison::minuteries().push_back(id * 1000 + delai);
    };
  }

  // It is static so it can be handed to compare as the per-cycle step.
  static void cycle() { formes_essai::cycle_programmes(); }
  // Runs between cycles: random variable changes, then a new K, which is 40 about one time in
  // eight and otherwise 0 to 3 from a second draw.
  static void modifie(std::mt19937& a) {
    formes_essai::modifie_variables(a);
    // The index stays mostly inside the table.
    fiche_acces(I, 27)->courante(a() % 8 == 0 ? 40 : static_cast<int32_t>(a() % 4));
  }
  // Data sharing and the edit state at random, then both runs of page 0.
  bool compare(std::mt19937& a, std::vector<uint8_t>& partage, int cycles, const std::string& quoi) {
    formes_essai::partage_aleatoire(partage, a);
    const etat_run etat = formes_essai::etat_aleatoire(a);
    formes_essai::comparaison c(*journal, partage);
    // demarre runs first and the drawn state is set after it, so that state is the one the cycles
    // see; compare returns false on a mismatch, and the tests use that to leave their loops.
    return c.compare(cycles, [this, etat] { demarre(); projet().etat = etat; }, cycle, modifie, quoi);
  }
};

// Builds random program text from the names that SetUp declares; seeding with the trial number
// makes each program reproducible from the number in the failure text.
struct texte_aleatoire {
  std::mt19937 a;
  explicit texte_aleatoire(uint32_t graine) : a(graine) {}
  // Both bounds are inclusive.
  int entier(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(a); }
  // It is true in pourcent draws out of 100.
  bool chance(int pourcent) { return entier(0, 99) < pourcent; }
  // Picks one entry uniformly; n is deduced from the array or braced list that is passed in.
  template <size_t n>
  std::string un(const char* const (&choix)[n]) {
    return choix[entier(0, static_cast<int>(n) - 1)];
  }

  std::string n() { return "N" + std::to_string(entier(1, 6)); }
  std::string r() { return "R" + std::to_string(entier(1, 4)); }
  std::string b() {
    const char* c[] = {"B1", "B2", "B3", "B4", "B5", "B6", "X1", "S1", "E1"};
    return un(c);
  }
  // Out of 100 draws: 45 give a plain N, 15 a constant from 0 to 12, 8 an N shifted by K, 4 the
  // loop variable J, and 28 a two-argument function call.
  std::string terme_entier() {
    const int c = entier(0, 99);
    if (c < 45) return n();
    if (c < 60) return std::to_string(entier(0, 12));
    if (c < 68) return n() + " , K";
    if (c < 72) return "J";
    const char* f[] = {"Abs", "Max", "Min", "Mod", "Shl", "Shr", "Rol", "DeltaZero", "Mean", "Btg", "Bcd", "Bin",
                       "Rnd", "Tbsum", "ConnectToTcp"};
    return std::string(un(f)) + " ( " + n() + " ; " + std::to_string(entier(0, 4)) + " )";
  }
  // Adds up to three more terms, joined by arithmetic or bitwise operators, with no parentheses.
  std::string expression_entiere() {
    std::string e = terme_entier();
    const char* ops[] = {"+", "-", "*", "/", "%", "And", "Or", "Xor"};
    for (int k = entier(0, 3); k > 0; --k) e += std::string(" ") + un(ops) + " " + terme_entier();
    return e;
  }
  std::string terme_reel() {
    const int c = entier(0, 99);
    if (c < 50) return r();
    if (c < 65) return un({"0.0", "1.5", "-2.25", "100.0", "0.001"});
    const char* f[] = {"Sqrt", "Cos", "Sin", "Atan", "Logn", "Log10", "Expn", "Pow", "Acos", "Hypo", "AtgPi", "Abs"};
    return std::string(un(f)) + " ( " + r() + " ; " + un({"1.0", "0.0", "2.0", "-1.0"}) + " )";
  }
  std::string expression_reelle() {
    std::string e = terme_reel();
    const char* ops[] = {"+", "-", "*", "/"};
    for (int k = entier(0, 2); k > 0; --k) e += std::string(" ") + un(ops) + " " + terme_reel();
    return e;
  }
  // A quarter of the comparisons put a real on the left; the rest compare two integer terms.
  std::string comparaison() {
    const char* ops[] = {">", "<", "=", ">=", "<=", "<>", "?1", "?5", "><"};
    if (chance(25)) return r() + " " + un(ops) + " " + un({"1.0", "0.0", "R2"});
    return terme_entier() + " " + un(ops) + " " + terme_entier();
  }
  // 35 draws in 100 give a bit, plain two times in five and otherwise under Not, Re or Fe; 10 give
  // a Fst test, 7 one bit of an integer, and 48 a comparison.
  std::string booleen() {
    const int c = entier(0, 99);
    const char* prefixes[] = {"", "", "Not ", "Re ", "Fe "};
    if (c < 35) return un(prefixes) + b();
    if (c < 45) return "Fst " + n();
    if (c < 52) return n() + " . " + std::to_string(entier(0, 31));
    return comparaison();
  }
  std::string expression_booleenne() {
    std::string e = booleen();
    for (int k = entier(0, 2); k > 0; --k) e += std::string(" ") + un({"And", "Or", "Xor"}) + " " + booleen();
    return e;
  }
  // A statement that writes neither J nor W.
  std::string simple() {
    const int c = entier(0, 99);
    if (c < 28) return n() + " = " + expression_entiere();
    if (c < 40) return r() + " = " + expression_reelle();
    if (c < 62) return b() + " = " + expression_booleenne();
    if (c < 66) return n() + " , K = " + expression_entiere();
    if (c < 70) return n() + " . " + std::to_string(entier(0, 31)) + " = " + booleen();
    // These fixed statements reach the conversions, division by zero for both types, WriteIni and
    // Sqrt.
    if (c < 74) return un({"R1 = Float ( N1 ; 2 )", "N2 = Int ( R1 ; 1.0 )", "N3 = N4 / 0", "R2 = R3 / 0.0",
                           "N5 = WriteIni ( N6 ; 3 )", "R4 = Sqrt ( R1 ; 1.0 )"});
    if (c < 82) {
      // Array copies, including ones that overlap both ways between N2 and N4, bit-array spreads
      // and packs, and a bit field.
      const char* tableaux[] = {"N1 [ 3 ] = 0", "N2 [ 3 ] = N4 [ 3 ]", "N4 [ 3 ] = N2 [ 3 ]", "B1 [ 4 ] = N1",
                                "N1 = B1 [ 4 ]", "R1 [ 2 ] = R3", "N3 . 4 [ 3 ] = N1", "B2 [ 8 ] = N5 , K"};
      return un(tableaux);
    }
    // Set, Reset or UnF on bits, the step, the output and integers.
    if (c < 90) return std::string(un({"Set ", "Reset ", "UnF "})) + un({"B1", "B2", "E1", "S1", "N1", "N2"});
    // Calls page 1 by the name that the tests give it.
    if (c < 94) return "Call 'Sub'";
    return "N6 = N6 + 1";
  }
  // Returns one line or a whole block: 70 draws in 100 give a simple statement, 14 an If with an
  // Else half the time, 8 a For on J and 8 a While on W.
  std::vector<std::string> instruction() {
    const int c = entier(0, 99);
    if (c < 70) return {simple()};
    if (c < 84) {
      std::vector<std::string> l = {"If " + expression_booleenne() + " Then", simple()};
      if (chance(50)) l.insert(l.end(), {"Else", simple()});
      l.push_back("End_If");
      return l;
    }
    if (c < 92) {
      return {"For J = " + std::to_string(entier(0, 2)) + " To " + std::to_string(entier(0, 4)) +
                  (chance(30) ? " Step 2" : ""),
              simple(), "Next"};
    }
    // W is set to 0 just before each While, so its count starts fresh.
    return {"W = 0", "While W < " + std::to_string(entier(0, 3)) + " Do", "W = W + 1", simple(), "End_While"};
  }
};

// Every line, the last included, ends with a newline.
std::string joint(const std::vector<std::string>& lignes) {
  std::string t;
  for (const auto& l : lignes) t += l + "\n";
  return t;
}

}  // namespace

TEST_F(LitteralPrepare, RandomCompiledProgramsDoWhatTheirStatementsDo) {
  std::vector<uint8_t> partage;
  int instructions = 0;
  // Each trial seeds its own generator and fills the variable tables from it.
  for (uint32_t essai = 0; essai < 120; ++essai) {
    texte_aleatoire g(essai);
    formes_essai::remplit_variables(projet().bloc + offset_tables_variables, g.a);
    // K starts inside the range 0 to 3.
    fiche_projet(I, 27).courante(g.entier(0, 3));
    // The subroutine, then the main page, each grown one statement at a time as
    // long as the compiler accepts it.
    for (int p : {1, 0}) {
      // Page 1, Sub, is written first, so its name is in place when Main's Call 'Sub' statements
      // are compiled.
      std::vector<std::string> lignes;
      for (int k = 0; k < (p == 0 ? 14 : 4); ++k) {
        // A candidate block is kept only if the whole text with it still compiles; otherwise the
        // previous lines stand. Main gets 14 tries and Sub gets 4.
        std::vector<std::string> essai_lignes = lignes;
        for (auto& l : g.instruction()) essai_lignes.push_back(l);
        if (programme(p, p == 0 ? "Main" : "Sub", joint(essai_lignes)) == 1) lignes = essai_lignes;
      }
      // The accepted text is written back last, and an empty page is expected to return 0.
      ASSERT_EQ(programme(p, p == 0 ? "Main" : "Sub", joint(lignes)), lignes.empty() ? 0 : 1) << joint(lignes);
      // Only Main's statements are counted.
      if (p == 0) instructions += compile(0);
    }
    messages();
    const std::string quoi = "program " + std::to_string(essai) + ":\n" + texte_page(0);
    // The loop stops at the first mismatch; quoi carries the trial number and Main's text for the
    // report.
    if (!compare(g.a, partage, 6, quoi)) break;
    // Page 0's prepared form must be marked ready after the runs.
    EXPECT_TRUE(run().formes.litteraux[0].prete);
  }
  tables_vers_projet();
  // 120 trials times 8 means Main must average more than eight compiled statements.
  EXPECT_GT(instructions, 120 * 8) << "most statements must compile";
}

namespace {

// Statements no compiler writes: operands of every kind, type, index, size, bit
// and modifier, operators with and without an implementation, items that name
// missing items, links forward only.
struct instruction_aleatoire {
  std::mt19937 a;
  explicit instruction_aleatoire(uint32_t graine) : a(graine) {}
  int entier(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(a); }
  bool chance(int pourcent) { return entier(0, 99) < pourcent; }

  // Fills one operand at random. vide clears it first, so nothing is left from an earlier draw.
  // The mask is one of 1, 2 or 4 four times in five.
  void operande(operande_compile& o, int items) {
    o.vide();
    const uint8_t masques[] = {1, 2, 4, 3, 0, 7, 15};
    o.masque(chance(80) ? masques[entier(0, 2)] : masques[entier(0, 6)]);
    // Half the draws take a kind from 0 to 6 with a value mostly from 0 to 31. A fifth take kinds
    // 10 to 13, where 13 gets the bits of a multiple of 0.5 from -3.0 to 3.0. 15 in 100 refer to
    // an item, and the rest use kinds outside these ranges.
    const int c = entier(0, 99);
    if (c < 50) {
      o.type(static_cast<int16_t>(entier(0, 6)));
      o.valeur(chance(90) ? entier(0, 31) : entier(-3, 40));
    } else if (c < 70) {
      o.type(static_cast<int16_t>(entier(10, 13)));
      o.valeur(o.type() == 13 ? platform::float_bits(static_cast<float>(entier(-6, 6)) * 0.5f) : entier(-5, 9));
    } else if (c < 85) {
      o.type(operande_compile::type_item);
      // Item references point at an earlier item of the line nine times in ten when one exists;
      // otherwise they fall anywhere from -1 to 16.
      o.valeur(chance(90) && items > 0 ? entier(0, items - 1) : entier(-1, 16));
    } else {
      const int16_t sortes[] = {-1, 7, 8, 9, 14, 20, 300};
      o.type(sortes[entier(0, 6)]);
      o.valeur(entier(0, 40));
    }
    // Index, array size, bit and modifier are each added independently; the index is mostly 27,
    // K's cell, and bits and modifiers sometimes take values beyond the known ones.
    if (chance(12)) o.indice(static_cast<int16_t>(chance(80) ? 27 : entier(-1, 40)));
    if (chance(10)) o.taille_tableau(static_cast<int16_t>(entier(0, 40)));
    if (chance(10)) o.bit(static_cast<uint8_t>(chance(80) ? entier(0, 31) : entier(32, 255)));
    if (chance(25)) {
      const uint8_t m[] = {M_NEG, M_FRONT_MONTANT, M_FRONT_DESCENDANT, M_FORCE, M_SET, M_RESET, M_DEFORCE};
      o.modificateur(chance(85) ? m[entier(0, 6)] : static_cast<uint8_t>(entier(0, 255)));
    }
  }

  // Builds one random statement at position index out of nombre.
  void instruction(ligne_compil& l, int index, int nombre) {
    l.initialise();
    const int16_t types[] = {I_BOOLEEN, I_NUMERIQUE, I_NUMERIQUE, I_SI, I_SINON, I_FIN_SI, I_VIDE, I_FORCAGE, I_APPEL, 7};
    // I_NUMERIQUE is listed twice, so it is drawn twice as often, and the bare 7 is also a
    // possible type.
    l.type(types[entier(0, 9)]);
    const uint8_t resultats[] = {1, 2, 4, 3, 0, 0xFF};
    l.type_resultat(resultats[entier(0, 5)]);
    // A quarter of the statements have no items; item k's operands can only refer to items before
    // k.
    const int items = chance(25) ? 0 : entier(1, 6);
    const int16_t operateurs[] = {50, 51, 52, 53, 57, 60, 61, 62, 63, 80, 81, 82, 85, 86, 97, 54, 55, 70, 77,
                                  93, 120, 171, 10, 128, 109, 108};
    for (int k = 0; k < items; ++k) {
      operande(l.a(k), k);
      operande(l.b(k), k);
      l.operateur(k, operateurs[entier(0, std::size(operateurs) - 1)]);
    }
    // With no items, a(0) is still filled.
    if (items == 0) operande(l.a(0), 0);
    operande(l.destination(), items);
    // The link ranges from the statement itself up to nombre, one past the last statement.
    if (l.type() == I_SI || l.type() == I_SINON) l.lien(entier(index, nombre));  // forward
    // Calls target pages 0 to 3.
    if (l.type() == I_APPEL) l.lien(entier(0, 3));
  }
};

}  // namespace

TEST_F(LitteralPrepare, RandomStatementsDoWhatTheInterpreterDoes) {
  std::vector<uint8_t> partage;
  for (uint32_t essai = 0; essai < 300; ++essai) {
    instruction_aleatoire g(essai);
    // Each trial starts from fresh variable tables and rewritten pages 0 and 1.
    formes_essai::remplit_variables(projet().bloc + offset_tables_variables, g.a);
    ecrit_page(0, "Main", "B1 = B2\n");
    ecrit_page(1, "Sub", "B3 = B4\n");
    // Page 1 is compiled normally, so calls have a real page to reach.
    ASSERT_EQ(compile_page_litterale(1), 1);
    const int nombre = g.entier(1, 40);
    // Page 0's compiled lines are overwritten directly with 1 to 40 random statements, and its
    // statement count is set to match, so both runs execute them.
    for (int k = 0; k < nombre; ++k) g.instruction(run().lignes_compilees[0][k], k, nombre);
    page_litterale_bloc(projet().bloc, 0).nombre_compile(static_cast<int16_t>(nombre));
    messages();
    if (!compare(g.a, partage, 5, "statements " + std::to_string(essai))) break;
  }
  tables_vers_projet();
}

// A page compiled again after Run prepared it runs its new statements.
TEST_F(LitteralPrepare, APageCompiledAgainRunsItsNewStatements) {
  ASSERT_EQ(programme(0, "Main", "N1 = 5\n"), 1);
  demarre();
  cycle();
  EXPECT_EQ(courante(I, 21), 5);
  // The state is switched to editing to recompile, then the run resumes without demarre.
  projet().etat = etat_run::edition;
  ASSERT_EQ(programme(0, "Main", "N1 = N2 + 7\n"), 1);  // as many statements as before
  projet().etat = etat_run::en_marche;
  fixe(I, 22, 1);
  // N1 = 1 + 7 = 8 shows that the new statement ran and not the prepared N1 = 5.
  cycle();
  EXPECT_EQ(courante(I, 21), 8);
}
