/*
 * Lists the video objects at Run and serves them each cycle. `liste_videos_run` keeps at most
 * `videos_max` objects whose second operand is an integer variable and whose first operand names a
 * record inside `fiche_video::nombre`, and clears each record's status. `videos_cycle` compares
 * STATE with its previous-cycle value. A change, or an exchange that `echange_attendu` reports,
 * animates a scratch copy of the object. Otherwise the record's `en_vie` status bits are ORed into
 * STATE and written as both its current and its previous value.
 */
#include "synoptic/animation/videos_cycle.h"

#include <cstring>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"
#include "enregistrements/types_objets.h"
#include "shared/fiche_video.h"
#include "shared/mots_partages.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/animation/echange_video.h"
#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/objets_changes.h"

namespace {

// `adresse_objet` takes a non-const block, but the object is only handed out as a const reference.
const objet_graphique& stocke(const uint8_t* bloc, int page, int i) {
  return *reinterpret_cast<const objet_graphique*>(adresse_objet(const_cast<uint8_t*>(bloc), page, i));
}

// The object's record, null when the block is not mapped or its number is outside 0..9.
uint8_t* fiche_objet(uint8_t* zone, const objet_graphique& o) {
  // The first operand's value is the record number; a negative number or one past the last record
  // gives null.
  const int32_t n = valeur_operande(o.variable(0));
  return zone && n >= 0 && n < fiche_video::nombre ? fiche_video::fiche(zone, n) : nullptr;
}

}  // namespace

void liste_videos_run(const uint8_t* bloc, liste_references& videos, uint8_t* zone_videos) {
  videos.nombre = 0;
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    for (int i = 0; i < objets_par_page && videos.nombre < videos_max; ++i) {
      const objet_graphique& o = stocke(bloc, p, i);
      // Non-video objects and those whose STATE operand is not an integer variable are left out.
      if (o.type_objet() != OBJ_VIDEO || o.variable(1).type() != ENTIER) continue;
      const int32_t n = valeur_operande(o.variable(0));
      if (n < 0 || n >= fiche_video::nombre) continue;
      videos.entrees[videos.nombre++] = {static_cast<int16_t>(p), static_cast<int16_t>(i)};
      // The status is cleared so that nothing left in the record before Run is ORed into STATE.
      if (zone_videos) mot_partage(fiche_video::fiche(zone_videos, n) + fiche_video::etat).store(0);
    }
}

void videos_cycle(const uint8_t* bloc, const liste_references& videos, uint8_t* zone_videos,
                  contexte_animation& contexte) {
  for (int k = 0; k < videos.nombre; ++k) {
    const objet_graphique& o = stocke(bloc, videos.entrees[k].page, videos.entrees[k].objet);
    // STATE: the integer variable that the second operand names.
    const int32_t indice = o.variable(1).valeur();
    if (!indice_valide(indice)) continue;
    fiche_variable* etat = fiche_acces(ENTIER, indice);
    fiche_variable& precedent = fiche_projet(ENTIER, indice);
    // A null current record skips the video; the previous-cycle record is taken without a check.
    if (!etat) continue;
    uint8_t* fiche = fiche_objet(zone_videos, o);
    // The copy leaves the stored object untouched while `etat_objet` evaluates it, and `continue`
    // keeps the status merge for a cycle without change.
    if (etat->courante() != precedent.precedente() || (fiche && echange_attendu(fiche, etat->courante()))) {
      objet_ima_dyn copie{};
      std::memcpy(copie.octets, o.octets, objet_graphique::taille);
      etat_objet(contexte, copie);
      continue;
    }
    if (!fiche) continue;
    const uint32_t statut = mot_partage(fiche + fiche_video::etat).load();
    // For example, STATE 4 with a status holding `en_vie` bits becomes 4 ORed with those bits.
    const int32_t v = etat->courante() | static_cast<int32_t>(statut & fiche_video::en_vie);
    etat->courante(v);
    // The same value is written as the previous one, so next cycle's comparison does not count the
    // status bits as a change.
    precedent.precedente(v);
  }
}
