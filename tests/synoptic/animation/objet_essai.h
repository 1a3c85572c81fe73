#pragma once
// An object copy animated by integer variables 21..25, real variables 0..4 or
// bits 10..14 of a zeroed project, in the running state.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bytes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/palette.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/animation/etat_objet.h"
#include "enregistrements/objet_ima_dyn.h"

class ObjetEssai : public ::testing::Test {
 protected:
  static constexpr int premier_entier = 21, premier_bit = 10;

  void SetUp() override {
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    tables_vers_projet();
    remplit_palette();
    projet().etat = etat_run::en_marche;
    contexte.etat = static_cast<etat_run>(1);
  }
  void TearDown() override { projet_neuf(); }

  // A copy of type t with corners (xa, ya, xb, yb), five empty variables and the
  // colours 0x11 .. 0x55 so that colour k reads 0x11 x k.
  objet_ima_dyn objet(int16_t t, int32_t xa = 0, int32_t ya = 0, int32_t xb = 100, int32_t yb = 50) {
    objet_ima_dyn c{};
    c.type_objet(t);
    c.options(1);
    c.xa(xa); c.ya(ya); c.xb(xb); c.yb(yb);
    for (int k = 0; k < 5; ++k) {
      c.variable(k).type(K_VIDE);
      c.couleur(k, 0x11u * static_cast<uint32_t>(k + 1));
    }
    c.couleur_fond(0xABCDEF);
    c.couleur_trait(0xFEDCBA);
    return c;
  }
  static uint32_t couleur(int k) { return 0x11u * static_cast<uint32_t>(k); }

  // Variable n (1..5) of the copy names an integer, a real or a bit holding v.
  void entier(objet_ima_dyn& c, int n, int32_t v, uint8_t masque = T_INT) { lie(c, n, ENTIER, premier_entier + n - 1, masque, v); }
  void reel(objet_ima_dyn& c, int n, float v) { lie(c, n, REEL, n - 1, T_FLOAT, platform::float_bits(v)); }
  void bit(objet_ima_dyn& c, int n, int32_t v) { lie(c, n, BIT, premier_bit + n - 1, T_BOOL, v); }
  // The values of integers V1..V5 at once; an entry of `sans` leaves its variable empty.
  void entiers(objet_ima_dyn& c, std::initializer_list<int32_t> v) {
    int n = 1;
    for (int32_t x : v) entier(c, n++, x);
  }
  static int32_t courante(int type, int i) { return fiche_projet(type, i).courante(); }

  int32_t anime(objet_ima_dyn& c) { return etat_objet(contexte, c); }

  // Variable n names (type, indice) without touching its value.
  static void nomme(objet_ima_dyn& c, int n, int type, int indice, uint8_t masque) {
    operande& o = c.variable(n - 1);
    o.masque(masque);
    o.type(static_cast<uint8_t>(type));
    o.valeur(indice);
    o.modificateur(0);
  }

  std::vector<uint8_t> bloc;
  contexte_animation contexte;

 private:
  static void lie(objet_ima_dyn& c, int n, int type, int indice, uint8_t masque, int32_t v) {
    operande& o = c.variable(n - 1);
    o.masque(masque);
    o.type(static_cast<uint8_t>(type));
    o.valeur(indice);
    o.modificateur(0);
    fiche_projet(type, indice).courante(v);
  }
};
