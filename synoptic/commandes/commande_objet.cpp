// Switches, push buttons, pulses and the plain click edit.
#include "shell/journal/message_journal.h"
#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/valeurs_clic.h"
#include "enregistrements/objet_ima_dyn.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

using namespace clic;

namespace {

// A push button's variable that its release puts back: a boolean of the tables.
// Only such a press is marked as one, so that the ring keeps a place for its release.
bool relache_due(const operande& v) {
  return (code_type_donnees(v.type()) & 1) != 0 && fiche_acces(v.type(), v.valeur()) != nullptr;
}

}  // namespace

void commande_objet(contexte_clic& x, const objet_ima_dyn& copie, int32_t i, int b) {
  const int16_t m = copie.mode();
  const operande& v1 = copie.variable(0);
  if (m == 30 || m == 31) return;
  if (m == 20 || m == 21) {
    const commande_clic c{CLIC_ECRIT_FORCE, v1, m - 20};
    x.puits.poste({&c, 1});
    return;
  }
  commande_clic c = edite(v1, b);
  if (m >= 100) {
    const impulsion_clic p{v1, m};
    if (x.puits.poste({&c, 1}, &p) == resultat_poste::impulsions_pleines)
      message_journal("Pulse command", "Too much timer", NOTE);
    return;
  }
  // A push button is held only when its press went into the ring.
  const bool tenu = m == 1 && b == 1;
  if (tenu && relache_due(v1)) c.tenue = tenue_commande::appui;
  if (x.puits.poste({&c, 1}) == resultat_poste::poste && tenu) x.maintien.tiens(i, v1);
}

void relache_objet(contexte_clic& x) {
  const std::optional<objet_maintenu> tenu = x.maintien.relache();
  if (!tenu) return;
  const operande& v = tenu->variable;
  if (!relache_due(v)) return;
  // The release inverts the variable back and unforces it, whatever the keys down
  // now and whatever the commands queued before it leave: the click without
  // forcing does that from any forcing (the click edit does the same from a
  // forced variable, but it reads the keys). The ring keeps a place for it since
  // it took the press.
  const commande_clic c{CLIC_LIBRE, v, 0, tenue_commande::relache};
  x.puits.poste({&c, 1});
}
