#include "synoptic/fenetres/souris_page_run.h"

#include <chrono>
#include <optional>

#include "shell/projet/projet_ouvert.h"
#include "enregistrements/entete_projet.h"
#include "synoptic/commandes/puits_file_run.h"
#include "synoptic/commandes/souris_run.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/saisie_page.h"
#include "synoptic/fenetres/service_run_synoptique.h"
#include "runtime/run/run_en_cours.h"

namespace {

using namespace std::chrono_literals;

bool bouton_actif(bool gauche) { return gauche != (projet().bloc && entete(projet().bloc).inverse_clic() != 0); }

// The object under the point, copied under the drawing pass (the run thread
// animates the copies); -1 when none, nothing when the pass stays busy.
std::optional<int32_t> objet_sous(rendu_page& r, int32_t x, int32_t y, objet_ima_dyn& copie) {
  platform::BackBuffer::Pass passe(*r.tampon, 200ms);
  if (!passe) return std::nullopt;
  const int32_t i = objet_clique(r.etat, x, y);
  if (i >= 0) copie = r.etat.copies[i];
  return i;
}

}  // namespace

bool souris_presse_run(page_ima& page, int32_t x, int32_t y, bool gauche, bool shift) {
  const etat_run etat = projet().etat.load();
  if (etat == etat_run::edition) return false;
  if (etat != etat_run::en_marche || !projet().bloc) return true;
  rendu_page& r = page.rendu();
  const point_page p = client_vers_tampon(r.geometrie, x, y);
  objet_ima_dyn copie;
  // A press that cannot see what lies under it is dropped, whole: acted on later,
  // it could come after its own release and leave a push button held.
  const std::optional<int32_t> sous = objet_sous(r, p.x, p.y, copie);
  if (!sous) return true;
  const int32_t i = *sous;
  // An acting press takes the open edit's text and drops the open list.
  if (bouton_actif(gauche)) ferme_saisies(page, 1, 2);
  const bool superviseur = superviseur_page();
  contexte_clic clic{puits_run(), maintien_run()};
  const suite_clic suite = presse_run(clic, i >= 0 ? &copie : nullptr, i, p.x, p.y, bouton_actif(gauche), shift,
                                      !projet().verrou_actif.load() && !superviseur);
  switch (suite) {
    case suite_clic::curseur_main: page.setCursor(Qt::PointingHandCursor); break;
    case suite_clic::saisie:
      saisie_active = 1;
      ouvre_saisie(page, i, clic.puits);
      break;
    case suite_clic::boite:
      liaisons_page_ima().boite(i, 1);
      break;
    case suite_clic::liste_variables:
      liaisons_page_ima().liste_surveillee();
      break;
    case suite_clic::rien: break;
  }
  // The other button opens no in-place widget: the open ones close as after an acting press.
  if (!bouton_actif(gauche)) ferme_saisies(page, 1, 2);
  return true;
}

bool souris_relache_run(page_ima& page, bool gauche) {
  const etat_run etat = projet().etat.load();
  if (etat == etat_run::edition) return false;
  if (!bouton_actif(gauche)) return true;
  // Whatever the run's state: a push button still held is let go (Stop has let go
  // of it already, before the run thread's last drain).
  lache_objet_tenu();
  if (etat == etat_run::en_marche) page.unsetCursor();
  return true;
}

bool souris_deplace_run(page_ima& page, int32_t x, int32_t y) {
  const etat_run etat = projet().etat.load();
  if (etat == etat_run::edition) return false;
  if (etat != etat_run::en_marche) return true;
  const int32_t tenu = maintien_run().lit().objet;
  if (tenu < 0 || tenu >= objets_par_page) return true;
  rendu_page& r = page.rendu();
  const point_page p = client_vers_tampon(r.geometrie, x, y);
  objet_ima_dyn copie;
  {
    platform::BackBuffer::Pass passe(*r.tampon, 200ms);
    if (!passe) return true;
    copie = r.etat.copies[tenu];
  }
  glisse_curseur(maintien_run(), copie, p.x);
  return true;
}
