/*
 * Builds the symbol table of a library being saved from project parts. Each operand of an added
 * piece is rewritten from a project variable index to the index of a library symbol, and a symbol
 * with the same name is reused. A piece is accepted only when all its operands fit under
 * entete_bim::symboles_max. The work is done on a trial copy, so a refusal leaves the library
 * unchanged. Literal text has no operands, so its symbols are found by looking up its words, and
 * retire_piece rebuilds the table from what the remaining pieces still use.
 */
#include "shell/bibliotheque/symboles_bim.h"

#include "enregistrements/entete_bim.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/codec/symboles.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

constexpr size_t longueur_mot_min = 3, longueur_symbole_max = 29;

// Steps use a dedicated BIM type code; every other kind takes its data type code.
uint8_t type_donnees_bim(int genre) {
  return genre == ETAPE ? type_donnees_etape_bim : static_cast<uint8_t>(code_type_donnees(genre));
}

// Registers every operand of a piece on a copy; the copy replaces the library
// only when all fitted.
bool enregistre_piece(bibliotheque& b, genre_piece g, const std::function<void(bibliotheque&)>& pose) {
  bibliotheque essai = b;
  pose(essai);
  bool place = true;
  pour_chaque_operande(essai, g, [&](operande& o) { place = place && ajoute_symbole_bim(essai, o); });
  if (!place) return false;
  b = std::move(essai);
  return true;
}

}  // namespace

bool ajoute_symbole_bim(bibliotheque& b, operande& o) {
  // Operands that are not variables, or have no valid index, stay as they are and count as fitted.
  if (!operande_variable(o) || !indice_valide(o.valeur())) return true;
  const fiche_variable& v = fiche_projet(o.type(), o.valeur());
  const std::string symbole = v.symbole();
  if (!symbole.empty()) {
    // A symbol with the same name is reused, so two project variables sharing a name map to one
    // library symbol; an unnamed variable always gets a new entry.
    for (size_t i = 0; i < b.symboles.size(); ++i) {
      if (b.symboles[i].fiche.symbole() == symbole) {
        o.valeur(static_cast<int32_t>(i));
        return true;
      }
    }
  }
  // When the table is full the operand keeps its project index and false is returned;
  // enregistre_piece then drops the trial copy.
  if (b.symboles.size() >= static_cast<size_t>(entete_bim::symboles_max)) return false;
  b.symboles.push_back({type_donnees_bim(o.type()), o.type(), v});
  o.valeur(static_cast<int32_t>(b.symboles.size() - 1));
  return true;
}

namespace {

// The words of a literal text that may be symbols, three characters or more,
// cut to 29: split at blanks, TABs and line ends, and at the operator and
// punctuation characters no symbol holds, so that "LEVEL;" names LEVEL.
void pour_chaque_mot(std::string_view texte, const std::function<void(std::string_view)>& f) {
  constexpr std::string_view separateurs = " \t\r\n()[],;:<>=+-*/%#.";
  size_t i = 0;
  auto blanc = [&texte, separateurs](size_t k) { return separateurs.find(texte[k]) != std::string_view::npos; };
  while (i < texte.size()) {
    while (i < texte.size() && blanc(i)) ++i;
    const size_t debut = i;
    while (i < texte.size() && !blanc(i)) ++i;
    const std::string_view mot = texte.substr(debut, i - debut);
    // Words under three characters, such as IF, are skipped; longer words are cut to 29
    // characters.
    if (mot.size() >= longueur_mot_min) f(mot.substr(0, longueur_symbole_max));
  }
}

}  // namespace

