/*
 * Writes the starting contents of freshly created shared blocks, with one function per block. The
 * 3D, box and video blocks are filled record by record through each block's field offsets. The
 * exchange registry gets zero counts and each of its three slots emptied. Each function writes
 * only the fields it names, so any field it skips keeps whatever the new mapping held.
 */
#include "shared/initialisation_blocs.h"

#include <cstring>

#include "platform/bytes.h"
#include "shared/fiche_3d.h"
#include "shared/fiche_boite.h"
#include "shared/fiche_video.h"
#include "shared/zone_echange.h"

using platform::put_i16;
using platform::put_i32;

void initialise_zone_3d(uint8_t* zone) {
  for (int n = 0; n < fiche_3d::nombre; ++n) {
    uint8_t* f = fiche_3d::dans(zone, n).octets;
    put_i32(f + fiche_3d::PROPRIETAIRE, -1);
    put_i32(f + fiche_3d::INDICATEURS, 0);
    put_i32(f + fiche_3d::ZOOM, 100);
    put_i32(f + fiche_3d::ROTATION, 0);
    put_i32(f + fiche_3d::COULEUR_LUMIERE, -1);
  }
}

void initialise_zone_boites(uint8_t* zone) {
  for (int n = 0; n < fiche_boite::nombre; ++n) {
    uint8_t* f = fiche_boite::fiche(zone, n);
    put_i32(f + fiche_boite::fenetre, 0);
    // Item 0 at -1 marks the slot free; the other items get 0, except item 2, which also starts at
    // -1.
    put_i32(f + fiche_boite::id, -1);
    put_i32(f + fiche_boite::item_1, 0);
    put_i32(f + fiche_boite::item_2, -1);
    put_i32(f + fiche_boite::item_3, 0);
    put_i32(f + fiche_boite::item_4, 0);
    // Items 10..19 are ten int32 values, 40 bytes from offset 24 up to the end of the 64-byte
    // slot.
    std::memset(f + fiche_boite::items_10, 0, 4 * fiche_boite::items_etendus);
  }
}

void initialise_zone_videos(uint8_t* zone) {
  for (int n = 0; n < fiche_video::nombre; ++n) {
    uint8_t* f = fiche_video::fiche(zone, n);
    platform::put_text16(f + fiche_video::dossier, fiche_video::unites_dossier, u"");
    platform::put_text16(f + fiche_video::fichier, fiche_video::unites_fichier, u"");
    // Owner -1 marks the record free.
    put_i32(f + fiche_video::proprietaire, -1);
    put_i32(f + fiche_video::etat, 0);
    put_i32(f + fiche_video::moniteur, 1);
    put_i32(f + fiche_video::y, 0);
    put_i32(f + fiche_video::x, 0);
    put_i32(f + fiche_video::echelle, 100);
    put_i32(f + fiche_video::temps, 0);
  }
}

void initialise_zone_echange(uint8_t* zone) {
  put_i16(zone + zone_echange::nombre_instances, 0);
  put_i16(zone + zone_echange::nombre_run, 0);
  // An empty file name marks a registry slot free; the folder is emptied as well, the instance
  // word is cleared and synchro is set to -1.
  for (int s = 0; s < zone_echange::nombre_slots; ++s) {
    zone_echange::fichier(zone, s, "");
    zone_echange::dossier(zone, s, "");
    zone_echange::mot(zone, s, 0);
    zone_echange::synchro_slot(zone, s, -1);
  }
}
