/*
 * Answers the run's request for a variable's value. The current value is formatted as constant
 * text of the variable's type and display format into a 16-byte buffer, edited in saisie_txt, and
 * then parsed back. dialogue_courant marks the open dialog, so a second request while it is open
 * only raises that dialog.
 */
#include "shell/fenetres/saisie_valeur.h"

#include <cstring>
#include <string>

#include "enregistrements/fiche_variable.h"
#include "enregistrements/operande.h"
#include "platform/text_codec.h"
#include "runtime/run/liaisons_run.h"
#include "shell/codec/constantes.h"
#include "shell/codec/texte_operande.h"
#include "shell/fenetres/controle_nomme.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

bool saisie_valeur_clic(const operande& variable, int32_t& valeur) {
  if (dialogue_courant) {
    dialogue_courant->raise();
    // Returns true with valeur untouched.
    return true;
  }
  const int masque = code_type_donnees(variable.type());
  const fiche_variable* f = fiche_acces(variable.type(), variable.valeur());
  // Without a variable record, a real uses format 3 and any other type uses format 1.
  const int format = f ? f->format() : (masque == T_FLOAT ? 3 : 1);
  // The 16 bytes hold at most 15 characters and the NUL.
  char texte[16] = {};
  const std::string initial = constante_texte(masque, format, valeur);
  std::strncpy(texte, initial.c_str(), sizeof texte - 1);

  saisie_txt dialogue(fenetre_principale, texte_1252(operande_texte(variable)), texte, sizeof texte, false);
  dialogue_courant = &dialogue;
  const int r = dialogue.Execute();
  dialogue_courant = nullptr;
  if (r != 1) return false;
  // Uppercased before parsing, as the dialog was opened without uppercasing.
  std::string lu = platform::cp1252_upper(texte);
  int32_t v = 0;
  // A negative result means the text is not a constant of this type, so valeur stays unchanged.
  if (texte_constante(lu, masque, v) < 0) return false;
  valeur = v;
  return true;
}

void installe_saisie_valeur() { liaisons_run().demande_valeur = &saisie_valeur_clic; }
