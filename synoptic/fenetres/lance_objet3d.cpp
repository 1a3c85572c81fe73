#include "synoptic/fenetres/lance_objet3d.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "enregistrements/objet_graphique.h"
#include "platform/process.h"
#include "platform/text_codec.h"
#include "resources/edition.h"
#include "shared/fiche_3d.h"
#include "shared/simulateur_compagnons.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/texte_ansi.h"
#include "synoptic/animation/lancement_3d.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/objets/etat_page.h"

namespace {

// The viewers started, each with the slot it serves.
struct visionneuse_lancee {
  int pid, slot;
};
std::vector<visionneuse_lancee> lancees;
constexpr int attente_fin_visionneuse_ms = 500;

std::string texte(const char* anglais) {
  return QCoreApplication::translate("page_ima", anglais).toUtf8().toStdString();
}

// The page window of the main window, when it is open with its graphics ready.
page_ima* fenetre_prete() {
  if (!fenetre_principale) return nullptr;
  auto* page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  return page && page->rendu().gdip_pret.load() ? page : nullptr;
}

void reap() {
  std::erase_if(lancees, [](const visionneuse_lancee& v) { return !platform::program_running(v.pid); });
}

}  // namespace

// A viewer ends when it sees its slot given back, but a command that removes an
// object and puts it back takes the first free slot again at once: the viewer
// would never see it free and would serve it beside the new one. So the viewers
// of the slots given back are asked to end before a slot is reserved.
void arrete_visionneuses_rendues() {
  uint8_t* bloc = zone_3d();
  if (!bloc) return;
  for (const visionneuse_lancee& v : lancees)
    if (fiche_3d::dans(bloc, v.slot).proprietaire() != slot_instance())
      platform::stop_program(v.pid, attente_fin_visionneuse_ms);
  reap();
}

const contexte_3d* contexte_3d_instance() {
  static contexte_3d c;
  c.bloc = zone_3d();
  c.instance = slot_instance();
  return &c;
}

std::vector<int> visionneuses_en_cours() {
  reap();
  std::vector<int> pids;
  for (const visionneuse_lancee& v : lancees) pids.push_back(v.pid);
  return pids;
}

bool lance_objet3d(int p, int i) {
  if (!projet().bloc || p < 0 || p >= nombre_pages_synoptique || i < 0 || i >= objets_par_page) return false;
  reap();
  objet_graphique& o = objet_bloc(projet().bloc, p, i);
  o.police(-1);
  // The session's end stops the run, which sets the page up again, then closes
  // the project at once: a viewer started now would find its block gone.
  if (projet().session_finissante) return false;
  auto refuse = [] {
    char titre[80];
    std::snprintf(titre, sizeof titre, texte("Max %d 3D objects").c_str(), fiche_3d::nombre);
    message_journal(titre, "", AVIS);
    return false;
  };
  page_ima* page = fenetre_prete();
  if (!page) return refuse();
  // The label names the model: only a file of the project folder.
  const std::string libelle = vers_ansi(o.libelle());
  commande_visionneuse commande = commande_objet3d(programme().dossier, projet().dossier, libelle, 0);
  if (commande.programme.empty()) {
    const std::string ligne = texte("Not a file of the project folder:") + " " + platform::cp1252_to_utf8(libelle);
    message_journal(texte("3D Object").c_str(), ligne.c_str(), ERREUR);
    return false;
  }
  const bool edition = projet().etat.load() == etat_run::edition;
  const valeurs_objet3d valeurs{valeur_operande(o.variable(0)), valeur_operande(o.variable(1)),
                                valeur_operande(o.variable(2))};
  arrete_visionneuses_rendues();
  const int s = reserve_fiche_3d(zone_3d(), slot_instance(), p, i, edition, valeurs);
  if (s < 0) return refuse();
  o.police(static_cast<int16_t>(s));
  commande.arguments.back() = std::to_string(s);
  // A viewer that cannot start keeps its slot, as one that never answers. Its
  // command line is fixed: it learns this program's language and process from
  // its environment.
  const int pid = platform::start_program(commande.programme, commande.arguments, projet().dossier,
                                          environnement_compagnons(::edition.langue));
  if (pid > 0) lancees.push_back({pid, s});
  if (edition) page->timers().arm(timer_objets_3d, 50);
  return true;
}

void installe_lance_objet3d() {
  liaisons_page_ima().lance_objet3d = [](int page, int objet) { lance_objet3d(page, objet); };
  liaisons_page_ima().arrete_visionneuses_rendues = [] { arrete_visionneuses_rendues(); };
}
