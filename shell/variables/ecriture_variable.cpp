/*
 * Writes a value into a variable's record. The variable's data type decides how the value is
 * stored, and the operand's modifier bits decide what a boolean write means. A forced variable
 * keeps its value: a write can at most unforce it. Effects on steps, the forced list and the
 * synoptic go through the hooks of liaisons_ecriture.
 */
#include "shell/variables/ecriture_variable.h"

#include "platform/bytes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/liaisons_ecriture.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

// Codes of type_valeur: a boolean write, and a real given as float bits. Any other code is taken
// as an integer.
constexpr int valeur_booleenne = 1;
constexpr int valeur_reelle = 4;

void deforce(fiche_variable& f, int type, int32_t indice) {
  f.forcage(0);
  projet().nombre_forcages.fetch_sub(1, std::memory_order_relaxed);
  liaisons_ecriture().variable_deforcee(type, indice);
  // -1 is never a cycle value, so the next cycle sees a change.
  fiche_projet(type, indice).precedente(-1);
}

void ecrit_octet_bas(fiche_variable& f, int32_t octet) {
  // The upper 24 bits are kept, so 0x12345600 written with 0x301 becomes 0x12345601.
  f.courante(static_cast<int32_t>((static_cast<uint32_t>(f.courante()) & 0xFFFFFF00u) | (octet & 0xFF)));
}

void active_etape(int32_t indice) {
  if (projet().etat.load(std::memory_order_relaxed) != etat_run::en_marche) return;
  // Transitions below the step are enabled only when the activation hook reports that the step
  // became active.
  if (liaisons_ecriture().etape_active(indice)) liaisons_ecriture().etape_aval(indice, 0);
}

void ecrit_booleen(fiche_variable& f, int type, int32_t indice, uint8_t m, int32_t valeur) {
  // With no modifier in the low seven bits, the value's low byte is written as is. A zero value
  // with SET or RESET writes nothing.
  if ((m & 0x7F) == 0) {
    ecrit_octet_bas(f, valeur);
  } else if (m & M_NEG) {
    ecrit_octet_bas(f, valeur == 0 ? 1 : 0);
  } else if (valeur != 0) {
    if (m & M_SET) ecrit_octet_bas(f, 1);
    if (m & M_RESET) {
      // A reset only clears the step: activating it here would leave it active
      // (or listed as active with its bit cleared).
      ecrit_octet_bas(f, 0);
      return;
    }
    if (type == ETAPE) active_etape(indice);
  }
}

}  // namespace

void ecrit_variable(const operande& op, int32_t valeur, int type_valeur) {
  int type = op.type();
  if (type > TRANSITION) return;
  int32_t indice = op.valeur();
  fiche_variable* f = fiche_acces(type, indice);
  if (f == nullptr) return;
  uint8_t m = op.modificateur();
  if (f->forcage()) {
    // Only a DEFORCE write with a non-zero low byte unforces the variable, and the value itself is
    // dropped in both cases.
    if ((m & M_DEFORCE) && (valeur & 0xFF) != 0) deforce(*f, type, indice);
    return;
  }
  uint8_t code = code_type_donnees(type);
  if (code & T_BOOL) {
    if (type_valeur == valeur_booleenne) ecrit_booleen(*f, type, indice, m, valeur);
    else if (type_valeur == valeur_reelle) f->courante(reel_vers_entier(platform::bits_float(valeur)));
    else f->courante(valeur);
  } else if (code & T_INT) {
    // A real written into an integer is truncated toward zero: 2.7 gives 2 and -2.7 gives -2.
    f->courante(type_valeur == valeur_reelle ? reel_vers_entier(platform::bits_float(valeur)) : valeur);
  } else if (code & T_FLOAT) {
    f->courante(type_valeur == valeur_reelle ? valeur : entier_vers_bits_reel(valeur));
  }
}
