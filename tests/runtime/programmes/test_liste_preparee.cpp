// Instruction lists run from their prepared form do what the interpreter does
// from the stored lines: random programs of every instruction, operand kind,
// modifier, index and fault, cycle after cycle.
#include <gtest/gtest.h>

#include <random>

#include "runtime/programmes/liste_preparee.h"
#include "tests/runtime/formes_essai.h"
#include "tests/runtime/programme_essai.h"

namespace {

// Uses the ProgrammeEssai fixture; the random test rewrites the whole program area itself.
class ListePreparee : public ProgrammeEssai {};

// Built-ins without a system service behind them, the inline operations, and
// codes without an implementation.
constexpr int operateurs[] = {50, 51, 52, 53, 54, 55, 56, 57, 58,  59,  60,  61,  62,  63,  64,  65,  66,  67,
                              68, 69, 70, 71, 72, 73, 74, 75, 76,  77,  78,  79,  80,  81,  82,  83,  84,  85,
                              86, 87, 88, 89, 90, 91, 92, 93, 94,  95,  96,  97,  98,  99,  100, 101, 102, 103,
                              104, 105, 106, 107, 108, 109, 120, 130, 135, 141, 160, 171, 173};

// Draws everything from one std::mt19937 seeded per trial, so a failing trial can be rerun from
// its number alone.
struct generateur {
  std::mt19937 a;
  explicit generateur(uint32_t graine) : a(graine) {}

  int entier(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(a); }
  // True with a probability of pourcent out of 100: entier(0, 99) < 30 holds for 30 of the 100
  // values.
  bool chance(int pourcent) { return entier(0, 99) < pourcent; }

  // Sets all four fields of a slot, so nothing of its previous content is left.
  static void fixe(operande& o, uint8_t masque, int type, int32_t valeur, uint8_t modificateur) {
    o.masque(masque);
    o.type(static_cast<uint8_t>(type));
    o.valeur(valeur);
    o.modificateur(modificateur);
  }

  // Nine times in ten a valid index from 0 to 31; otherwise one of the listed values outside that
  // range.
  int32_t indice() {
    if (chance(90)) return entier(0, 31);
    const int32_t hors[] = {32, 33, 63, -1, 1000, -100000};
    return hors[entier(0, 5)];
  }
  // For types 0 to 6, three times in four the type's natural mask. Otherwise, and for any other
  // type, an arbitrary mask from the list, 0 and 255 included.
  uint8_t masque(int type) {
    static constexpr uint8_t naturels[] = {1, 1, 1, 2, 4, 8, 1};
    if (type <= 6 && chance(75)) return naturels[type];
    const uint8_t autres[] = {0, 1, 2, 3, 4, 8, 15, 16, 31, 255};
    return autres[entier(0, 9)];
  }
  // Most slots get no modifier. The rest take one of the eight named modifiers, or, in 15% of
  // those cases, any byte value.
  uint8_t modificateur() {
    if (chance(55)) return 0;
    const uint8_t m[] = {M_NEG, M_FRONT_MONTANT, M_FRONT_DESCENDANT, M_SET, M_RESET, M_FORCE, M_DEFORCE, M_INHIBE};
    return chance(85) ? m[entier(0, 7)] : static_cast<uint8_t>(entier(0, 255));
  }
  void variable(operande& o, int type) { fixe(o, masque(type), type, indice(), modificateur()); }
  // Type 10 is mostly 0 or 1 but one time in four any value from -2 to 300. Type 13 is a multiple
  // of 0.75 between -6 and 6, stored as float bits. The mask is drawn as for type 1, 3 or 4.
  void constante(operande& o) {
    const int type = entier(10, 13);
    int32_t v = entier(-5, 40);
    if (type == 10) v = entier(0, 3) == 0 ? entier(-2, 300) : entier(0, 1);
    if (type == 13) v = platform::float_bits(static_cast<float>(entier(-8, 8)) * 0.75f);
    fixe(o, masque(type == 13 ? 4 : type == 10 ? 1 : 3), type, v, chance(90) ? 0 : modificateur());
  }
  // Anything a slot may hold: variables above all.
  void operande_lu(operande& o) {
    // 60% variables of types 0 to 6, 25% constants, 7% empty slots (type 128), and the rest other
    // type codes with values from 0 to 40.
    const int c = entier(0, 99);
    if (c < 60) variable(o, entier(0, 6));
    else if (c < 85) constante(o);
    else if (c < 92) fixe(o, masque(7), 128, entier(0, 3), modificateur());
    else {
      const int autres[] = {7, 8, 9, 14, 20, 22, 25, 30, 40, 60, 173, 200};
      fixe(o, masque(7), autres[entier(0, 11)], entier(0, 40), modificateur());
    }
  }
  // A boolean output, a call of page 1 to 3 (or of the page itself), or a jump.
  void sortie(ligne_programme& l, int page, int n, uint8_t* bloc) {
    // 72% a variable; 12% a call, one time in five of the page itself and sometimes inhibited; 12%
    // a jump, when a later line exists; otherwise any readable operand.
    operande& o = l.operande_ligne(9);
    const int c = entier(0, 99);
    if (c < 72) {
      variable(o, entier(0, 6));
    } else if (c < 84) {
      const int cible = chance(80) ? entier(1, 3) : page;
      fixe(o, 16, cible <= 8 ? 20 + cible : 30 + cible, 0, chance(90) ? 0 : M_INHIBE);
    } else if (c < 96 && n < lignes_par_programme - 1) {
      // Forward only, so that a pass always ends; the working word may miss the label.
      const int cible = entier(n + 1, lignes_par_programme - 1);
      // The label 'J' plus the target line number is written on that line, replacing any label
      // already there, so several jumps may aim at one line.
      const std::string label = "J" + std::to_string(cible);
      ligne_bloc(bloc, page, cible).label(label);
      uint8_t octets[4] = {};
      std::memcpy(octets, label.data(), label.size());
      fixe(o, 16, K_SAUT, platform::get_i32(octets), 0);
      // 85% of the time the working word names the target line. Otherwise it is a value from -2 to
      // 17 that may miss, which the interpreter treats as a CALL error and does not jump.
      l.mot_travail(static_cast<int16_t>(chance(85) ? cible : entier(-2, 17)));
    } else {
      operande_lu(o);
    }
  }
  // 70% no index; 15% an integer variable, mostly 0 to 31 but sometimes 40; 10% a decimal constant
  // from -3 to 35; otherwise any operand.
  void indice_calcul(operande& o) {
    const int c = entier(0, 99);
    if (c < 70) fixe(o, 2, 128, 0, 0);
    else if (c < 85) fixe(o, 2, ENTIER, chance(90) ? entier(0, 31) : 40, 0);
    else if (c < 95) fixe(o, 2, K_CONST_DEC, entier(-3, 35), 0);
    else operande_lu(o);
  }

