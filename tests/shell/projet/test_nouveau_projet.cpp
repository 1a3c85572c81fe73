/*
 * Checks that a new project resets the block, dictionary and program language to their defaults
 * while keeping header bytes outside them. Also checks that the New command names the project and
 * records the creation size, that init_variable clears a variable by kind, and that nettoie_nom
 * turns operator characters into name characters, for both std::string and char buffers.
 */
#include <gtest/gtest.h>

#include "enregistrements/case_grafcet.h"
#include "enregistrements/ligne_programme.h"
#include "tests/shell/projet_test.h"
#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/projet/verrou_projet.h"
#include "shell/variables/nettoie_nom.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

using NouveauProjet = ProjetTest;

TEST_F(NouveauProjet, DefaultsReplaceThePreviousProject) {
  entete_projet& e = entete(projet().bloc);
  // Bytes that no default covers, set here to show that nouveau_projet keeps them.
  e.octets[23] = 0x11;
  e.octets[41] = 3;
  e.octets[48] = 10;
  e.octets[49] = 1;
  e.priorite(6);
  e.couleurs_valides(16);
  objet_bloc(projet().bloc, 3, 5).type_objet(700);
  ligne_bloc(projet().bloc, 4, 7).code(LIGNE_CALCUL);
  case_bloc(projet().bloc, 2, 3, 4).nature(CASE_ETAPE);
  variable_bloc(projet().bloc, REEL, 9).symbole("R");
  projet().dico.nombre_langues(2);
  projet().dico.editeur_unicode("gedit");
  programme().langue = "FRA";

  nouveau_projet();
  EXPECT_EQ(e.octets[23], 0x11) << "bytes outside the defaults keep their value";
  EXPECT_EQ(e.octets[41], 3);
  EXPECT_EQ(e.octets[48], 10);
  EXPECT_EQ(e.octets[49], 1);
  EXPECT_EQ(e.priorite(), 3);
  EXPECT_EQ(e.couleurs_valides(), 0);
  // The lock byte must match the byte derived from the new lock code.
  EXPECT_EQ(e.octet_verrou(), octet_de_code(e.code_verrou()));
  EXPECT_EQ(objet_bloc(projet().bloc, 3, 5).type_objet(), 0);
  EXPECT_EQ(ligne_bloc(projet().bloc, 4, 7).code(), LIGNE_LIBRE);
  EXPECT_EQ(ligne_bloc(projet().bloc, 4, 7).operande_ligne(9).type(), K_VIDE);
  EXPECT_EQ(ligne_bloc(projet().bloc, 4, 0).commentaire(), "End of program");
  EXPECT_EQ(ligne_bloc(projet().bloc, 0, 0).commentaire(), "LADDER");
  EXPECT_EQ(case_bloc(projet().bloc, 2, 3, 4).nature(), CASE_VIDE);
  EXPECT_EQ(case_bloc(projet().bloc, 2, 3, 4).variable().type(), K_VIDE);
  EXPECT_EQ(variable_bloc(projet().bloc, REEL, 9).symbole(), "");
  EXPECT_EQ(variable_bloc(projet().bloc, REEL, 9).format(), 3);
  // Defaults depend on kind: integer 3 keeps a previous value of 100, and integer 20 is the system
  // colour with value 15.
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 3).precedente(), 100);
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 20).symbole(), "SYS_COLOR_WHITE");
  EXPECT_EQ(variable_bloc(projet().bloc, ENTIER, 20).courante(), 15);
  EXPECT_EQ(variable_bloc(projet().bloc, ETAPE, 31).symbole(), "X_0031");
  EXPECT_EQ(variable_bloc(projet().bloc, TRANSITION, 0).symbole(), "T_0000");
  EXPECT_EQ(projet().dico.nombre_langues(), 0);
  EXPECT_EQ(projet().dico.editeur_unicode(), "WordPad.exe");
  EXPECT_EQ(programme().langue, "??");
  EXPECT_EQ(couleurs_des_pages(projet().bloc).remplissage(), 0x00FF00u);
  EXPECT_EQ(surveillance(projet().bloc).type(99), 128);
  EXPECT_NE(journal().find("\tRAZ Dictionary \t\n"), std::string::npos);
}

TEST_F(NouveauProjet, NewCommandNamesTheProjectNew) {
  prepare_nouveau_projet(1600, 900);
  EXPECT_EQ(projet().nom, "NEW.SIM");
  EXPECT_EQ(projet().fichier, "NEW.SIM");
  EXPECT_EQ(entete(projet().bloc).largeur_creation(), 1600);
  EXPECT_EQ(entete(projet().bloc).hauteur_creation(), 900);
}

TEST_F(NouveauProjet, InitVariableByKind) {
  // After init_variable integers get format 1 and reals format 3; inputs, bits and steps get 0.
  // Name and all four values are zeroed for every kind.
  const struct { int type; uint8_t format; } table[] = {{ENTREE, 0}, {BIT, 0}, {ENTIER, 1}, {REEL, 3}, {ETAPE, 0}};
  for (auto c : table) {
    fiche_variable& v = variable_bloc(projet().bloc, c.type, 30);
    v.symbole("X");
    v.initiale(1);
    v.courante(2);
    v.precedente(3);
    v.forcage(1);
    v.format(9);
    init_variable(c.type, 30);
    EXPECT_EQ(v.format(), c.format) << c.type;
    EXPECT_EQ(v.symbole(), "");
    EXPECT_EQ(v.initiale() | v.courante() | v.precedente() | v.forcage(), 0);
  }
}

TEST(NettoieNom, OperatorCharactersBecomeLetters) {
  // ">=" becomes "_GE_", brackets become braces, "+ - * / %" become P M X D R, and other
  // punctuation and spaces become underscores. Non-ASCII letters stay, and an empty name stays
  // empty.
  const struct { const char* avant; const char* apres; } table[] = {
      {"LEVEL >= 2.5", "LEVEL_GE_2_5"}, {"A[1]", "A{1}"}, {"a+b-c*d/e%f", "aPbMcXdDeRf"},
      {"(x,y;z:w)#", "_x_y_z_w__"}, {"Vitesse é", "Vitesse_é"}, {"", ""},
  };
  for (auto c : table) {
    std::string s = c.avant;
    nettoie_nom(s);
    EXPECT_EQ(s, c.apres);
    char tampon[32];
    // The same conversion done in place in a fixed char buffer.
    std::snprintf(tampon, sizeof tampon, "%s", c.avant);
    nettoie_nom(tampon);
    EXPECT_STREQ(tampon, c.apres);
  }
}
