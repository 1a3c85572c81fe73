// Calculation blocks (code 40).
#include <algorithm>

#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/bloc_calcul.h"
#include "runtime/programmes/liste_execute.h"
#include "runtime/programmes/lignes_liste.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/types_donnees.h"

namespace {

// A working copy whose variable index is advanced by the index operand; a sum
// outside 0..31 is an INDICE error and takes index 0. The copy is made field by
// field: a whole-record copy followed by a read of its 32-bit field would
// straddle two stores and stall on every block.
void copie_indexee(operande& copie, const ligne_programme& ligne, int emplacement, int indice, bool decale) {
  const operande& source = ligne.operande_ligne(emplacement);
  copie.masque(source.masque());
  copie.type(source.type());
  copie.modificateur(source.modificateur());
  int32_t valeur = source.valeur();
  if (decale && type_variable(source.type())) {
    const int64_t i = int64_t{valeur} + valeur_courante(ligne.operande_ligne(indice));
    if (i < 0 || i > 31) {
      erreur_execution = ERREUR_INDICE;
      valeur = 0;
    } else {
      valeur = static_cast<int32_t>(i);
    }
  }
  copie.valeur(valeur);
}

int code_operateur(const ligne_programme& ligne) {
  const int code = ligne.operande_ligne(C_OPERATEUR).type();
  return code >= 50 && code <= 173 && code != 128 ? code : 0;
}

void ecrit_booleen_ou_branche(const operande& destination, int32_t valeur, int16_t mot_travail) {
  if (type_variable(destination.type())) ecrit_variable(destination, valeur, TYPE_BOOLEEN);
  else liste_branchement(destination, valeur, mot_travail);
}

void copie_simple(bloc_calcul& c) {
  if (c.a.type() < 20) ecrit_variable(c.r, c.va, code_type_donnees(c.a.type()));
  else ecrit_variable(c.r, c.vb, code_type_donnees(c.b.type()));
}

void appelle_integree(bloc_calcul& c, int code) {
  const int32_t ta = code_type_donnees(c.a.type()), tb = code_type_donnees(c.b.type());
  int32_t type = std::max(ta, tb);
  int32_t a = c.va, b = c.vb;
  if (type == TYPE_REEL) {
    if (ta == TYPE_ENTIER) a = entier_vers_bits_reel(a);
    if (tb == TYPE_ENTIER) b = entier_vers_bits_reel(b);
  }
  appelle_fonction(code, a, b, &type);
  if (type != TYPE_BOOLEEN) ecrit_variable(c.r, accu_calcul, type);
  else ecrit_booleen_ou_branche(c.r, accu_calcul, c.ligne.mot_travail());
}

}  // namespace

void execute_calcul(ligne_programme& ligne) {
  accu_calcul = 0;
  const bool validation = vrai(valeur_operande(ligne.operande_ligne(C_VALIDATION)));
  const bool reset = vrai(valeur_operande(ligne.operande_ligne(C_RESET)));
  if (!validation && !reset) return;

  const int code = code_operateur(ligne);
  const bool decale = !operation_recherche(code);
  bloc_calcul c{ligne, {}, {}, {}, 0, 0, 0, 0};
  copie_indexee(c.a, ligne, C_OPERANDE_1, C_INDICE_1, decale);
  c.va = etat_operande(c.a);
  copie_indexee(c.b, ligne, C_OPERANDE_2, C_INDICE_2, true);
  c.vb = etat_operande(c.b);
  copie_indexee(c.r, ligne, C_RESULTAT, C_INDICE_R, decale);
  c.vr = etat_operande(c.r);

  if (reset) {
    if (type_variable(c.r.type())) ecrit_variable(c.r, 0, TYPE_ENTIER);
    return;
  }
  if (code == 0) {
    copie_simple(c);
    return;
  }
  if (table_fonctions[code] != nullptr) {
    appelle_integree(c, code);
  } else {
    c.type = code_type_donnees(c.a.type());
    if (!operation_en_ligne(c, code)) erreur_execution = ERREUR_INSTRUCTION_INCONNUE;
  }
  // The ERROR output is set on a fault and never cleared by the block.
  if (erreur_execution != 0) ecrit_booleen_ou_branche(ligne.operande_ligne(C_ERREUR), 1, ligne.mot_travail());
}
