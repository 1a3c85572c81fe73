#pragma once
// Writing a project from a readable description: variables by symbol, then every
// operand as the program's own fields accept it ("LEVEL", "/#LEVEL_HIGH",
// "S#RUNNING", "80.0", "CALL#PLANT_MODEL"), read by the operand codec under the
// mask the field has in a new object, line, cell or block. A text the codec
// refuses (a misspelt symbol, a kind the field does not take) makes the whole
// writing fail, so a description that no longer matches the program is caught
// when the project is generated, not when someone runs it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct operande;
struct objet_graphique;
struct ligne_programme;
struct bloc_fonction;
struct dictionnaire;

struct rectangle_page {
  int32_t xa, ya, xb, yb;
};

class redaction_projet {
 public:
  // The codec and the compiler read the open project's block: `bloc` stands in
  // for it until the writing ends.
  explicit redaction_projet(uint8_t* bloc);
  ~redaction_projet();
  redaction_projet(const redaction_projet&) = delete;
  redaction_projet& operator=(const redaction_projet&) = delete;

  uint8_t* bloc() const { return bloc_; }
  // False once a text was refused; `faute()` says which and where.
  bool reussie() const { return faute_.empty(); }
  const std::string& faute() const { return faute_; }

  // A program's name, a synoptic or GRAFCET page's name (`nom_page`: its 30 bytes in the block).
  void nomme_programme(int programme, const char* nom);
  void nomme_page(uint8_t* nom_page, const char* nom);
  // A named variable with its initial (and current) value; reals take it as a real.
  void variable(int type, int indice, const char* symbole, double initiale = 0);
  // Reads `texte` into `op` under the mask and prefix family `op` already has.
  void operande_de_texte(operande& op, const std::string& texte, const char* ou);

  // Object `indice` of synoptic page `page`, of `type`, with the variables the
  // properties dialog would take from these texts (empty: unused).
  objet_graphique& objet(int page, int indice, int16_t type, rectangle_page r, std::u16string_view libelle,
                         std::initializer_list<const char*> variables);

  // Instruction-list lines: three parallel branches of three contacts.
  void equation(int programme, int ligne, const char* commentaire,
                std::initializer_list<std::initializer_list<const char*>> branches, const char* sortie);
  // Timer and counter: the ten operands in their stored order (not the dialog's on-screen order).
  void compteur_tempo(int programme, int ligne, uint8_t code, const char* commentaire,
                      std::initializer_list<const char*> operandes);
  void fin_liste(int programme, int ligne);
  // A literal program: its name and its text (lines ending with "\n").
  void programme_litteral(int programme, const char* nom, const char* texte);

  // GRAFCET cells: a step or initial step named by its symbol, a transition and
  // its receptivity, and the two ends of a jump, named by the step they join.
  void etape(int page, int colonne, int rangee, const char* symbole, bool initiale = false);
  void transition(int page, int colonne, int rangee, const char* receptivite);
  void renvoi_destination(int page, int colonne, int rangee, const char* etape);
  void renvoi_origine(int page, int colonne, int rangee, const char* etape);

  // Function block `index` of the main page at (column, row), its nine operands.
  bloc_fonction& bloc_fonction_page(int index, int16_t type, const char* libelle, int colonne, int rangee,
                                    std::initializer_list<const char*> operandes);
  // Word `rang` of language `langue` of the dictionary.
  void mot(dictionnaire& d, int langue, int rang, std::u16string_view mot);

  // Output port `sortie` (3..5) of one block to input port `entree` (0..2) of another.
  void lien(int de, int sortie, int vers, int entree);

 private:
  void cellule_etape(int page, int colonne, int rangee, uint8_t nature, const char* symbole);
  void echec(const std::string& texte);
  // Texts that do not fit their field are refused rather than cut.
  void tient(std::string_view texte, size_t taille, const std::string& ou);

  uint8_t* bloc_;
  uint8_t* bloc_avant_;
  std::string faute_;
};