std::vector<operande> symboles_texte(std::string_view texte) {
  std::vector<operande> trouves;
  pour_chaque_mot(texte, [&](std::string_view mot) {
    // Once the table limit is reached, later words are no longer recorded.
    if (trouves.size() >= static_cast<size_t>(entete_bim::symboles_max)) return;
    // A plain lookup: words that are no symbols journal nothing.
    const resultat_symbole r = cherche_symbole(mot, aucune_variable, aucune_variable, 0);
    // Only words that name a variable with no modifier are kept.
    if (r.code < 0 || r.trouve.modificateur != 0) return;
    operande o{};
    o.masque(type_donnees_bim(r.trouve.type));
    o.type(r.trouve.type);
    o.valeur(r.trouve.indice);
    o.modificateur(0);
    trouves.push_back(o);
  });
  return trouves;
}

void retire_piece(bibliotheque& b, genre_piece g) {
  b.vide_piece(g);
  // anciens keeps the old table, and nouveau maps each old index to its new one, -1 until a
  // remaining piece uses it. Symbols therefore come back in first-use order: with old [A, B, C]
  // and uses C then A, the new table is [C, A] and B is dropped.
  std::vector<symbole_bim> anciens = std::move(b.symboles);
  b.symboles.clear();
  std::vector<int> nouveau(anciens.size(), -1);
  // Moves one symbol into the new table unless it is there already.
  auto recopie = [&](int32_t numero) -> int32_t {
    // Values outside the old table are returned unchanged.
    if (numero < 0 || static_cast<size_t>(numero) >= anciens.size()) return numero;
    int& n = nouveau[static_cast<size_t>(numero)];
    if (n < 0) {
      n = static_cast<int>(b.symboles.size());
      b.symboles.push_back(anciens[static_cast<size_t>(numero)]);
    }
    return n;
  };
  for (int p = 0; p < nombre_pieces; ++p) {
    const auto piece = static_cast<genre_piece>(p);
    if (piece == PIECE_LIGNES && b.litteral) {
      // A literal text names its variables by their symbols.
      pour_chaque_mot(b.texte, [&](std::string_view mot) {
        for (size_t i = 0; i < anciens.size(); ++i)
          if (texte_egal(mot, anciens[i].fiche.symbole())) recopie(static_cast<int32_t>(i));
      });
      continue;
    }
    pour_chaque_operande(b, piece, [&](operande& o) { o.valeur(recopie(o.valeur())); });
  }
}

bool ajoute_objets(bibliotheque& b, const std::vector<objet_bim_octets>& objets) {
  return enregistre_piece(b, PIECE_OBJETS, [&](bibliotheque& e) { e.objets = objets; });
}

bool ajoute_lignes(bibliotheque& b, const std::vector<ligne_programme>& lignes) {
  return enregistre_piece(b, PIECE_LIGNES, [&](bibliotheque& e) {
    // Ladder lines replace any literal text, since the library holds either ladder lines or a
    // literal text.
    e.litteral = false;
    e.texte.clear();
    e.lignes = lignes;
  });
}

bool ajoute_texte(bibliotheque& b, std::string_view texte) {
  bibliotheque essai = b;
  essai.lignes.clear();
  essai.litteral = true;
  essai.texte = std::string(texte.substr(0, texte_bim_max));
  // o is a copy, so the value that ajoute_symbole_bim rewrites goes nowhere; the text keeps naming
  // its variables by symbol.
  for (operande o : symboles_texte(essai.texte))
    if (!ajoute_symbole_bim(essai, o)) return false;
  b = std::move(essai);
  return true;
}

bool ajoute_cases(bibliotheque& b, int premiere_colonne, int premiere_rangee, int derniere_colonne,
                  int derniere_rangee, const std::vector<case_grafcet>& cases) {
  return enregistre_piece(b, PIECE_GRAFCET, [&](bibliotheque& e) {
    e.premiere_colonne = premiere_colonne;
    e.premiere_rangee = premiere_rangee;
    e.derniere_colonne = derniere_colonne;
    e.derniere_rangee = derniere_rangee;
    e.cases = cases;
  });
}

bool ajoute_blocs(bibliotheque& b, const std::vector<bloc_fonction>& blocs) {
  return enregistre_piece(b, PIECE_BLOCS, [&](bibliotheque& e) { e.blocs = blocs; });
}
