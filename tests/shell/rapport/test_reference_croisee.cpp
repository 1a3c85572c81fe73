/*
 * Tests the cross-reference report over a small plant in a fresh project, where graphic objects, a
 * ladder page, a literal page, grafcet cells and function blocks each refer to some variables.
 * texte_rapport_xref must give the whole expected report. reference_croisee answers for one
 * variable and, when given a string, appends the lines where the variable is used.
 * ecrit_rapport_xref writes the report beside the project file after calling the blocs_a_jour
 * binding once. The fixture clears every name first, so only the plant's symbols and one system
 * bit appear.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/page_litterale.h"
#include "shell/rapport/reference_croisee.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/projet_test.h"

namespace {

// Kind indices of the project's variable tables; the report's sections follow this order.
enum : uint8_t { E = 0, S = 1, B = 2, W = 3, R = 4, X = 5 };

// All four fields are set, so no byte of an earlier operand is left in the reference.
void designe(operande& o, uint8_t genre, int32_t indice) {
  o.masque(15);
  o.type(genre);
  o.valeur(indice);
  o.modificateur(0);
}

// A small plant with one reference of each kind and a named bit that nothing uses.
class ReferenceCroisee : public ProjetTest {
 protected:
  void SetUp() override {
    ProjetTest::SetUp();
    projet().nom = "PLANT.SIM";
    projet().fichier = "Plant.sim";
    // Only the variables of the plant keep a name (and one system bit).
    for (int k = 0; k < 5; ++k)
      for (int i = 0; i < 32; ++i)
        if (!(k == B && i == 0)) fiche_projet(k, i).symbole("");
    fiche_projet(E, 0).symbole("START");
    fiche_projet(S, 0).symbole("MOTOR");
    fiche_projet(B, 5).symbole("FLAG");
    fiche_projet(B, 6).symbole("SPARE");
    fiche_projet(W, 21).symbole("COUNT");
    fiche_projet(R, 0).symbole("TEMP");

    objet(0, u"V1", 10, 20, 0);
    objet(1, u"V2", 30, 40, 1);
    // Object 0 now names E0 in slots 0 and 3, yet the report lists V1 once.
    designe(objet_bloc(projet().bloc, 0, 1).variable(3), E, 0);  // twice in one object: one line

    ligne_programme& l = ligne_bloc(projet().bloc, 0, 0);
    // This line's index and label give "Instruction:0" and "Label:L1" in the report for E0 and S0.
    l.code(LIGNE_EQUATION);
    l.label("L1");
    designe(l.operande_ligne(0), E, 0);
    designe(l.operande_ligne(9), S, 0);
    ligne_programme& c = ligne_bloc(projet().bloc, 0, 1);
    c.code(LIGNE_COMMENTAIRE);
    designe(c.operande_ligne(9), S, 0);  // a commentary line is never a reference
    ligne_bloc(projet().bloc, 0, 2).code(LIGNE_FIN);

    page_litterale& p = page_litterale_bloc(projet().bloc, 1);
    // Setting page_litterale::marque in the header makes page 1 a literal page, reported as Sr1.
    p.entete().commentaire(page_litterale::marque);
    p.code(LIGNE_LITTERALE);
    // The last line has no line end of its own.
    p.texte("FLAG = START\r\n\tIf COUNT > 3 Then\r\nEnd_If\r\nCOUNT = FLAG");

    // The step at (2,3) is reported as "X=2 Y=3" under X0001; the transition at (2,4) names B5 and
    // is listed under B0005, not under Transitions.
    designe(case_bloc(projet().bloc, 0, 2, 3).variable(), X, 1);
    case_bloc(projet().bloc, 0, 2, 3).nature(CASE_ETAPE);
    designe(case_bloc(projet().bloc, 0, 2, 4).variable(), B, 5);
    case_bloc(projet().bloc, 0, 2, 4).nature(CASE_TRANSITION);

    // Block 0 on page 0, cell 6 is reported as "Function:Main X=0 Y=2"; block 3 on page 1, cell 5
    // is reported under "Main->SUB" at "X=0 Y=1", through the sub-page block SUB.
    bloc(0, 101, "GEN", 0, 6);
    designe(bloc_fonction_bloc(projet().bloc, 0).operande_bloc(1), R, 0);
    bloc(1, bloc_fonction::type_sous_page, "SUB", 0, 9);
    bloc(2, bloc_fonction::type_page_in, "IN", 1, 0);
    designe(bloc_fonction_bloc(projet().bloc, 2).operande_bloc(1), R, 0);  // a connector is never listed
    bloc(3, 102, "INT", 1, 5);
    designe(bloc_fonction_bloc(projet().bloc, 3).operande_bloc(6), W, 21);
    bloc(4, 0, "", 0, 0);
  }

  static void objet(int i, std::u16string_view libelle, int x, int y, int variable) {
    objet_graphique& o = objet_bloc(projet().bloc, 0, i);
    // The record is zeroed first and all five variable slots are emptied, so only the slot set
    // below refers to a variable.
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(100);
    o.libelle(libelle);
    o.xa(x);
    o.ya(y);
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    designe(o.variable(variable), E, 0);
  }
  static void bloc(int i, int16_t type, const char* libelle, int16_t page, uint8_t cellule) {
    bloc_fonction& b = bloc_fonction_bloc(projet().bloc, i);
    // Zeroed and every operand emptied, so only operands set after the call are references.
    std::memset(b.octets, 0, sizeof b.octets);
    b.type(type);
    b.libelle(libelle);
    b.page(page);
    b.cellule(cellule);
    for (int k = 0; k < bloc_fonction::nombre_operandes; ++k) b.operande_bloc(k).type(K_VIDE);
  }
};

// Within a variable, references come in this order: graphic objects, ladder, literal lines,
// grafcet cells, then function blocks. The commentary line and the connector's operand appear
// nowhere.
const char* const rapport_attendu =
    "XREF file of project  :  PLANT.SIM\n"
    "\n"
    "--------------------- Inputs ----------------------------\n"
    "E0000:\tSTART\n"
    "\tGraphic:Page 0\tObject:V1\tX1=10\tY1=20\n"
    "\tGraphic:Page 0\tObject:V2\tX1=30\tY1=40\n"
    "\tLadder:Main\tInstruction:0\tLabel:L1\n"
    "\tLiteral:Sr1\tLine:1\tFLAG = START\n"
    "\n\n"
    "--------------------- Outputs ----------------------------\n"
    "S0000:\tMOTOR\n"
    "\tLadder:Main\tInstruction:0\tLabel:L1\n"
    "\n\n"
    "--------------------- Bits ----------------------------\n"
    "B0000:\tSYS_TOP_DIXIEME\n"
    "B0005:\tFLAG\n"
    "\tLiteral:Sr1\tLine:1\tFLAG = START\n"
    "\tLiteral:Sr1\tLine:4\tCOUNT = FLAG\n"
    "\tGrafcet:Page 0\tX=2\tY=4\n"
    "B0006:\tSPARE\n"
    "\n\n"
    "--------------------- Integers ----------------------------\n"
    "W0021:\tCOUNT\n"
    "\tLiteral:Sr1\tLine:2\tIf COUNT > 3 Then\n"
    "\tLiteral:Sr1\tLine:4\tCOUNT = FLAG\n"
    "\tFunction:Main->SUB\tX=0\tY=1\tLabel:INT\n"
    "\n\n"
    "--------------------- Reals ----------------------------\n"
    "R0000:\tTEMP\n"
    "\tFunction:Main\tX=0\tY=2\tLabel:GEN\n"
    "\n\n"
    "--------------------- Steps ----------------------------\n"
    "X0001:\tX_0001\n"
    "\tGrafcet:Page 0\tX=2\tY=3\n"
    "\n\n"
    "--------------------- Transitions ----------------------------\n"
    "\n\n"
    "--------------UNUSED I/O/B/W/R VARIABLES LIST--------------\n"
    "B0006:\tSPARE\n";

}  // namespace

TEST_F(ReferenceCroisee, TheReportOfASmallPlant) {
  // Bit 0 kept its name in the fixture, so it must still be the system symbol the report lists.
  ASSERT_EQ(fiche_projet(B, 0).symbole(), "SYS_TOP_DIXIEME");
  EXPECT_EQ(texte_rapport_xref(projet().bloc, projet().nom), rapport_attendu);
}

TEST_F(ReferenceCroisee, ASearchWithoutOutputOnlySaysWhetherTheVariableIsUsed) {
  EXPECT_TRUE(reference_croisee(projet().bloc, X, 1, nullptr));
  EXPECT_FALSE(reference_croisee(projet().bloc, X, 2, nullptr)) << "a named step with no cell";
  // SPARE is named but used nowhere, so the answer is false; it is also the only entry in the
  // unused list of the full report.
  EXPECT_FALSE(reference_croisee(projet().bloc, B, 6, nullptr));
  // A symbol inside a longer word of a literal line counts.
  fiche_projet(B, 7).symbole("A");
  std::string lignes;
  EXPECT_TRUE(reference_croisee(projet().bloc, B, 7, &lignes));
  EXPECT_EQ(lignes, "\tLiteral:Sr1\tLine:1\tFLAG = START\n\tLiteral:Sr1\tLine:4\tCOUNT = FLAG\n");
}

TEST_F(ReferenceCroisee, TheFileGoesBesideTheProjectAndTheFunctionPageIsAskedFirst) {
  int demandes = 0;
  // The hook must be called exactly once while the report is written; clearing it afterwards stops
  // later tests from counting.
  liaisons_rapport().blocs_a_jour = [&] { ++demandes; };
  const std::string chemin = ecrit_rapport_xref();
  liaisons_rapport().blocs_a_jour = nullptr;
  // The file takes its name from the project file "Plant.sim", not from the name PLANT.SIM, with
  // the extension XREF, in the project's folder.
  EXPECT_EQ(chemin, (dossier / "Plant.XREF").string());
  EXPECT_EQ(demandes, 1);
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), rapport_attendu);
}
