/*
 * Checks how video objects are found and exchanged with a viewer through a zone of per-slot
 * records. liste_videos_run collects the video objects from the project block; when given the
 * zone, it also filters them and clears their records. videos_cycle calls contexte.video for
 * objects whose STATE changed, or whose status or pending request calls for an exchange, and
 * merges the viewer's status into STATE. A video's input 1 is a constant slot number and input 2
 * its integer STATE variable.
 */
#include "synoptic/animation/videos_cycle.h"

#include "platform/bytes.h"
#include "shared/fiche_video.h"
#include "synoptic/animation/objets_changes.h"
#include "tests/synoptic/animation/objet_essai.h"

namespace {

class VideosCycle : public ObjetEssai {};

TEST_F(VideosCycle, ANewStateGoesToTheViewerAndItsLifeShowsWithoutAChange) {
  objet_ima_dyn video = objet(1510);
  nomme(video, 1, K_CONST_DEC, 3, T_INT);            // slot 3
  nomme(video, 2, ENTIER, premier_entier + 2, T_INT);  // STATE
  // The object is written only to page 6 of the block, yet the list still finds it.
  std::memcpy(objet_bloc(bloc.data(), 6, 9).octets, video.octets, objet_graphique::taille);
  liste_references videos;
  liste_videos_run(bloc.data(), videos);
  ASSERT_EQ(videos.nombre, 1);

  std::vector<uint8_t> zone(fiche_video::taille_zone, 0);
  // Record 3's status is set to en_vie before any cycle.
  platform::put_i32(fiche_video::fiche(zone.data(), 3) + fiche_video::etat, fiche_video::en_vie);
  int envois = 0;
  contexte.video = [&](objet_ima_dyn& c) {
    ++envois;
    EXPECT_EQ(c.type_objet(), 1510);
  };
  fiche_variable& etat = fiche_projet(ENTIER, premier_entier + 2);
  // STATE 2 differs from its previous value, so the first cycle sends once and leaves STATE at 2.
  etat.courante(2);
  videos_cycle(bloc.data(), videos, zone.data(), contexte);
  EXPECT_EQ(envois, 1);
  EXPECT_EQ(etat.courante(), 2);
  // With STATE now unchanged, the second cycle sends nothing. It ORs 0x100 into STATE for the live
  // viewer and updates the previous value along with it.
  etat.precedente(2);
  videos_cycle(bloc.data(), videos, zone.data(), contexte);
  EXPECT_EQ(envois, 1);
  EXPECT_EQ(etat.courante(), 2 | 0x100) << "the viewer is alive";
  EXPECT_EQ(etat.precedente(), etat.courante()) << "not seen as a change";
}

TEST_F(VideosCycle, OnlyVideosWithAnIntegerStateAndARecordOfTheTenAreListedAndTheirStatusCleared) {
  // place puts video i on page 2, with slot numero and a STATE of the given variable type at
  // premier_entier + i.
  auto place = [&](int i, uint8_t type_etat, int32_t numero) {
    objet_ima_dyn v = objet(1510);
    nomme(v, 1, K_CONST_DEC, numero, T_INT);
    nomme(v, 2, type_etat, premier_entier + i, T_INT);
    std::memcpy(objet_bloc(bloc.data(), 2, i).octets, v.octets, objet_graphique::taille);
  };
  place(0, ENTIER, 4);
  place(1, REEL, 5);     // STATE not an integer
  place(2, ENTIER, 10);  // no such record
  place(3, ENTIER, 9);
  std::vector<uint8_t> zone(fiche_video::taille_zone, 0);
  // Records 4, 5 and 9 start with status 0x4100; once the zone is passed, only the records of
  // listed videos are cleared to 0.
  for (int n : {4, 5, 9}) platform::put_i32(fiche_video::fiche(zone.data(), n) + fiche_video::etat, 0x4100);
  liste_references videos;
  liste_videos_run(bloc.data(), videos, zone.data());
  // Objects 0 and 3 are kept, in block order. Dropped are object 1, whose STATE is a real, and
  // object 2, whose slot 10 has no record.
  ASSERT_EQ(videos.nombre, 2);
  EXPECT_EQ(videos.entrees[0].objet, 0);
  EXPECT_EQ(videos.entrees[1].objet, 3);
  EXPECT_EQ(platform::get_i32(fiche_video::fiche(zone.data(), 4) + fiche_video::etat), 0);
  EXPECT_EQ(platform::get_i32(fiche_video::fiche(zone.data(), 9) + fiche_video::etat), 0);
  EXPECT_EQ(platform::get_i32(fiche_video::fiche(zone.data(), 5) + fiche_video::etat), 0x4100) << "not listed";
}

// The viewer's status and a request STATE still holds reach the exchange without
// waiting for the program to change STATE, once the viewer has taken the commands.
TEST_F(VideosCycle, AnUnchangedStateIsExchangedWhenTheViewerSaysSomethingNewOrARequestWaits) {
  objet_ima_dyn video = objet(1510);
  nomme(video, 1, K_CONST_DEC, 3, T_INT);
  nomme(video, 2, ENTIER, premier_entier + 2, T_INT);
  std::memcpy(objet_bloc(bloc.data(), 0, 0).octets, video.octets, objet_graphique::taille);
  liste_references videos;
  liste_videos_run(bloc.data(), videos);
  std::vector<uint8_t> zone(fiche_video::taille_zone, 0);
  uint8_t* f = fiche_video::fiche(zone.data(), 3);
  int envois = 0;
  contexte.video = [&](objet_ima_dyn&) { ++envois; };
  fiche_variable& etat = fiche_projet(ENTIER, premier_entier + 2);
  // Each row sets STATE and its previous value equal, so the program has made no change, and
  // writes the viewer status. That pair alone decides whether contexte.video is called.
  struct cas {
    const char* nom;
    int32_t etat, statut;
    bool echange;
  } table[] = {
      {"nothing new", 0x102, 0x100, false},
      {"playing now", 0x102, 0x300, true},
      {"stopped now", 0x302, 0x100, true},
      {"at the end", 0x302, 0x700, true},
      {"a reported time", 0x382, 0x1300, true},
      {"closed", 0x100, 0x4000, true},
      {"a seek still asked", 0x112, 0x100, true},
      {"a seek, commands not taken", 0x112, 0x900, false},
      {"playing, commands not taken", 0x102, 0xB00, false},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    // envois is reset for each row so that each row counts only its own cycle.
    envois = 0;
    etat.courante(c.etat);
    etat.precedente(c.etat);
    platform::put_i32(f + fiche_video::etat, c.statut);
    videos_cycle(bloc.data(), videos, zone.data(), contexte);
    EXPECT_EQ(envois, c.echange ? 1 : 0);
  }
}

}  // namespace
