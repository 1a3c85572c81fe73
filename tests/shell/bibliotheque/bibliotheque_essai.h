/*
 * Fixture for library tests: on top of ProjetEssai it names an input, an output, an integer with
 * initial value 75, a real and a step, and offers builders for the four kinds of piece. Each
 * builder zeroes its record, marks every operand slot K_VIDE, then fills the given operands in
 * order, so unused slots read as empty. objet also converts its record into the byte layout a
 * library stores.
 */
#pragma once
// Libraries of the tests: a project with a few named variables and pieces
// built from its records.
#include <cstring>

#include "enregistrements/objet_graphique.h"
#include "shell/bibliotheque/bibliotheque.h"
#include "tests/shell/projet_essai.h"

class BibliothequeEssai : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    fiche_projet(ENTREE, 3).symbole("START");
    fiche_projet(SORTIE, 4).symbole("PUMP");
    fiche_projet(ENTIER, 22).symbole("LEVEL");
    fiche_projet(ENTIER, 22).initiale(75);
    fiche_projet(REEL, 1).symbole("FLOW");
    fiche_projet(ETAPE, 2).symbole("FILLING");
  }
  static objet_bim_octets objet(int16_t type, int x, const char* libelle, std::initializer_list<operande> ops) {
    objet_graphique o{};
    o.type_objet(type);
    o.xa(x);
    o.ya(20);
    o.xb(x + 30);
    o.yb(50);
    // Widens each byte to one UTF-16 unit, so ASCII labels come through unchanged.
    o.libelle(std::u16string(libelle, libelle + std::strlen(libelle)));
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    int k = 0;
    for (const operande& v : ops) o.variable(k++) = v;
    objet_bim_octets b;
    objet_v8_vers_v7(o, b.data());
    return b;
  }
  static ligne_programme ligne(uint8_t code, std::initializer_list<operande> ops) {
    ligne_programme l{};
    l.code(code);
    for (int k = 0; k < ligne_programme::nombre_operandes; ++k) l.operande_ligne(k).type(K_VIDE);
    int k = 0;
    for (const operande& v : ops) l.operande_ligne(k++) = v;
    return l;
  }
  static case_grafcet cellule(uint8_t nature, operande v) {
    case_grafcet c{};
    c.nature(nature);
    c.variable() = v;
    return c;
  }
  static bloc_fonction bloc_f(int16_t type, const char* libelle, operande v) {
    bloc_fonction b{};
    b.type(type);
    b.libelle(libelle);
    for (int k = 0; k < bloc_fonction::nombre_operandes; ++k) b.operande_bloc(k).type(K_VIDE);
    // Only operand 1 is set.
    b.operande_bloc(1) = v;
    return b;
  }
};
