/*
 * Tests the per-instruction helpers of the ladder editor: which dialog each line code opens, the
 * checks on a timer or counter before it is accepted, the field colour for each operand kind, and
 * the live caption shown for a variable while the project runs.
 */
#include "editors/ladder/instruction_ladder.h"

#include <functional>

#include "tests/editors/ladder/liste_essai.h"

namespace {

class InstructionLadder : public ListeEssai {};

TEST_F(InstructionLadder, EachCodeHasItsDialog) {
  EXPECT_EQ(dialogue_de_code(LIGNE_COMPTEUR), DIALOGUE_TEMPO_COMPTEUR);
  EXPECT_EQ(dialogue_de_code(LIGNE_TEMPO), DIALOGUE_TEMPO_COMPTEUR);
  EXPECT_EQ(dialogue_de_code(LIGNE_EQUATION), DIALOGUE_EQUATION);
  EXPECT_EQ(dialogue_de_code(LIGNE_CALCUL), DIALOGUE_CALCUL);
  EXPECT_EQ(dialogue_de_code(LIGNE_COMMENTAIRE), DIALOGUE_COMMENTAIRE);
  // The END line opens no dialog.
  EXPECT_EQ(dialogue_de_code(LIGNE_FIN), AUCUN_DIALOGUE);
}

TEST_F(InstructionLadder, ATimerNeedsAPositiveBaseAndItsThresholdsAndCurrentValue) {
  fiche_projet(ENTIER, 25).symbole("T");
  fiche_projet(ENTIER, 25).initiale(0);
  ligne_programme l;
  init_ligne(l, LIGNE_TEMPO, "TP");
  auto entier = [](operande& o, int32_t v) {
    o.type(K_CONST_DEC);
    o.valeur(v);
  };
  struct {
    const char* quoi;
    std::function<void(ligne_programme&)> fixe;
    int operande;
    const char* message;
  } table[] = {
      {"nothing given", [](ligne_programme&) {}, 4, "Inadequate value..."},
      {"no base", [&](ligne_programme& x) { entier(x.operande_ligne(4), 10); }, 5, "Attempting a not null value..."},
      {"base 0", [&](ligne_programme& x) { entier(x.operande_ligne(5), 0); }, 5, "Attempting a not null value..."},
      {"base from a variable at 0", [](ligne_programme& x) { variable(x.operande_ligne(5), ENTIER, 25); }, 5,
       "Attempting a not null value..."},
      {"no minimum", [&](ligne_programme& x) { entier(x.operande_ligne(5), 100); }, 6, "Inadequate value..."},
      {"no current value", [&](ligne_programme& x) { entier(x.operande_ligne(6), 0); }, 9, "Inadequate value..."},
  };
  // Every row's fixe acts on the same line l, so each row fixes the previous row's fault and
  // exposes the next one. The rows must stay in this order.
  for (const auto& c : table) {
    c.fixe(l);
    const auto f = verifie_tempo_compteur(l);
    ASSERT_TRUE(f) << c.quoi;
    EXPECT_EQ(f->operande, c.operande) << c.quoi;
    EXPECT_STREQ(f->message, c.message) << c.quoi;
  }
  // With operand 9 given as a variable, the line passes: verifie_tempo_compteur returns an empty
  // result.
  variable(l.operande_ligne(9), ENTIER, 25);
  EXPECT_FALSE(verifie_tempo_compteur(l));
  ligne_programme e;
  init_ligne(e, LIGNE_EQUATION, "EQ");
  EXPECT_FALSE(verifie_tempo_compteur(e)) << "only timers and counters are checked";
}

TEST_F(InstructionLadder, FieldColoursByOperandKindAndLiveCaptions) {
  operande o{};
  struct {
    uint8_t type;
    int couleur;
  } table[] = {{BIT, 14}, {9, 14}, {K_CONST_DEC, 15}, {19, 15}, {K_SAUT, 11}, {60, 11}, {K_VIDE, 7}, {255, 7}};
  // Each pair of rows checks a named kind and a raw type expected to share its colour.
  for (const auto& c : table) {
    o.type(c.type);
    EXPECT_EQ(couleur_champ_operande(o), c.couleur) << int(c.type);
  }
  // valeur_legende is exercised while the project runs. The state is process-wide, so it is set
  // back to edition at the end.
  projet().etat = etat_run::en_marche;
  fiche_projet(ENTIER, 22).format(1);
  fiche_projet(ENTIER, 22).courante(255);
  variable(o, ENTIER, 22);
  EXPECT_EQ(valeur_legende(o), std::optional<std::string>("255"));
  variable(o, BIT, 22);
  // A boolean variable gets no caption even while running.
  EXPECT_FALSE(valeur_legende(o)) << "a boolean shows its state by its colour";
  projet().etat = etat_run::edition;
}

}  // namespace
