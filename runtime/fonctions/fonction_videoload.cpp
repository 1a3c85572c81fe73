// VideoLoad(page; object): points a video object's record of "Tandoril Videos"
// at the object's file; the object's animation then sends the commands.
#include "platform/text_codec.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "shared/fiche_video.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/lecture_operande.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/types_objets.h"

namespace fv = fiche_video;

namespace {

int32_t charge_video(int32_t page, int32_t objet) {
  // The remainder keeps the sign, so 1030 becomes 6 while -5 stays negative and is refused below.
  objet %= 1024;
  uint8_t* bloc = projet().bloc;
  if (!bloc || page < 0 || page >= nombre_pages_synoptique || objet < 0 || objet >= objets_par_page) return -1;
  const objet_graphique& o = objet_bloc(bloc, page, objet);
  if (o.type_objet() != OBJ_VIDEO) return -1;
  // The video record number is the value of the object's first variable; every failure in this
  // function returns -1.
  const int32_t r = valeur_operande(o.variable(0));
  if (r < 0 || r >= fv::nombre) return -1;
  uint8_t* zone = zone_videos();
  if (!zone) return -1;
  // A folder the record cannot hold whole would name another one.
  const std::u16string dossier = platform::utf8_to_utf16(projet().dossier);
  // The comparison also refuses a folder whose UTF-16 length equals the field size, not only
  // longer ones.
  if (dossier.size() >= fv::unites_dossier) {
    message_journal("VideoLoad", ("Project folder too long for the video viewer: " + projet().dossier).c_str(), ERREUR);
    return -1;
  }
  // The folder and the object's label are written into record r, and r is returned; no other field
  // of the record is written here.
  uint8_t* f = fv::fiche(zone, r);
  platform::put_text16(f + fv::dossier, fv::unites_dossier, dossier);
  platform::put_text16(f + fv::fichier, fv::unites_fichier, o.libelle());
  return r;
}

void video_load(int32_t a, int32_t b, int32_t* type) {
  // Only integer operands are taken; a real sets the type error and returns -1.
  if (*type != TYPE_ENTIER) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    resultat_entier(-1);
    return;
  }
  resultat_entier(charge_video(a, b));
}

}  // namespace

void enregistre_fonction_videoload(fonction_integree* table) { table[150] = video_load; }
