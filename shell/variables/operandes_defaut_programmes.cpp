/*
 * Fills new program lines and function blocks with empty operands under the masks their code or
 * block type expects, plus a few constants and slots marked M_INHIBE. init_ligne switches on the
 * line code; any other code gets only its code, commentary and empty label. init_bloc_fonction
 * resets the operands, frees every port link, zeroes the port values and block state, and then
 * records the page and cell.
 */
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/ligne_programme.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/operandes_defaut.h"

namespace {

void vide(operande& op, uint8_t masque, uint8_t modificateur = 0) { init_operande(op, masque, K_VIDE, modificateur, 0); }

}  // namespace

void init_ligne(ligne_programme& ligne, uint8_t code, std::string_view commentaire) {
  ligne.code(code);
  ligne.commentaire(commentaire);
  ligne.label("");
  auto op = [&](int i) -> operande& { return ligne.operande_ligne(i); };
  switch (code) {
    case LIGNE_COMPTEUR:
    case LIGNE_TEMPO:
      // Counter and timer lines: operands 0..3 are boolean, 4..6 integer, and 7 and 8 are booleans
      // marked M_INHIBE; operand 9 takes kind 255 instead of empty.
      for (int i = 0; i <= 3; ++i) vide(op(i), T_BOOL);
      for (int i = 4; i <= 6; ++i) vide(op(i), T_INT);
      vide(op(7), T_BOOL, M_INHIBE);
      vide(op(8), T_BOOL, M_INHIBE);
      init_operande(op(9), T_INT, 255, M_INHIBE, 0);
      break;
    case LIGNE_EQUATION:
      // Equation lines: the first three operands start as the decimal constant 1.
      for (int i = 0; i <= 2; ++i) init_operande(op(i), T_BOOL, K_CONST_DEC, 0, 1);
      for (int i = 3; i <= 8; ++i) vide(op(i), T_BOOL);
      vide(op(9), T_BOOL | T_INSTR, M_INHIBE);
      break;
    case LIGNE_CALCUL:
      vide(op(0), T_BOOL);
      vide(op(1), T_BOOL);
      // Mask 15 accepts boolean, integer, real and step values.
      vide(op(2), 15);
      vide(op(3), 15);
      for (int i = 4; i <= 6; ++i) vide(op(i), T_INT);
      vide(op(7), T_INSTR);
      vide(op(8), T_BOOL, M_INHIBE);
      vide(op(9), 31, M_INHIBE);
      break;
    case LIGNE_COMMENTAIRE:
      // A comment line sets only operand 9, with mask 0; operands 0..8 keep what they already
      // held.
      vide(op(9), 0);
      break;
    default:
      break;
  }
}

int16_t init_bloc_fonction(bloc_fonction& bloc, int16_t page, uint8_t cellule) {
  const int16_t t = bloc.type();
  for (int i = 0; i <= 5; ++i) vide(bloc.operande_bloc(i), 15);
  // Block types 204, 305 and 309 mark operand 4 with M_INHIBE after all six were cleared.
  if (t == 204 || t == 305 || t == 309) bloc.operande_bloc(4).modificateur(M_INHIBE);
  // Command operands 6 and 7 accept every type in blocks 103 and 602 and only booleans elsewhere.
  const uint8_t masque_commandes = (t == 103 || t == 602) ? 15 : T_BOOL;
  vide(bloc.operande_bloc(6), masque_commandes);
  vide(bloc.operande_bloc(7), masque_commandes);
  vide(bloc.operande_bloc(8), 15);
  for (int p = 0; p < bloc_fonction::nombre_ports; ++p) {
    bloc.lien(p, bloc_fonction::port_libre);
    for (int k = 0; k < bloc_fonction::flottants_par_port; ++k) bloc.port(p, k, 0.0f);
  }
  // Block types 106 and 304 start with -1 as the second value of port 0, after the loop has zeroed
  // every port.
  if (t == 106 || t == 304) bloc.port(0, 1, -1.0f);
  bloc.temps_cumule(0.0f);
  bloc.etat_2(0.0f);
  bloc.etat_3(0.0f);
  bloc.page(page);
  bloc.cellule(cellule);
  // Returns the page it was given.
  return page;
}
