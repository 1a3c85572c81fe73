// The geometry built-ins 110..119 of a synoptic object (page, object).
#include "platform/bytes.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/geometrie_fonctions.h"
#include "runtime/fonctions/operandes_entiers.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "shared/fiche_video.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/variables/lecture_operande.h"
#include "enregistrements/objet_graphique.h"

namespace {

// Compared with the object's type: such objects take their geometry from their video record, not
// from the drawing.
constexpr int16_t type_video = 1510;

// Pages and objects outside the block give 0 rather than a read beyond it.
int32_t geometrie(int code, int32_t page, int32_t objet) {
  // Masking keeps the low ten bits, so -1 becomes 1023, which is then refused when beyond the
  // page; no negative object reaches the lookup.
  objet &= 1023;
  if (!projet().bloc || page < 0 || page >= nombre_pages_synoptique || objet >= objets_par_page) return 0;
  const auto& o = *reinterpret_cast<const objet_graphique*>(adresse_objet(projet().bloc, page, objet));
  if (o.type_objet() == type_video) {
    const int32_t r = valeur_operande(o.variable(0));
    uint8_t* zone = zone_videos();
    // The record number is the object's first variable; a number outside the records, or no video
    // zone, gives 0.
    if (r < 0 || r >= fiche_video::nombre || !zone) return 0;
    const uint8_t* f = fiche_video::fiche(zone, r);
    return valeur_geometrie_video(code, platform::get_i32(f + fiche_video::x), platform::get_i32(f + fiche_video::y),
                                  platform::get_i32(f + fiche_video::largeur),
                                  platform::get_i32(f + fiche_video::hauteur));
  }
  geometrie_dessin g;
  // Other objects take their drawn geometry from the system links, giving 0 when it cannot be had.
  if (!liaisons_systeme().geometrie_objet(page, objet, g)) return 0;
  return valeur_geometrie(code, g);
}

// Each table entry passes its own index as the geometry code, so entry 113 asks for code 113.
template <int code>
void geometrie_integree(int32_t a, int32_t b, int32_t* type) {
  const operandes_entiers o = lit_entiers(a, b, type);
  range_entier(geometrie(code, o.a, o.b), type);
}

}  // namespace

void enregistre_fonctions_geometrie(fonction_integree* table) {
  table[110] = geometrie_integree<110>;
  table[111] = geometrie_integree<111>;
  table[112] = geometrie_integree<112>;
  table[113] = geometrie_integree<113>;
  table[114] = geometrie_integree<114>;
  table[115] = geometrie_integree<115>;
  table[116] = geometrie_integree<116>;
  table[117] = geometrie_integree<117>;
  table[118] = geometrie_integree<118>;
  table[119] = geometrie_integree<119>;
}
