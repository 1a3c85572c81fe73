/*
 * Empties and sizes the pieces of a library and walks every operand that names a variable, so a
 * caller can check or change it in place. Each piece kind has its own storage and operand layout.
 * The walkers pass on only operands whose kind is below nombre_types_var.
 */
#include "shell/bibliotheque/bibliotheque.h"

namespace {

// Only step, transition and destination cells carry a variable operand.
constexpr uint8_t cases_a_variable = CASE_ETAPE | CASE_TRANSITION | CASE_DESTINATION;

bool ligne_instruction(uint8_t code) {
  // Only lines coded LIGNE_COMPTEUR, LIGNE_TEMPO, LIGNE_EQUATION or LIGNE_CALCUL have their
  // operands walked.
  return code == LIGNE_COMPTEUR || code == LIGNE_TEMPO || code == LIGNE_EQUATION || code == LIGNE_CALCUL;
}

}  // namespace

bool operande_variable(const operande& o) { return o.type() < nombre_types_var; }

bool bibliotheque::vide(genre_piece g) const {
  switch (g) {
    case PIECE_OBJETS: return objets.empty();
    // A literal library is empty by its text, a line library by its lines.
    case PIECE_LIGNES: return litteral ? texte.empty() : lignes.empty();
    case PIECE_GRAFCET: return premiere_colonne < 0;
    case PIECE_BLOCS: return blocs.empty();
    default: return true;
  }
}

void bibliotheque::vide_piece(genre_piece g) {
  switch (g) {
    case PIECE_OBJETS: objets.clear(); break;
    case PIECE_LIGNES:
      lignes.clear();
      texte.clear();
      litteral = false;
      break;
    case PIECE_GRAFCET:
      cases.clear();
      premiere_colonne = premiere_rangee = -1;
      // These values restore the no-rectangle state; even the width formula gives 0, since -2 -
      // (-1) + 1 = 0.
      derniere_colonne = derniere_rangee = -2;
      break;
    case PIECE_BLOCS: blocs.clear(); break;
    default: break;
  }
}

int bibliotheque::nombre_cases() const {
  if (premiere_colonne < 0) return 0;
  // Columns 2..4 and rows 5..10 give 3 × 6 = 18 cells.
  return (derniere_colonne - premiere_colonne + 1) * (derniere_rangee - premiere_rangee + 1);
}

case_grafcet& bibliotheque::case_en(int colonne, int rangee) {
  const int hauteur = derniere_rangee - premiere_rangee + 1;
  // Cells are stored column by column with no bounds check, so the caller must stay inside the
  // rectangle. With rows 5..10 (height 6) and first column 2, cell (3,7) sits at 1×6+2 = 8.
  return cases[static_cast<size_t>((colonne - premiere_colonne) * hauteur + (rangee - premiere_rangee))];
}

void pour_chaque_operande(bibliotheque& b, genre_piece g, const std::function<void(operande&)>& f) {
  auto appelle = [&f](operande& o) {
    if (operande_variable(o)) f(o);
  };
  switch (g) {
    case PIECE_OBJETS:
      for (objet_bim_octets& o : b.objets)
        for (int k = 0; k < 5; ++k)
          appelle(*reinterpret_cast<operande*>(o.data() + objet_bim::VARIABLES + operande::taille * k));
      break;
    case PIECE_LIGNES:
      for (ligne_programme& l : b.lignes)
        if (ligne_instruction(l.code()))
          for (int k = 0; k < ligne_programme::nombre_operandes; ++k) appelle(l.operande_ligne(k));
      break;
    case PIECE_GRAFCET:
      for (case_grafcet& c : b.cases)
        if (c.nature() & cases_a_variable) appelle(c.variable());
      break;
    case PIECE_BLOCS:
      for (bloc_fonction& bl : b.blocs)
        for (int k = 0; k < bloc_fonction::nombre_operandes; ++k) appelle(bl.operande_bloc(k));
      break;
    default: break;
  }
}

void pour_chaque_operande(bibliotheque& b, const std::function<void(operande&)>& f) {
  // Walks all four piece kinds in order: objects, lines, GRAFCET, blocks.
  for (int g = 0; g < nombre_pieces; ++g) pour_chaque_operande(b, static_cast<genre_piece>(g), f);
}
