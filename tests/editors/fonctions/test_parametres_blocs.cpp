/*
 * Checks the properties dialog logic for function blocks. valide fills each field with the text a
 * new block of that type shows, applies the test's changes and calls valide_proprietes. That call
 * returns nullopt and writes the operands into the block, or returns the index of the first field
 * it refuses. The cases cover defaults stored as real constants, per-type range checks,
 * analog-card channels, gains and points, and where couples and PID values sit in the ports.
 */
#include "editors/fonctions/parametres_blocs.h"
#include "enregistrements/config_echanges.h"

#include "runtime/blocs/travail_bloc.h"
#include "tests/editors/fonctions/table_essai.h"

namespace {

class ParametresBlocs : public TableEssai {
 protected:
  // The fields of a new block of that type as the dialog shows them, then changed.
  std::optional<int> valide(bloc_fonction& b, std::initializer_list<std::pair<int, const char*>> changes,
                            int carte = 0) {
    saisie_proprietes s;
    // Unchanged fields keep the text a new block shows, so an empty change list takes all the
    // defaults.
    for (int i = 0; i < bloc_fonction::nombre_operandes; ++i) s.champs[static_cast<size_t>(i)] = texte_champ_vide(b.type(), i);
    for (const auto& [i, t] : changes) s.champs[static_cast<size_t>(i)] = t;
    s.libelle = "Bloc";
    return valide_proprietes(b, s, carte);
  }
};

}  // namespace

TEST_F(ParametresBlocs, ANewBlockAcceptedUnchangedGetsTheDefaultsAsRealConstants) {
  bloc_fonction& b = ajoute(B_INTEGRATEUR, 4);
  // The three integrator defaults become real constants, and the fourth operand, which has no
  // default, stays empty.
  EXPECT_EQ(valide(b, {}), std::nullopt);
  const float attendus[] = {0.1f, 1.0f, 10000.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.operande_bloc(i).type(), K_CONST_REEL) << i;
    EXPECT_EQ(reel(b.operande_bloc(i)), attendus[i]) << i;
  }
  EXPECT_EQ(b.operande_bloc(3).type(), K_VIDE);
  EXPECT_EQ(b.libelle(), "Bloc");
  // A whole number typed is kept as a real.
  EXPECT_EQ(valide(b, {{1, "3"}}), std::nullopt);
  EXPECT_EQ(b.operande_bloc(1).type(), K_CONST_REEL);
  EXPECT_EQ(reel(b.operande_bloc(1)), 3.0f);
  EXPECT_STREQ(texte_champ_vide(B_E_ANA, 2), "0.0");
  EXPECT_STREQ(texte_champ_vide(B_S_ANA, 2), "0.0");
}

TEST_F(ParametresBlocs, TheChecksNameTheFirstFieldThatFails) {
  struct cas {
    int16_t type;
    int champ;
    const char* texte;
    std::optional<int> p;
  };
  // Each row changes one field and expects either nullopt or the index of the refused field, which
  // for these rows is always the changed one. The pairs 28 and 29, 24 and 25, 27 and 28 mark each
  // type's upper limit.
  const cas cas_[] = {
      {B_ORDRE_1, 0, "0", 0},          {B_ORDRE_1, 0, "-0.5", 0},       {B_ORDRE_1, 0, "", 0},
      {B_PULSATIONS, 0, "60", 0},      {B_PULSATIONS, 0, "90", std::nullopt},
      {B_BODE, 0, "0.5", 0},           {B_BODE, 0, "1", std::nullopt},
      {B_RETARD, 3, "29", 3},          {B_RETARD, 3, "28", std::nullopt}, {B_RETARD, 3, "0", 3},
      {B_MOYENNE, 3, "", 3},           {B_CONVOYEUR, 3, "25", 3},       {B_CONVOYEUR, 3, "24", std::nullopt},
      {B_VIS, 3, "28", 3},             {B_VIS, 3, "27", std::nullopt},
      {B_ORDRE_1, 5, "???", 5},  // refused by the codec
  };
  for (const cas& c : cas_) {
    bloc_fonction& b = ajoute(c.type, 4);
    EXPECT_EQ(valide(b, {{c.champ, c.texte}}), c.p) << c.type << " field " << c.champ << " '" << c.texte << "'";
    // After each case the project and its block buffer are rebuilt, so the next case again adds
    // its block to cell 4 of an empty table.
    projet_neuf();
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    tables_vers_projet();
  }
  // A variable whose initial value is 0 is no period.
  fiche_projet(REEL, 3).symbole("PERIODE");
  bloc_fonction& b = ajoute(B_ORDRE_1, 4);
  EXPECT_EQ(valide(b, {{0, "PERIODE"}}), 0);
}

