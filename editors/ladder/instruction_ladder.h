#pragma once
// The rules of the instruction dialogs that need no window: which dialog edits a
// line, the check of a timer or counter before it is stored, the colour an
// operand field takes, and the live text of an operand's caption.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "enregistrements/ligne_programme.h"

// Dialog resources, and the commentary entry of a commentary line.
enum dialogue_instruction : int {
  DIALOGUE_EQUATION = 1600, DIALOGUE_TEMPO_COMPTEUR = 1700, DIALOGUE_CALCUL = 1800, DIALOGUE_COMMENTAIRE = 1050,
  AUCUN_DIALOGUE = 0
};
dialogue_instruction dialogue_de_code(uint8_t code);

// How an instruction dialog ended: OK, Cancel, Previous, Next.
enum fin_instruction : int32_t { FIN_OK = 1, FIN_ANNULE = 2, FIN_PRECEDENT = 1603, FIN_SUIVANT = 1604 };

// The control record the list editor hands its dialog.
struct controle_instruction {
  int32_t resultat = 0;
  int32_t ligne_editee = 0;
  int32_t dialogue = 0;
  int32_t navigation = 0;
};

// A timer or counter is stored only with a time basis or step of at least 1 and
// with its maximum threshold, minimum threshold and current value given.
struct faute_instruction {
  int operande;
  const char* message;  // "Attempting a not null value..." or "Inadequate value..."
};
std::optional<faute_instruction> verifie_tempo_compteur(const ligne_programme& ligne);

// Palette index of an operand field: YELLOW for a variable, WHITE for a constant,
// L_BLUE for a call, jump or keyword, L_GRAY when unused.
int couleur_champ_operande(const operande& o);

// The caption of an integer or real variable operand shows its current value in
// the variable's display format; nothing for other operands (a boolean shows its
// state by the caption's colour).
std::optional<std::string> valeur_legende(const operande& o);

// The open instruction dialog while running (its dialog id), -1 otherwise: the
// run thread asks for its refresh every display period while it is set.
extern std::atomic<int32_t> dialogue_lad_ouvert;
