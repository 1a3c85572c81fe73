#include "synoptic/animation/echange_video.h"

#include <atomic>
#include <mutex>

#include "platform/bytes.h"
#include "platform/process.h"
#include "platform/text_codec.h"
#include "resources/edition.h"
#include "shared/fiche_video.h"
#include "shared/mots_partages.h"
#include "shared/simulateur_compagnons.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/lecture_operande.h"
#include "enregistrements/objet_ima_dyn.h"

namespace fv = fiche_video;
using platform::get_i32;
using platform::put_i32;

namespace {

std::atomic<int32_t> gauche_vues_ecran{0}, haut_vues_ecran{0};

constexpr uint32_t demandes_uniques = fv::recharge | fv::cherche | fv::replace;
constexpr uint32_t rapports = fv::temps_rapporte | fv::place_rapportee | fv::fermee;

// Monitor and position mode from SCREEN*10+POS; an object's own corner places
// the window in mode 0.
void place(const liaison_video& l, uint8_t* r, int32_t ecran_pos, const objet_ima_dyn& c) {
  const int32_t mode = ecran_pos % 10;
  put_i32(r + fv::moniteur, ecran_pos / 10);
  put_i32(r + fv::mode_position, mode);
  put_i32(r + fv::x, mode != 0 ? 0 : l.gauche_vues + c.xa());
  put_i32(r + fv::y, mode != 0 ? 0 : l.haut_vues + c.ya());
}

// The record gets the video and the viewer its command line, and this program's
// language and process in its environment; a folder the record cannot hold
// whole, or a viewer that does not start, leaves the record free.
void demarre_visionneuse(const liaison_video& l, uint8_t* r, int numero, const objet_ima_dyn& c) {
  const std::u16string dossier = platform::utf8_to_utf16(l.dossier_projet);
  if (dossier.size() >= fv::unites_dossier) {
    message_journal("Dor32Video", ("Project folder too long for the video viewer: " + l.dossier_projet).c_str(),
                    ERREUR);
    return;
  }
  platform::put_text16(r + fv::dossier, fv::unites_dossier, dossier);
  platform::put_text16(r + fv::fichier, fv::unites_fichier, c.libelle());
  const std::string programme = l.dossier_programme + "/Dor32Video";
  if (!l.demarre || l.demarre(programme, {"IDV" + std::to_string(numero)}, l.dossier_projet,
                              environnement_compagnons(edition.langue)) <= 0) {
    message_journal("Dor32Video", ("Cannot start " + programme).c_str(), ERREUR);
    return;
  }
  put_i32(r + fv::proprietaire, l.instance);
}

// The viewers this program started, reaped once they have ended (run thread).
int demarre_programme(const std::string& programme, const std::vector<std::string>& arguments,
                      const std::string& dossier, const std::vector<std::string>& environnement) {
  static std::vector<int> lances;
  std::erase_if(lances, [](int pid) { return !platform::program_running(pid); });
  const int pid = platform::start_program(programme, arguments, dossier, environnement);
  if (pid > 0) lances.push_back(pid);
  return pid;
}

}  // namespace

void origine_vues(int32_t x, int32_t y) {
  gauche_vues_ecran = x;
  haut_vues_ecran = y;
}

void origine_vues_notee(int32_t& x, int32_t& y) {
  x = gauche_vues_ecran.load();
  y = haut_vues_ecran.load();
}

