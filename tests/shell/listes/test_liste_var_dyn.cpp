/*
 * Tests liste_var_dyn, which builds display lines (symbol, tab, value) from the project's variable
 * records for the forced list, the monitored list and a third kind. ProjetEssai provides the
 * project; SetUp gives integer 22, bit 9 and real 3 their symbols, formats and current values, and
 * en_usage holds how many variables of each type are in use. rafraichit rebuilds or updates the
 * lines and can report each visible line it rewrites. Edits go out through the liaisons_listes
 * link table, and a change on one list marks the other open lists for rebuilding.
 */
#include <gtest/gtest.h>

#include "shell/listes/liste_var_dyn.h"
#include "enregistrements/liste_surveillance.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

class ListeVarDyn : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    // Every type starts fully in use, so the count only limits the lists where a test lowers it.
    for (auto& n : en_usage) n = variables_par_type;
    fiche_projet(ENTIER, 22).symbole("COMPTE");
    // Format 2 shows the integer's current value 255 as 16#ff in the expected lines.
    fiche_projet(ENTIER, 22).format(2);
    fiche_projet(ENTIER, 22).courante(255);
    fiche_projet(BIT, 9).symbole("ALARME BASSE");
    fiche_projet(REEL, 3).symbole("DEBIT");
    fiche_projet(REEL, 3).format(3);
    fiche_projet(REEL, 3).courante(0x3FC00000);  // 1.5
  }
  void TearDown() override {
    // The link table is uninstalled so the lambdas that capture a test's local vectors are never
    // called after that test ends.
    desinstalle_table("liaisons_listes");
    ProjetEssai::TearDown();
  }
  // Keeps only the text of each line, which is what the tests compare.
  static std::vector<std::string> textes(const liste_var_dyn& l) {
    std::vector<std::string> r;
    for (const auto& x : l.lignes()) r.push_back(x.texte);
    return r;
  }
  int32_t en_usage[nombre_types_var];
};

TEST_F(ListeVarDyn, ForcedListTakesForcedVariablesInUseSorted) {
  fiche_projet(ENTIER, 22).forcage(1);
  fiche_projet(REEL, 3).forcage(1);
  fiche_projet(ENTIER, 30).forcage(1);  // beyond the variables in use
  // With 23 integers in use, index 22 is listed and index 30 is not; a trailing " *" marks each
  // forced line.
  en_usage[ENTIER] = 23;
  liste_var_dyn l(LISTE_FORCEES);
  l.rafraichit(en_usage, false);
  EXPECT_EQ(l.titre, "Force Variables");
  EXPECT_EQ(textes(l), (std::vector<std::string>{"COMPTE\t16#ff *", "DEBIT\t1.5 *"}));
}

TEST_F(ListeVarDyn, MonitoredListKeepsEachVariableOnceAndSkipsBadEntries) {
  liste_surveillance& s = surveillance(projet().bloc);
  const struct {
    uint8_t type;
    int16_t index;
  } entrees[] = {{ENTIER, 22}, {BIT, 9}, {ENTIER, 22}, {ENTIER, 40}, {9, 1}, {liste_surveillance::entree_vide, 0}};
  // The entries hold a second integer 22, integer 40, type 9 and an empty entry; the list keeps
  // integer 22 once and gets no line from the other three.
  s.nombre(std::size(entrees));
  for (int i = 0; i < static_cast<int>(std::size(entrees)); ++i) {
    s.type(i, entrees[i].type);
    s.index(i, entrees[i].index);
  }
  liste_var_dyn l(LISTE_SURVEILLEES);
  // The true argument is what the "(Recorded)" title goes with.
  l.rafraichit(en_usage, true);
  EXPECT_EQ(l.titre, "Selected Variables (Recorded)");
  ASSERT_EQ(textes(l), (std::vector<std::string>{"ALARME BASSE\t0", "COMPTE\t16#ff"}));
  // The symbol shown is cut at its first blank.
  l.selectionne(0);
  l.rafraichit(en_usage, true);
  EXPECT_EQ(l.symbole, "ALARME");
  EXPECT_EQ(l.valeur_tapee, "0");

  // A count beyond the list's room reads only the list (its zeroed entries name input 0).
  s.nombre(255);
  // This refresh runs with demande set to DEMANDE_CONSTRUIT, and the two earlier lines plus one
  // for input 0 make 3.
  l.demande = DEMANDE_CONSTRUIT;
  l.rafraichit(en_usage, false);
  EXPECT_EQ(l.lignes().size(), 3u);
}

