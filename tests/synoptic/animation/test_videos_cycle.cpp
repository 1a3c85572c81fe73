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
  std::memcpy(objet_bloc(bloc.data(), 6, 9).octets, video.octets, objet_graphique::taille);
  liste_references videos;
  liste_videos_run(bloc.data(), videos);
  ASSERT_EQ(videos.nombre, 1);

  std::vector<uint8_t> zone(fiche_video::taille_zone, 0);
  platform::put_i32(fiche_video::fiche(zone.data(), 3) + fiche_video::etat, fiche_video::en_vie | fiche_video::en_lecture);
  int envois = 0;
  contexte.video = [&](objet_ima_dyn& c) {
    ++envois;
    EXPECT_EQ(c.type_objet(), 1510);
  };
  fiche_variable& etat = fiche_projet(ENTIER, premier_entier + 2);
  etat.courante(2);
  videos_cycle(bloc.data(), videos, zone.data(), contexte);
  EXPECT_EQ(envois, 1);
  EXPECT_EQ(etat.courante(), 2);
  etat.precedente(2);
  videos_cycle(bloc.data(), videos, zone.data(), contexte);
  EXPECT_EQ(envois, 1);
  EXPECT_EQ(etat.courante(), 2 | 0x100) << "the viewer is alive";
  EXPECT_EQ(etat.precedente(), etat.courante()) << "not seen as a change";
}

}  // namespace
