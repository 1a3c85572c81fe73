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

using NouveauProjet = ProjetTest;

TEST_F(NouveauProjet, DefaultsReplaceThePreviousProject) {
  entete_projet& e = entete(projet);
  e.octets[23] = 0x11;
  e.octets[41] = 3;
  e.octets[48] = 10;
  e.octets[49] = 1;
  e.priorite(6);
  e.couleurs_valides(16);
  objet_bloc(projet, 3, 5).type_objet(700);
  ligne_bloc(projet, 4, 7).code(LIGNE_CALCUL);
  case_bloc(projet, 2, 3, 4).nature(CASE_ETAPE);
  variable_bloc(projet, REEL, 9).symbole("R");
  dictionnaire_projet.nombre_langues(2);
  dictionnaire_projet.editeur_unicode("gedit");
  langue_courante = "FRA";

  nouveau_projet();
  EXPECT_EQ(e.octets[23], 0x11) << "bytes outside the defaults keep their value";
  EXPECT_EQ(e.octets[41], 3);
  EXPECT_EQ(e.octets[48], 10);
  EXPECT_EQ(e.octets[49], 1);
  EXPECT_EQ(e.priorite(), 3);
  EXPECT_EQ(e.couleurs_valides(), 0);
  EXPECT_EQ(e.octet_verrou(), octet_de_code(e.code_verrou()));
  EXPECT_EQ(objet_bloc(projet, 3, 5).type_objet(), 0);
  EXPECT_EQ(ligne_bloc(projet, 4, 7).code(), LIGNE_LIBRE);
  EXPECT_EQ(ligne_bloc(projet, 4, 7).operande_ligne(9).type(), K_VIDE);
  EXPECT_EQ(ligne_bloc(projet, 4, 0).commentaire(), "End of program");
  EXPECT_EQ(ligne_bloc(projet, 0, 0).commentaire(), "LADDER");
  EXPECT_EQ(case_bloc(projet, 2, 3, 4).nature(), CASE_VIDE);
  EXPECT_EQ(case_bloc(projet, 2, 3, 4).variable().type(), K_VIDE);
  EXPECT_EQ(variable_bloc(projet, REEL, 9).symbole(), "");
  EXPECT_EQ(variable_bloc(projet, REEL, 9).format(), 3);
  EXPECT_EQ(variable_bloc(projet, ENTIER, 3).precedente(), 100);
  EXPECT_EQ(variable_bloc(projet, ENTIER, 20).symbole(), "SYS_COLOR_WHITE");
  EXPECT_EQ(variable_bloc(projet, ENTIER, 20).courante(), 15);
  EXPECT_EQ(variable_bloc(projet, ETAPE, 31).symbole(), "X_0031");
  EXPECT_EQ(variable_bloc(projet, TRANSITION, 0).symbole(), "T_0000");
  EXPECT_EQ(dictionnaire_projet.nombre_langues(), 0);
  EXPECT_EQ(dictionnaire_projet.editeur_unicode(), "WordPad.exe");
  EXPECT_EQ(langue_courante, "??");
  EXPECT_EQ(couleurs_des_pages(projet).remplissage(), 0x00FF00u);
  EXPECT_EQ(surveillance(projet).type(99), 128);
  EXPECT_NE(journal().find("\tRAZ Dictionary \t\n"), std::string::npos);
}

TEST_F(NouveauProjet, NewCommandNamesTheProjectNew) {
  prepare_nouveau_projet(1600, 900);
  EXPECT_EQ(nom_projet, "NEW.SIM");
  EXPECT_EQ(fichier_projet, "NEW.SIM");
  EXPECT_EQ(entete(projet).largeur_creation(), 1600);
  EXPECT_EQ(entete(projet).hauteur_creation(), 900);
}

TEST_F(NouveauProjet, InitVariableByKind) {
  const struct { int type; uint8_t format; } table[] = {{ENTREE, 0}, {BIT, 0}, {ENTIER, 1}, {REEL, 3}, {ETAPE, 0}};
  for (auto c : table) {
    fiche_variable& v = variable_bloc(projet, c.type, 30);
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
  const struct { const char* avant; const char* apres; } table[] = {
      {"LEVEL >= 2.5", "LEVEL_GE_2_5"}, {"A[1]", "A{1}"}, {"a+b-c*d/e%f", "aPbMcXdDeRf"},
      {"(x,y;z:w)#", "_x_y_z_w__"}, {"Vitesse é", "Vitesse_é"}, {"", ""},
  };
  for (auto c : table) {
    std::string s = c.avant;
    nettoie_nom(s);
    EXPECT_EQ(s, c.apres);
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%s", c.avant);
    nettoie_nom(tampon);
    EXPECT_STREQ(tampon, c.apres);
  }
}
