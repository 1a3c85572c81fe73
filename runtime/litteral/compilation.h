#pragma once
// The working state of one run of compile_litteral, shared by its steps.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/litteral/jetons_litteral.h"
#include "runtime/litteral/mise_en_forme.h"
#include "enregistrements/ligne_compil.h"
#include "shell/demarrage/programme_en_cours.h"

class tampon_texte;

// A statement of the text: its tokens [premier, fin), the "\n" excluded.
struct instruction_source {
  int premier = 0, fin = 0;
};

struct compilation {
  compilation(tampon_texte& tampon, int mode_compilation);

  tampon_texte& t;
  int mode;
  int page;
  jetons_litteral& j;
  ligne_compil* lignes;  // the page's compiled table
  plage_lignes plage;
  int nombre_instructions = 0;
  std::array<instruction_source, lignes_compilees_max> instructions{};
  bool structure_correcte = true;

  // The first fault: its tokens are selected at the end.
  bool en_faute = false;
  int faute_debut = 0, faute_fin = 0;
  std::string faute_titre, faute_texte;

  jeton_litteral& jeton(int i) { return j.table[static_cast<size_t>(i)]; }
  int16_t code(int i) const { return j.table[static_cast<size_t>(i)].code; }
  // Journals the fault (no line when the title is null) and keeps the text of
  // tokens premier..dernier for the selection; only the first fault counts.
  void faute(const char* titre, const char* texte, int couleur, int premier, int dernier);
  // The same with the token's text (in UTF-8) as the journal text.
  void faute_jeton(const char* titre, int i);
  std::string texte_utf8(int i) const;
  std::string nom_programme() const;
};

// Step 7: the lines of the range cut into tokens.
void decoupe_jetons(compilation& c);
// Step 8: codes, spellings, colours, statement kinds and block links.
void classe_jetons(compilation& c);
// Step 10: false after a fault (also for an empty program).
bool verifie_programme(compilation& c);
// Step 11: false after a fault.
bool genere_instructions(compilation& c);

// Step 12 and the operand reading, used by step 11.
enum class sorte_expression { booleenne, numerique };
// Compiles tokens [premier, fin) into the statement's items; false after a fault.
bool compile_expression(compilation& c, ligne_compil& l, int premier, int fin, sorte_expression sorte);

struct lecture_operande {
  uint8_t types_acceptes = 0xFF;  // mask bits the operand may have
  bool tableau_permis = false;
  int16_t item = 0;               // marks the tokens it reads
  int limite = 0;                 // first token beyond the operand's reach
};
// Reads one operand forward from token i; `suivant` gets the token after it
// (closing parentheses included). False after a fault.
bool lit_operande(compilation& c, int i, const lecture_operande& l, operande_compile& op, int& suivant);
// Marks token i as used by an item (checks the table bounds).
bool marque_jeton(compilation& c, int i, int16_t item);
