/*
 * Checks that shared block layouts match fixed byte offsets and sizes, and that the initialisers
 * write the expected first values. The first test compares each offset constant with a
 * hand-computed number. The second test zero-fills each buffer, runs its initialiser, and reads
 * sample fields back with the platform byte readers. The exchange zone is also checked slot by
 * slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/bytes.h"
#include "shared/fiche_3d.h"
#include "shared/fiche_boite.h"
#include "shared/fiche_video.h"
#include "shared/initialisation_blocs.h"
#include "shared/zone_echange.h"

using platform::get_i16;
using platform::get_i32;

// Offsets computed by hand from the layouts the companions are built against.
TEST(DispositionsBlocs, FieldsLieAtTheirOffsets) {
  struct cas { size_t offset, attendu; };
  // Each entry pairs a constant with its expected byte offset. A changed field shifts every later
  // offset, so a mismatch points to the first field that moved.
  const cas cas_[] = {
      {zone_echange::mots_instance, 4},  {zone_echange::fichiers, 10},   {zone_echange::fenetres, 778},
      {zone_echange::tables, 790},       {zone_echange::dernier_slot, 10646}, {zone_echange::synchro, 10648},
      {zone_echange::dossiers, 10654},   {zone_echange::taille, 12190},
      {fiche_3d::ZOOM, 12},              {fiche_3d::COULEUR_LUMIERE, 20},        {fiche_3d::PAS, 32},
      {fiche_3d::IMAGE, 36},            {fiche_3d::taille, 3145764},
      {fiche_video::fichier, 512},       {fiche_video::etat, 640},       {fiche_video::moniteur, 648},
      {fiche_video::echelle, 672},       {fiche_video::proprietaire, 680}, {fiche_video::taille, 684},
      {fiche_boite::id, 4},              {fiche_boite::item_4, 20},      {fiche_boite::items_10, 24},
  };
  for (const cas& c : cas_) EXPECT_EQ(c.offset, c.attendu);
  // The 3D block is ten records: 10 * 3145764 = 31457640.
  EXPECT_EQ(fiche_3d::taille_bloc, 31457640u);
  // The video zone is ten records of 684 bytes: 10 * 684 = 6840.
  EXPECT_EQ(fiche_video::taille_zone, 6840u);
  EXPECT_EQ(fiche_boite::taille_zone, 768u);
  EXPECT_EQ(fiche_3d::taille, 3145764u);
}

TEST(DispositionsBlocs, NewBlocksGetTheirFirstValuesAndNothingElse) {
  // The buffers start at zero, so any field an initialiser does not set must still read 0. That is
  // the "nothing else" part of the test.
  std::vector<uint8_t> b3d(fiche_3d::taille_bloc, 0), boites(fiche_boite::taille_zone, 0),
      videos(fiche_video::taille_zone, 0), echange(zone_echange::taille, 0);
  initialise_zone_3d(b3d.data());
  initialise_zone_boites(boites.data());
  initialise_zone_videos(videos.data());
  initialise_zone_echange(echange.data());

  // Index 9 is the last of the ten 3D records, so this shows that initialisation reaches past the
  // first record.
  const uint8_t* f = fiche_3d::dans(b3d.data(), 9).octets;
  EXPECT_EQ(get_i32(f + fiche_3d::PROPRIETAIRE), -1);
  EXPECT_EQ(get_i32(f + fiche_3d::INDICATEURS), 0);
  EXPECT_EQ(get_i32(f + fiche_3d::ZOOM), 100);
  EXPECT_EQ(get_i32(f + fiche_3d::ROTATION), 0);
  EXPECT_EQ(get_i32(f + fiche_3d::COULEUR_LUMIERE), -1);
  // The image bytes stay zero, so only the header fields are given values.
  EXPECT_EQ(f[fiche_3d::IMAGE], 0);

  const uint8_t* b = fiche_boite::fiche(boites.data(), 11);
  EXPECT_EQ(get_i32(b + fiche_boite::fenetre), 0);
  EXPECT_EQ(get_i32(b + fiche_boite::id), -1);
  EXPECT_EQ(get_i32(b + fiche_boite::item_1), 0);
  // The box items alternate between 0 and -1 across items 1 to 3.
  EXPECT_EQ(get_i32(b + fiche_boite::item_2), -1);
  EXPECT_EQ(get_i32(b + fiche_boite::item_3), 0);

  const uint8_t* v = fiche_video::fiche(videos.data(), 9);
  EXPECT_EQ(get_i32(v + fiche_video::proprietaire), -1);
  EXPECT_EQ(get_i32(v + fiche_video::moniteur), 1);
  EXPECT_EQ(get_i32(v + fiche_video::echelle), 100);
  EXPECT_EQ(get_i32(v + fiche_video::etat), 0);

  // The leading 16-bit word of the exchange zone stays 0.
  EXPECT_EQ(get_i16(echange.data()), 0);
  // Every slot is checked, not just a sample: sync is -1, the word is 0 and the file name is
  // empty.
  for (int s = 0; s < zone_echange::nombre_slots; ++s) {
    EXPECT_EQ(zone_echange::synchro_slot(echange.data(), s), -1);
    EXPECT_EQ(zone_echange::mot(echange.data(), s), 0);
    EXPECT_EQ(zone_echange::fichier(echange.data(), s), "");
  }
}
