/*
 * Checks the literal-language colouring. colorie_litteral gives each token of a tampon_memoire the
 * colour of its class from couleurs_litteral. classe_texte_jeton reports one token's class, code
 * and canonical spelling. The fixture builds a zeroed project block with one symbol and one named
 * page, so those names are known while tokens are classed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/litteral/colorie_litteral.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "runtime/litteral/mots_litteraux.h"
#include "runtime/litteral/tampon_memoire.h"
#include "platform/bytes.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/tables_variables.h"

namespace {

class ColorieLitteral : public ::testing::Test {
 protected:
  void SetUp() override {
    // The vector owns the block that projet().bloc points into; gtest runs TearDown, which calls
    // projet_neuf, before the fixture and its vector are destroyed.
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    tables_vers_projet();
    fiche_projet(3, 21).symbole("Niveau");
    // Page 7's name makes the quoted 'Vidange' a subprogram: it is classed sous_programme below,
    // yet coloured as a constant in the buffer.
    platform::put_text(adresse_nom_programme(projet().bloc, 7), taille_nom_page, "Vidange");
  }
  void TearDown() override { projet_neuf(); }
  std::vector<uint8_t> bloc;
};

}  // namespace

TEST_F(ColorieLitteral, EveryTokenTakesTheColourOfItsClass) {
  const std::string texte = "(* Remplissage\r\n*)\r\nIf Niveau < 16#10 Then : Call 'Vidange' : End_If -- fin\r\nNiveau = Abs ( Niveau ; 2 ) + ??\r\n";
  tampon_memoire t(texte, 0);
  // The caret is placed before colouring, so the end of the test can show that colouring leaves
  // the selection end at 3.
  t.place_caret(3);
  colorie_litteral(t);
  const couleurs_syntaxe& k = couleurs_litteral;
  auto couleur = [&](const char* mot) { return t.couleur(static_cast<int>(texte.find(mot))); };
  EXPECT_EQ(couleur("Remplissage"), k.commentaire);
  EXPECT_EQ(couleur("*)"), k.commentaire);
  EXPECT_EQ(couleur("If"), k.mot_cle);
  EXPECT_EQ(couleur("Niveau"), k.symbole);
  EXPECT_EQ(couleur("<"), k.separateur);
  EXPECT_EQ(couleur("16#10"), k.constante);
  EXPECT_EQ(couleur("'Vidange'"), k.constante);
  EXPECT_EQ(couleur("-- fin"), k.commentaire);
  EXPECT_EQ(couleur("Abs"), k.fonction);
  EXPECT_EQ(couleur("??"), -1);
  EXPECT_EQ(t.texte(), texte) << "colouring changes no character";
  int debut, fin;
  t.selection(debut, fin);
  EXPECT_EQ(fin, 3);
}

TEST_F(ColorieLitteral, TokenClasses) {
  // Each case gives the expected class, code and canonical spelling; the spelling is empty for
  // separators, constants and unknown tokens, and -1 is the code of an unknown one.
  const struct {
    const char* texte;
    classe_jeton classe;
    int code;
    const char* ecriture;
  } cas[] = {
      {"end_while", classe_jeton::mot_cle, 254, "End_While"},
      {"xor", classe_jeton::mot_cle, 62, "Xor"},
      {"SR15", classe_jeton::mot_cle, 283, "Sr15"},
      {"<", classe_jeton::separateur, 82, ""},
      {"%", classe_jeton::separateur, 98, ""},
      {"[", classe_jeton::separateur, 315, ""},
      {":", classe_jeton::fin_instruction, 400, ""},
      {">=", classe_jeton::fonction, 83, ""},
      {"float", classe_jeton::fonction, 108, "Float"},
      {"Bit", classe_jeton::inconnu, -1, ""},
      {"Tbcop", classe_jeton::inconnu, -1, ""},
      {"-12", classe_jeton::constante, 11, ""},
      {"1.5E3", classe_jeton::constante, 13, ""},
      {"INF", classe_jeton::inconnu, -1, ""},
      {"niveau", classe_jeton::inconnu, -1, ""},
      {"'Vidange'", classe_jeton::sous_programme, 275, ""},
  };
  for (const auto& c : cas) {
    const jeton_classe r = classe_texte_jeton(c.texte);
    EXPECT_EQ(r.classe, c.classe) << c.texte;
    EXPECT_EQ(r.code, c.code) << c.texte;
    EXPECT_EQ(r.ecriture, c.ecriture) << c.texte;
  }
}