void echange_video(const liaison_video& l, objet_ima_dyn& c) {
  if (projet().etat.load() != etat_run::en_marche || !l.zone) return;
  const int32_t numero = valeur_operande(c.variable(0));
  if (numero < 0 || numero >= fv::nombre) return;
  uint8_t* r = fv::fiche(l.zone, numero);
  std::atomic_ref<uint32_t> statut = mot_partage(r + fv::etat), commandes = mot_partage(r + fv::commandes);

  const uint32_t e = statut.load() & 0xFF00u;
  const uint32_t v2 = static_cast<uint32_t>(valeur_operande(c.variable(1)));
  // The reload goes at once: the viewer may be working on the command word.
  if (v2 & fv::recharge) commandes.fetch_or(fv::recharge);
  if (e & fv::commandes_en_attente) return;

  uint32_t s = v2 & 0xFFu, f = 0, pris = 0;
  s |= e & (fv::en_vie | fv::en_lecture | fv::a_la_fin);
  if ((e & fv::temps_rapporte) && !(s & (fv::recharge | fv::cherche))) {
    ecrit_variable(c.variable(4), get_i32(r + fv::temps), 2);
    s |= fv::temps_rapporte;
    pris |= fv::temps_rapporte;
  }
  if ((e & fv::place_rapportee) && !(s & (fv::recharge | fv::replace))) {
    ecrit_variable(c.variable(2), get_i32(r + fv::moniteur) * 10 + get_i32(r + fv::mode_position), 2);
    ecrit_variable(c.variable(3), get_i32(r + fv::echelle), 2);
    s |= fv::place_rapportee;
    pris |= fv::place_rapportee;
  }
  if (e & fv::fermee) {
    put_i32(r + fv::proprietaire, -1);
    s |= fv::fermee;
    pris = ~0u;
  }
  if (s & fv::recharge) {
    place(l, r, valeur_operande(c.variable(2)), c);
    put_i32(r + fv::echelle, valeur_operande(c.variable(3)));
    put_i32(r + fv::temps, valeur_operande(c.variable(4)));
    if (get_i32(r + fv::proprietaire) == -1) demarre_visionneuse(l, r, numero, c);
    f |= fv::recharge;
    s &= ~uint32_t{fv::recharge};
  }
  f |= s & (fv::lecture | fv::boucle | fv::rembobine);
  if (s & fv::cherche) {
    put_i32(r + fv::temps, valeur_operande(c.variable(4)));
    f |= fv::cherche;
    s &= ~uint32_t{fv::cherche};
  }
  if (s & fv::replace) {
    place(l, r, valeur_operande(c.variable(2)), c);
    put_i32(r + fv::echelle, valeur_operande(c.variable(3)));
    f |= fv::replace;
    s &= ~uint32_t{fv::replace};
  }
  f |= s & (fv::ferme | fv::rapporte_position);

  // The command word first, then the pending bit; what the viewer wrote into the
  // status meanwhile stays, but for the reports taken here.
  commandes.store(f);
  const uint32_t attente = get_i32(r + fv::proprietaire) != -1 ? uint32_t{fv::commandes_en_attente} : 0u;
  uint32_t ancien = statut.load();
  while (!statut.compare_exchange_weak(ancien, (ancien & ~pris) | attente)) {
  }
  ecrit_variable(c.variable(1), static_cast<int32_t>(s), 2);
}

void echange_video_programme(objet_ima_dyn& c) {
  // The run thread exchanges; a page prepared by the GUI thread while running
  // may too: one at a time.
  static std::mutex un_a_la_fois;
  const std::lock_guard<std::mutex> garde(un_a_la_fois);
  liaison_video l;
  l.zone = zone_videos();
  l.instance = slot_instance();
  l.dossier_projet = projet().dossier;
  l.dossier_programme = programme().dossier;
  l.gauche_vues = gauche_vues_ecran.load();
  l.haut_vues = haut_vues_ecran.load();
  l.demarre = demarre_programme;
  echange_video(l, c);
}

bool echange_attendu(uint8_t* fiche, int32_t etat) {
  const uint32_t s = mot_partage(fiche + fv::etat).load();
  if (s & fv::commandes_en_attente) return false;
  const uint32_t v = static_cast<uint32_t>(etat);
  return (v & demandes_uniques) || (s & rapports) || ((s ^ v) & (fv::en_lecture | fv::a_la_fin));
}
