// Switches, push buttons, pulses and the plain click edit.
#include "shell/journal/message_journal.h"
#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/valeurs_clic.h"
#include "enregistrements/objet_ima_dyn.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

using namespace clic;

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
  if (tenu) c.tenue = tenue_commande::appui;
  if (x.puits.poste({&c, 1}) == resultat_poste::poste && tenu) x.maintien.tiens(i, v1);
}

void relache_objet(contexte_clic& x) {
  const std::optional<objet_maintenu> tenu = x.maintien.relache();
  if (!tenu) return;
  const operande& v = tenu->variable;
  if ((code_type_donnees(v.type()) & 1) == 0) return;
  const fiche_variable* f = fiche_acces(v.type(), v.valeur());
  if (!f) return;
  const commande_clic c{f->forcage() ? CLIC_EDITE : CLIC_LIBRE, v, 0, tenue_commande::relache};
  x.puits.poste({&c, 1});
}