TEST_F(ListeVarDyn, RefreshRewritesOnlyChangedVisibleLines) {
  // Thirty forced integers named E100 to E129 give thirty lines, of which 25 are visible.
  for (int i = 0; i < 30; ++i) {
    fiche_projet(ENTIER, i).symbole("E" + std::to_string(100 + i));
    fiche_projet(ENTIER, i).format(1);
    fiche_projet(ENTIER, i).forcage(1);
  }
  liste_var_dyn l(LISTE_FORCEES);
  l.rafraichit(en_usage, false);
  ASSERT_EQ(l.lignes().size(), 30u);
  std::vector<int> changees;
  auto note = [&](int i) { changees.push_back(i); };
  fiche_projet(ENTIER, 2).courante(7);
  fiche_projet(ENTIER, 28).courante(7);  // below the 25 visible lines
  EXPECT_FALSE(l.rafraichit(en_usage, false, note));
  EXPECT_EQ(changees, std::vector<int>{2});
  EXPECT_EQ(l.lignes()[2].texte, "E102\t7 *");
  l.premiere = 10;
  changees.clear();
  l.rafraichit(en_usage, false, note);
  EXPECT_EQ(changees, std::vector<int>{28});
}

TEST_F(ListeVarDyn, EditsPostAndAskOtherListsToFollow) {
  std::vector<std::pair<int32_t, int32_t>> valeurs;
  std::vector<bool> forcages;
  // Each posted value is recorded as type * 32 + index with the value, and both posting links
  // answer 1.
  liaisons_listes().poste_valeur = [&](const operande& o, int32_t v) {
    valeurs.push_back({o.type() * 32 + o.valeur(), v});
    return 1;
  };
  liaisons_listes().poste_forcage = [&](const operande&, bool f) {
    forcages.push_back(f);
    return 1;
  };
  fiche_projet(ENTIER, 22).forcage(1);
  // The three lists are put in the shared ouvertes array so a change made through f can reach m
  // and p.
  liste_var_dyn f(LISTE_FORCEES), m(LISTE_SURVEILLEES), p(3);
  liste_var_dyn::ouvertes[0] = &f;
  liste_var_dyn::ouvertes[1] = &m;
  liste_var_dyn::ouvertes[2] = &p;
  f.rafraichit(en_usage, false);
  m.rafraichit(en_usage, false);
  p.rafraichit(en_usage, false);

  // "16#10" is accepted and posted as 16 for integer 22; "x" is refused and posts nothing, so one
  // pair is recorded.
  f.valeur_tapee = "16#10";
  EXPECT_TRUE(f.valide_valeur());
  f.valeur_tapee = "x";
  EXPECT_FALSE(f.valide_valeur());
  EXPECT_EQ(valeurs, (std::vector<std::pair<int32_t, int32_t>>{{ENTIER * 32 + 22, 16}}));

  // Unforcing posts false and empties f, since its only forced variable is gone; the monitored
  // list is asked for DEMANDE_CONSTRUIT and list 3 for DEMANDE_CONSTRUIT_HAUT.
  EXPECT_TRUE(f.bascule_forcage(false));
  EXPECT_EQ(forcages, std::vector<bool>{false});
  EXPECT_TRUE(f.lignes().empty());
  EXPECT_TRUE(f.symbole.empty());
  EXPECT_EQ(m.demande.load(), DEMANDE_CONSTRUIT);
  EXPECT_EQ(p.demande.load(), DEMANDE_CONSTRUIT_HAUT);
  // Nothing selected any more: the box does nothing.
  EXPECT_FALSE(f.bascule_forcage(true));
  EXPECT_EQ(forcages.size(), 1u);
}

}  // namespace
