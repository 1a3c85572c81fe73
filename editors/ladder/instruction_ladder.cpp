/*
 * Holds the window-free rules of the instruction dialogs. These are the mapping from a line code
 * to its dialog, the check of timer and counter lines, the palette index of an operand field, and
 * the live caption text of integer and real operands.
 */
#include "editors/ladder/instruction_ladder.h"

#include "shell/codec/constantes.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

// The value is -1 when no dialog is open.
std::atomic<int32_t> dialogue_lad_ouvert{-1};

dialogue_instruction dialogue_de_code(uint8_t code) {
  switch (code) {
    // Timers and counters share one dialog. Any other code gets AUCUN_DIALOGUE.
    case LIGNE_COMPTEUR: case LIGNE_TEMPO: return DIALOGUE_TEMPO_COMPTEUR;
    case LIGNE_EQUATION: return DIALOGUE_EQUATION;
    case LIGNE_CALCUL: return DIALOGUE_CALCUL;
    case LIGNE_COMMENTAIRE: return DIALOGUE_COMMENTAIRE;
    default: return AUCUN_DIALOGUE;
  }
}

std::optional<faute_instruction> verifie_tempo_compteur(const ligne_programme& ligne) {
  if (ligne.code() != LIGNE_TEMPO && ligne.code() != LIGNE_COMPTEUR) return std::nullopt;
  // Operands 4, 6 and 9 only need a type below K_VIDE. Operand 5 also needs a value of at least 1,
  // so a value of 0 fails with the not-null message. Only the first failing operand is reported.
  for (int i : {4, 5, 6, 9}) {
    const operande& o = ligne.operande_ligne(i);
    if (i == 5) {
      if (o.type() >= K_VIDE || valeur_operande(o) < 1) return faute_instruction{i, "Attempting a not null value..."};
    } else if (o.type() >= K_VIDE) {
      return faute_instruction{i, "Inadequate value..."};
    }
  }
  return std::nullopt;
}

int couleur_champ_operande(const operande& o) {
  constexpr int jaune = 14, blanc = 15, bleu_clair = 11, gris_clair = 7;
  const int t = o.type();
  // The type alone decides the colour: 0–9 is yellow, 10–19 is white, up to K_VIDE is light blue,
  // and K_VIDE or above is grey.
  if (t <= 9) return jaune;
  if (t <= 19) return blanc;
  if (t < K_VIDE) return bleu_clair;
  return gris_clair;
}

std::optional<std::string> valeur_legende(const operande& o) {
  const int t = o.type();
  if (t != ENTIER && t != REEL) return std::nullopt;
  const fiche_variable* f = fiche_acces(t, o.valeur());
  // An index with no access record gives no caption. The format comes from the project record, and
  // the value comes from the access record.
  if (!f) return std::nullopt;
  return constante_texte(code_type_donnees(t), fiche_projet(t, o.valeur()).format(), f->courante());
}
