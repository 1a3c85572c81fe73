/*
 * Writes a value into the variable that a compiled operand names, converting from the source type
 * to the operand's mask. The variable is looked up by index, then an unforce request is handled
 * and any other write to a forced variable is dropped. Set and Reset come next, then a bit field,
 * then the integer, float and boolean branches in that order. While the project runs, Set and
 * Reset of a step (kind 5) also drive the GRAFCET through the write hooks.
 */
#include "platform/bytes.h"
#include "runtime/litteral/litteral_operandes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/crochets_variables.h"
#include "shell/variables/erreur_execution.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"

namespace {

// Sign-extends the low byte: 0xFF gives -1.
int32_t octet_signe(int32_t v) { return static_cast<int8_t>(v & 0xFF); }

// Unforcing decrements the project's count and calls the hook. A previous value of -1 makes the
// next comparison see a change.
void deforce(fiche_variable& f, int sorte, int32_t indice) {
  if (!f.forcage()) return;
  f.forcage(0);
  projet().nombre_forcages.fetch_sub(1, std::memory_order_relaxed);
  if (crochets_ecriture.variable_deforcee) crochets_ecriture.variable_deforcee(sorte, indice);
  fiche_projet(sorte, indice).precedente(-1);  // never a cycle value: seen as changed
}

// Set and Reset of a step also move it in the GRAFCET: Reset deactivates it,
// so that a step reset by a program is not taken up again by the activation.
void etape_forcee(int32_t indice, bool active) {
  if (projet().etat.load(std::memory_order_relaxed) != etat_run::en_marche) return;
  if (active) {
    if (crochets_ecriture.etape_active && crochets_ecriture.etape_active(indice) && crochets_ecriture.etape_aval)
      crochets_ecriture.etape_aval(indice, 0);
  } else if (crochets_ecriture.etape_desactive) {
    crochets_ecriture.etape_desactive(indice, 0);
  }
}

}  // namespace

void litteral_ecriture(const operande_compile& op, int32_t valeur, int type_source, int32_t decalage) {
  const int16_t sorte = op.type();
  if (sorte < 0 || sorte > 6) return;
  const int32_t indice = indice_litteral(op, decalage);
  fiche_variable* f = fiche_acces(sorte, indice);
  if (f == nullptr) {
    erreur_execution = ERREUR_INDICE;
    return;
  }
  const uint8_t m = op.modificateur();
  const uint8_t masque = op.masque();
  if (m & M_DEFORCE) {
    deforce(*f, sorte, indice);
    return;
  }
  // A forced variable ignores every write except an unforce.
  if (f->forcage()) return;
  uint32_t champ = 0;
  uint32_t v = static_cast<uint32_t>(valeur);
  if (masque & T_BOOL) {
    if (m & (M_SET | M_RESET)) {
      const bool active = (m & M_SET) != 0;
      f->courante(active ? 1 : 0);
      if (sorte == 5) etape_forcee(indice, active);
      return;
    }
    // The field is taile_tableau bits wide (at least 1) at offset bit. Example: bit 4 and width 3
    // give field 0x70, and a value of 5 becomes 0x50.
    if (op.bit() < 32) {
      const int largeur = op.taille_tableau() < 1 ? 1 : op.taille_tableau();
      const uint64_t bits = largeur >= 32 ? 0xFFFFFFFFull : (1ull << largeur) - 1;
      champ = static_cast<uint32_t>(bits << op.bit());
      v = (v << op.bit()) & champ;
    }
  }
  // A source with no known type writes nothing past this point.
  if ((type_source & (T_BOOL | T_INT | T_FLOAT)) == 0) return;
  // Not on an integer inverts all 32 bits.
  if ((masque & T_INT) || sorte == 3) {
    if (m & M_NEG) v = ~v;
    if (masque & T_BOOL) {
      // Without a bit number the value replaces the word: kept bits would leave a
      // boolean array element set once its bit had been 1.
      const uint32_t garde = op.bit() < 32 ? ~champ : 0u;
      f->courante(static_cast<int32_t>((static_cast<uint32_t>(f->courante()) & garde) | v));
    } else if (type_source & T_INT) {
      f->courante(static_cast<int32_t>(v));
    } else if (type_source & T_FLOAT) {
      f->courante(reel_vers_entier(platform::bits_float(static_cast<int32_t>(v))));
    } else {
      // A source that is only boolean writes its signed low byte.
      f->courante(octet_signe(static_cast<int32_t>(v)));
    }
    return;
  }
  if (masque & T_FLOAT) {
    // Float variables hold a bit pattern: a float source is copied as is, and an integer is
    // converted.
    if (type_source & T_FLOAT) f->courante(static_cast<int32_t>(v));
    else if (type_source & T_INT) f->courante(entier_vers_bits_reel(static_cast<int32_t>(v)));
    else f->courante(entier_vers_bits_reel(octet_signe(static_cast<int32_t>(v))));
    return;
  }
  if (masque & T_BOOL) {
    // Not makes the low byte 1 unless it was 1, so 1 gives 0 and both 0 and 2 give 1.
    if (m & M_NEG) v = (v & 0xFFFFFF00u) | ((v & 0xFF) != 1 ? 1u : 0u);
    uint32_t octet;
    if (type_source & T_BOOL) octet = v & 0xFF;
    else if (type_source & T_INT) octet = v != 0;
    else octet = platform::bits_float(static_cast<int32_t>(v)) != 0.0f;
    // Only the low byte is replaced, and the upper 24 bits are kept.
    f->courante(static_cast<int32_t>((static_cast<uint32_t>(f->courante()) & 0xFFFFFF00u) | octet));
  }
}
