#include "synoptic/animation/videos_cycle.h"

#include <cstring>

#include "platform/bytes.h"
#include "shared/fiche_video.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/objets_changes.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"
#include "enregistrements/types_objets.h"

namespace {

const objet_graphique& stocke(const uint8_t* bloc, int page, int i) {
  return *reinterpret_cast<const objet_graphique*>(adresse_objet(const_cast<uint8_t*>(bloc), page, i));
}

}  // namespace

void liste_videos_run(const uint8_t* bloc, liste_references& videos) {
  videos.nombre = 0;
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    for (int i = 0; i < objets_par_page && videos.nombre < videos_max; ++i)
      if (stocke(bloc, p, i).type_objet() == OBJ_VIDEO)
        videos.entrees[videos.nombre++] = {static_cast<int16_t>(p), static_cast<int16_t>(i)};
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
    if (!etat) continue;
    if (etat->courante() != precedent.precedente()) {
      objet_ima_dyn copie{};
      std::memcpy(copie.octets, o.octets, objet_graphique::taille);
      etat_objet(contexte, copie);
      continue;
    }
    const int32_t slot = valeur_operande(o.variable(0));
    if (!zone_videos || slot < 0 || slot >= fiche_video::nombre) continue;
    const int32_t statut = platform::get_i32(fiche_video::fiche(zone_videos, slot) + fiche_video::etat);
    const int32_t v = etat->courante() | (statut & fiche_video::en_vie);
    etat->courante(v);
    precedent.precedente(v);
  }
}
