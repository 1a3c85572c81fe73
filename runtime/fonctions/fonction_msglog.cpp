// MsgLog: line n of the project's "MSGLOG.TXT" to the journal.
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/lignes_bornees.h"
#include "runtime/fonctions/operandes_entiers.h"
#include "runtime/fonctions/substitution_valeurs.h"
#include "shell/journal/message_journal.h"

namespace {

int32_t message_utilisateur(int32_t numero, int32_t couleur) {
  lignes_bornees fichier(chemin_fichier_projet("MSGLOG.TXT"));
  if (!fichier.ouvert()) {
    message_journal("MSGLOG.TXT", "file does not exist on .SIM directory", ERREUR);
    return -1;
  }
  // lu is the zero-based index of the last line read: for n = 2 the loop reads three lines and
  // stops at lu = 2. A two-line file stops at lu = 1, logs nothing and returns 1; a negative n
  // reads nothing and returns -1, as a missing file does.
  int32_t lu = -1;
  std::string ligne;
  while (lu < numero && fichier.suivante(ligne)) ++lu;
  if (lu == numero && lu >= 0) {  // a negative n read no line to show
    std::string texte;
    substitue_valeurs(ligne, texte);
    message_journal("USER_MESSAGE", texte.c_str(), couleur);
  }
  return lu;
}

void msglog(int32_t a, int32_t b, int32_t* type) {
  const operandes_entiers o = lit_entiers(a, b, type);
  range_entier(message_utilisateur(o.a, o.b), type);
}

}  // namespace

void enregistre_fonction_msglog(fonction_integree* table) { table[124] = msglog; }