TEST_F(ParametresBlocs, TheAnalogCardsCheckGainChannelModuleAndPoints) {
  struct cas {
    int carte;
    int16_t type;
    const char *voie, *gain, *points;
    std::optional<int> p;
  };
  // Fields 2, 3 and 4 hold the channel, the gain and the points. Card 0 answers
  // parametre_sans_carte instead of a field index, and on cards 3 to 5 a refused channel or module
  // names field 2.
  const cas cas_[] = {
      {0, B_E_ANA, "0.0", "1", "10", parametre_sans_carte},
      {1, B_E_ANA, "0.0", "1.25", "10", std::nullopt},
      {1, B_E_ANA, "0.0", "3", "10", 3},
      {1, B_E_ANA, "0.0", "1.25", "0", 4},
      {2, B_S_ANA, "0.0", "16", "1", std::nullopt},
      {3, B_E_ANA, "2.3", "0.5", "1", std::nullopt},
      {3, B_E_ANA, "4.1", "1", "1", 2},   // channels 0..3
      {3, B_S_ANA, "2.1", "1", "1", 2},   // channels 0..1
      {3, B_E_ANA, "1.5", "1", "1", 2},   // modules 1..4
      {4, B_E_ANA, "0.1", "10", "1", 2},  // channels from 1
      {4, B_E_ANA, "16.4", "10", "1", std::nullopt},
      {5, B_S_ANA, "3.7", "1", "1", std::nullopt},
      {5, B_S_ANA, "3.8", "1", "1", 2},
  };
  for (const cas& c : cas_) {
    bloc_fonction b{};
    b.type(c.type);
    init_bloc_fonction(b, 0, 4);
    EXPECT_EQ(valide(b, {{2, c.voie}, {3, c.gain}, {4, c.points}}, c.carte), c.p)
        << "card " << c.carte << " type " << c.type << " " << c.voie << " " << c.gain << " " << c.points;
  }
  // Card 3: "2.3" is channel 2, module 3.001; the gain 0.5 is the card's second.
  bloc_fonction b{};
  b.type(B_E_ANA);
  init_bloc_fonction(b, 0, 4);
  ASSERT_EQ(valide(b, {{2, "2.3"}, {3, "0.5"}, {4, "1"}}, 3), std::nullopt);
  // The channel goes into input port 2, float 2, and the module into float 3. etat_3 keeps the
  // gain as its index 1 in the card's list.
  EXPECT_EQ(b.port(2, 2), 2.0f);
  EXPECT_NEAR(b.port(2, 3), 3.001f, 1e-5);
  EXPECT_EQ(b.etat_3(), 1.0f);
  // The card model is the exchange settings' analog card.
  echanges(projet().bloc).mot(config_echanges::CARTE_ANALOGIQUE, 4);
  EXPECT_EQ(type_carte_analogique(projet().bloc), 4);
  EXPECT_EQ(gains_carte(1).size(), 8u);
  EXPECT_TRUE(gains_carte(0).empty());
}

TEST_F(ParametresBlocs, CouplesAndPidVariablesHaveTheirPlacesInThePorts) {
  bloc_fonction& b = ajoute(B_CONSIGNES, 4);
  // -1 marks an empty place in the couple list.
  EXPECT_EQ(premier_membre(b, 0), -1.0f) << "a new list is empty";
  premier_membre(b, 5, 2.5f);
  second_membre(b, 5, 7.0f);
  EXPECT_EQ(b.port(1, 2), 2.5f) << "T6 in input port 1, float 2";
  EXPECT_EQ(b.port(4, 1), 7.0f) << "V6 in output port 4, float 1";
  variable_pid(b, 2, 4.0f);
  EXPECT_EQ(b.port(4, 2), 4.0f);
}