  void ligne(uint8_t* bloc, int page, int n) {
    ligne_programme& l = ligne_bloc(bloc, page, n);
    l.commentaire(chance(20) ? "note" : "");
    // A random working word from -50 to 300, so timers and counters start from arbitrary stored
    // values.
    l.mot_travail(static_cast<int16_t>(entier(-50, 300)));
    // All ten slots start empty, so a line holds only what this call writes.
    for (int i = 0; i < 10; ++i) fixe(l.operande_ligne(i), 0, 128, 0, 0);
    const int c = entier(0, 99);
    // 40% equation lines; each of their nine input slots is a true constant one time in four.
    if (c < 40) {
      l.code(LIGNE_EQUATION);
      for (int i = 0; i < 9; ++i) {
        if (chance(25)) fixe(l.operande_ligne(i), 1, K_CONST_BIN, 1, 0);
        else operande_lu(l.operande_ligne(i));
      }
      sortie(l, page, n, bloc);
    } else if (c < 78) {
      // 38% calculation lines. Validation is mostly true and reset mostly empty. An operator is
      // set nine times in ten; otherwise slot 7 stays empty and the line copies. An error output
      // is set 60% of the time. The result slot is filled when sortie left it empty, or 20% of the
      // time over a call or jump.
      l.code(LIGNE_CALCUL);
      if (chance(85)) fixe(l.operande_ligne(0), 1, K_CONST_BIN, 1, 0);
      else operande_lu(l.operande_ligne(0));
      if (chance(85)) fixe(l.operande_ligne(1), 1, 128, 0, 0);
      else operande_lu(l.operande_ligne(1));
      operande_lu(l.operande_ligne(2));
      operande_lu(l.operande_ligne(3));
      for (int i = 4; i < 7; ++i) indice_calcul(l.operande_ligne(i));
      if (chance(90)) fixe(l.operande_ligne(7), 16, operateurs[entier(0, std::size(operateurs) - 1)], 0, 0);
      if (chance(60)) variable(l.operande_ligne(8), entier(0, 6));
      if (chance(8)) sortie(l, page, n, bloc);
      operande& r = l.operande_ligne(9);
      if (r.type() == 128 || chance(20)) {
        if (chance(85)) variable(r, entier(0, 6));
        else operande_lu(r);
      }
    } else if (c < 90) {
      // 12% counters or timers, their MAX, BASE and MIN mostly decimal constants from -3 to 120.
      l.code(chance(50) ? LIGNE_COMPTEUR : LIGNE_TEMPO);
      for (int i = 0; i < 4; ++i) operande_lu(l.operande_ligne(i));
      for (int i = 4; i < 7; ++i) {
        if (chance(70)) fixe(l.operande_ligne(i), 2, K_CONST_DEC, entier(-3, 120), 0);
        else operande_lu(l.operande_ligne(i));
      }
      variable(l.operande_ligne(7), entier(0, 6));
      variable(l.operande_ligne(8), entier(0, 6));
      variable(l.operande_ligne(9), chance(80) ? ENTIER : entier(0, 6));
    } else if (c < 95) {
      l.code(LIGNE_COMMENTAIRE);
    } else {
      // The rest end the list: an end line, a free line or the unknown code 77.
      const uint8_t codes[] = {LIGNE_FIN, LIGNE_LIBRE, 77};
      l.code(codes[entier(0, 2)]);
    }
  }
};

// Page 0 always gets every line. Pages 1 to 3 are each left out 30% of the time, or else get 1 to
// lignes_par_programme lines. Lines not written keep the zeros the test writes first.
void remplit_programmes(generateur& g, uint8_t* bloc) {
  for (int p = 0; p < 4; ++p) {
    if (p > 0 && g.chance(30)) continue;
    const int n = p == 0 ? lignes_par_programme : g.entier(1, lignes_par_programme);
    for (int l = 0; l < n; ++l) g.ligne(bloc, p, l);
  }
}

}  // namespace

