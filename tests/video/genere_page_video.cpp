// Writes the media project of the tests, with a three-second clip that starts
// playing and looping as soon as the project runs, placed at the top right of
// the first monitor: what scripts/capture_video.sh shows.
#include <cstdio>

#include "shared/fiche_video.h"
#include "tests/video/projet_medias_essai.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "genere_page_video <folder>\n");
    return 2;
  }
  const int32_t etat = fiche_video::recharge | fiche_video::lecture | fiche_video::boucle;
  return projet_medias::ecrit(argv[1], "MEDIAS.SIM", 12, etat, 30, 320, 180) ? 0 : 1;
}