TEST_F(ListePreparee, RandomProgramsDoWhatTheStoredLinesDo) {
  nomme(1, "Sr1");
  nomme(2, "Sr2");
  nomme(3, "Sr3");
  std::vector<uint8_t> partage;
  formes_essai::comparaison c(*journal, partage);
  // Timer requests go into the comparison's list packed as id*1000+delay, so id 50000 with delay 0
  // becomes 50000000.
  run().cycle_programmes.arme_minuterie = [](int id, int delai) {
    formes_essai::comparaison::minuteries().push_back(id * 1000 + delai);
  };
  int preparees = 0;
  // 300 seeds. Each trial zeroes the program area and clears the page names from 4 up. It then
  // draws programs, variables, sharing, state and cycle time from the same engine.
  for (uint32_t essai = 0; essai < 300; ++essai) {
    generateur g(essai);
    std::fill(bloc.begin() + offset_programmes, bloc.begin() + offset_programmes + taille_programmes, 0);
    for (int p = 4; p < nombre_programmes; ++p) nomme(p, "");
    remplit_programmes(g, projet().bloc);
    formes_essai::remplit_variables(projet().bloc + offset_tables_variables, g.a);
    formes_essai::partage_aleatoire(partage, g.a);
    projet().etat = formes_essai::etat_aleatoire(g.a);
    run().cycle_programmes.dt_cycle = g.entier(0, 60);
    // compare ends the loop at the first mismatch, so one faulty program does not bury the output.
    if (!c.compare(8, [] { programmes_prepare_run(); }, formes_essai::cycle_programmes, formes_essai::modifie_variables,
                   "program " + std::to_string(essai)))
      break;
    // Counts the trials whose page 0 ended in its prepared form.
    preparees += run().formes.listes[0].prete;
  }
  EXPECT_EQ(preparees, 300) << "the second run of each program ran its prepared form";
  // Puts the variable tables back in the project block before TearDown.
  tables_vers_projet();
}

// Data sharing moves the live tables under a prepared page: its reads and writes
// follow them as the access rule does.
TEST_F(ListePreparee, APreparedPageFollowsTheLiveTables) {
  equation(0, 0, var(2, 11), un(), un(), var(2, 10));
  equation(0, 1, var(2, 2), un(), un(), var(2, 3));  // a system bit stays in the block
  demarre();
  fixe(2, 11, 1);
  fixe(2, 2, 1);
  cycle();
  EXPECT_EQ(courante(2, 10), 1);
  EXPECT_EQ(courante(2, 3), 1);
  std::vector<uint8_t> partage(taille_tables_variables, 0);
  // From here on, the live tables are the partage buffer, all zero; fixe and courante still reach
  // the block.
  tables_vers_partage(partage.data());
  fixe(2, 2, 0);
  cycle();
  const auto partagee = [&](int type, int i) {
    return reinterpret_cast<fiche_variable*>(partage.data())[type * variables_par_type + i].courante();
  };
  EXPECT_EQ(partagee(2, 10), 0) << "B11 is read in the shared tables, where it is 0";
  EXPECT_EQ(courante(2, 10), 1) << "the block's B10 is left as it was";
  EXPECT_EQ(courante(2, 3), 0) << "system bits stay in the block";
  // Setting B11 in the shared tables reaches the prepared page on the next cycle.
  reinterpret_cast<fiche_variable*>(partage.data())[2 * variables_par_type + 11].courante(1);
  cycle();
  EXPECT_EQ(partagee(2, 10), 1);
  // Back in the block, clearing B11 clears B10 again, and page 0 still counts as prepared.
  tables_vers_projet();
  fixe(2, 11, 0);
  cycle();
  EXPECT_EQ(courante(2, 10), 0);
  EXPECT_TRUE(run().formes.listes[0].prete);
}
