/*
 * Drives one video player from a record in a shared block, or from the command line alone. demarre
 * sets up the window and loads the file. The player's loaded callback then seeks to any position
 * asked for during loading and places the window. Each timer tick applies the record's pending
 * commands, clears only those it handled and writes a status word. Each tick also checks the
 * record's owner: a record another simulator has taken is dropped untouched, while one whose owner
 * released it or is gone is emptied through fermeture before the window closes.
 */
#include "video/visionneuse.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shared/fiche_video.h"
#include "shared/mots_partages.h"
#include "shared/proprietaire_fiche.h"

namespace fv = fiche_video;
using platform::get_i32;
using platform::put_i32;

namespace {

// Backslashes become slashes, so the last '/' splits the folder from the file name.
std::string barres_obliques(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

}  // namespace

visionneuse::visionneuse(platform::MediaPlayer& lecteur, fenetre_visionneuse& fenetre, const ecrans_video& ecrans)
    : lecteur_(lecteur), fenetre_(fenetre), ecrans_(ecrans) {
  // Runs once the player has loaded a file; fichier_charge ignores it after closing.
  lecteur_.on_loaded([this] { fichier_charge(); });
}

bool visionneuse::demarre(const arguments_video& a, uint8_t* fiche, bool bloc_existait) {
  fenetre_.legende(std::string("Dor32Video.") + version_video);
  // Only an attached viewer keeps the borderless frame; every other start shows the track bar.
  if (a.genre != genre_lancement::attache) fenetre_.cadre_redimensionnable(true);
  // Returning false makes main end without running the event loop.
  if (a.genre == genre_lancement::refuse || (a.genre == genre_lancement::attache && !fiche)) return false;
  if (a.genre == genre_lancement::sans_argument) return true;
  fenetre_.legende("");
  numero_ = a.numero;
  place_ = {ecrans_.borne(a.moniteur), a.mode_position, a.x, a.y, a.echelle};
  if (a.genre == genre_lancement::attache) {
    fiche_ = fiche;
    if (bloc_existait) {
      lit_fichier();
      const int32_t moniteur = get_i32(fiche_ + fv::moniteur);
      // A monitor field above 9 asks for a resizable frame, with the track bar only above 19;
      // lit_place keeps only its last digit as the monitor.
      if (moniteur > 9) fenetre_.cadre_redimensionnable(moniteur > 19);
      lit_place();
      temps_depart_ = get_i32(fiche_ + fv::temps);
      if (!fichier_.empty()) charge(dossier_ + "/" + fichier_);
    }
  } else {
    fichier_ = a.fichier;
    charge(fichier_);
    // Play and loop; without the command loop the loop bit does nothing.
    commandes_ = fv::lecture | fv::boucle;
    lecteur_.play();
  }
  fenetre_.barre_maximum(lecteur_vers_dixiemes(lecteur_.duration()));
  // While a load is still running, positionne keeps the start time until fichier_charge can seek
  // to it.
  positionne(dixiemes_vers_lecteur(temps_depart_));
  calc_pos();
  fenetre_.montre_affichage();
  return true;
}

void visionneuse::charge(const std::string& chemin) {
  const std::string c = barres_obliques(chemin);
  const size_t barre = c.find_last_of('/');
  // The file named in the record may differ in case from the one on disk.
  std::string trouve;
  // Only attached viewers search the folder for the file, so a name that differs only in case is
  // still found.
  if (fiche_ && barre != std::string::npos) trouve = platform::find_side_file(c.substr(0, barre), c.substr(barre + 1));
  // Set before load, so that a positionne during loading waits for fichier_charge.
  chargement_ = true;
  lecteur_.load(trouve.empty() ? c : trouve);
}

void visionneuse::fichier_charge() {
  if (fermee_) return;
  chargement_ = false;
  fenetre_.barre_maximum(lecteur_vers_dixiemes(lecteur_.duration()));
  if (position_attendue_) {
    lecteur_.seek(*position_attendue_);
    position_attendue_.reset();
  }
  calc_pos();
}

void visionneuse::positionne(int64_t temps) {
  if (chargement_) position_attendue_ = temps;
  else lecteur_.seek(temps);
}

void visionneuse::lit_fichier() {
  dossier_ = platform::utf16_to_utf8(platform::get_text16(fiche_ + fv::dossier, fv::unites_dossier));
  fichier_ = platform::utf16_to_utf8(platform::get_text16(fiche_ + fv::fichier, fv::unites_fichier));
}

void visionneuse::lit_place() {
  // The monitor's last digit, clamped to the table: 23 gives monitor 3, and 0 gives 1.
  place_.moniteur = ecrans_.borne(get_i32(fiche_ + fv::moniteur) % 10);
  place_.mode = get_i32(fiche_ + fv::mode_position);
  const zone_moniteur& z = ecrans_.zone(place_.moniteur);
  place_.x = decalage_ecran(get_i32(fiche_ + fv::x), place_.mode, z.largeur);
  place_.y = decalage_ecran(get_i32(fiche_ + fv::y), place_.mode, z.hauteur);
  // The record holds the scale in percent: 150 gives 1.5.
  place_.echelle = get_i32(fiche_ + fv::echelle) / 100.0;
}

void visionneuse::calc_pos() {
  fenetre_.legende(legende_video(fichier_, numero_, place_.echelle, place_.moniteur, ecrans_.nombre, place_.mode));
  const platform::VideoSize video = lecteur_.size();
  rect_video r = calcule_position(ecrans_, place_, video);
  // When attached, the window's place is written back relative to the monitor and the timer is
  // started. Stand-alone, nothing is written.
  if (fiche_) {
    fenetre_.place(r);
    const zone_moniteur& z = ecrans_.zone(place_.moniteur);
    put_i32(fiche_ + fv::x, r.x - z.gauche);
    put_i32(fiche_ + fv::y, r.y - z.haut);
    put_i32(fiche_ + fv::largeur, r.largeur);
    put_i32(fiche_ + fv::hauteur, r.hauteur);
    fenetre_.minuterie(true);
  } else {
    // Stand-alone the scale places the window, which then shows the video in its own size.
    r.largeur = video.width;
    r.hauteur = video.height;
    fenetre_.place(r);
  }
  if (lecture_) lecteur_.play();
}

void visionneuse::rapporte() {
  // Writes the time in tenths and the rectangle as the window reports it.
  put_i32(fiche_ + fv::temps, lecteur_vers_dixiemes(lecteur_.position()));
  const rect_video r = fenetre_.rectangle();
  put_i32(fiche_ + fv::x, r.x);
  put_i32(fiche_ + fv::y, r.y);
  put_i32(fiche_ + fv::largeur, r.largeur);
  put_i32(fiche_ + fv::hauteur, r.hauteur);
}

void visionneuse::tic() {
  if (!fiche_ || fermee_) return;
  // The simulator writes the owner once the viewer has started: it is noted the
  // first time it is seen. A record another simulator has taken since (the
  // owner's instance slot taken again after a crash included) is its viewer's:
  // this one serves none of its commands and leaves it as it is.
  int32_t proprietaire = get_i32(fiche_ + fv::proprietaire);
  // The first owner other than -1 is noted; every later check compares against it.
  if (proprietaire != -1 && !proprietaire_.note()) proprietaire_.note(proprietaire);
  if (fiche_reprise()) {
    lache();
    return;
  }
  fenetre_.barre_valeur(lecteur_vers_dixiemes(lecteur_.position()));
  uint32_t bits = fv::en_vie;
  bool traitees = false;
  uint32_t arrivees = 0;
  // Commands are read only while the simulator's pending bit is set. Their word is kept in
  // commandes_, so the loop bit still acts on the ticks between commands.
  if (mot_partage(fiche_ + fv::etat).load() & fv::commandes_en_attente) {
    traitees = true;
    const uint32_t c = mot_partage(fiche_ + fv::commandes).load();
    commandes_ = c;
    uint32_t faites = 0;
    if (c & fv::recharge) {
      lit_fichier();
      lit_place();
      const int32_t temps = get_i32(fiche_ + fv::temps);
      if (!fichier_.empty()) charge(dossier_ + "/" + fichier_);
      fenetre_.barre_maximum(lecteur_vers_dixiemes(lecteur_.duration()));
      calc_pos();
      positionne(dixiemes_vers_lecteur(temps));
      faites |= fv::recharge;
    }
    // The player is started or stopped only when the play bit differs from the current state.
    if ((c & fv::lecture) && !lecture_) {
      lecture_ = true;
      lecteur_.play();
    } else if (!(c & fv::lecture) && lecture_) {
      lecture_ = false;
      lecteur_.stop();
    }
    if (c & fv::rembobine) {
      positionne(0);
      put_i32(fiche_ + fv::temps, 0);
      faites |= fv::rembobine;
    }
    if (c & fv::cherche) {
      positionne(dixiemes_vers_lecteur(get_i32(fiche_ + fv::temps)));
      faites |= fv::cherche;
    }
    if (c & fv::replace) {
      lit_place();
      calc_pos();
      faites |= fv::replace;
    }
    // Closing clears the commands done so far, then fermeture empties the record. Later commands
    // in this word are not served.
    if (c & fv::ferme) {
      mot_partage(fiche_ + fv::commandes).fetch_and(~faites);
      termine();
      return;
    }
    if (c & fv::rapporte_position) {
      rapporte();
      bits |= fv::position_rapportee;
      faites |= fv::rapporte_position;
    }
    // Only what was handled is cleared: a reload the simulator set meanwhile stays.
    arrivees = mot_partage(fiche_ + fv::commandes).fetch_and(~faites) & ~c;
  }
  if (lecture_) bits |= fv::en_lecture;
  const int64_t duree = lecteur_.duration();
  if (duree > 0 && lecteur_.position() >= duree) bits |= fv::a_la_fin;
  ecrit_etat(bits, traitees, arrivees);

  // Within a tenth of a second of the end, with the loop bit set, playback goes back to 0 and the
  // record's time is reset.
  if (duree > 0 && duree - lecteur_.position() <= unites_par_dixieme && (commandes_ & fv::boucle)) {
    positionne(0);
    put_i32(fiche_ + fv::temps, 0);
  }
  // A simulator killed or crashed never releases its record: its end counts as the release.
  proprietaire = get_i32(fiche_ + fv::proprietaire);
  if (proprietaire == -1 || proprietaire_.verifie(proprietaire) != suivi_proprietaire::present) termine();
}

bool visionneuse::fiche_reprise() const {
  const int32_t proprietaire = get_i32(fiche_ + fv::proprietaire);
  // Only remplace counts as taken. An owner that is missing makes tic end the viewer through
  // termine instead.
  return proprietaire != -1 && proprietaire_.verifie(proprietaire) == suivi_proprietaire::remplace;
}

// The status word is the viewer's but for two things the simulator owns: the
// commands-pending bit, cleared only when the commands read were handled and no
// new one came since, and the reports the simulator has not taken yet.
void visionneuse::ecrit_etat(uint32_t bits, bool commandes_traitees, uint32_t arrivees) {
  std::atomic_ref<uint32_t> etat = mot_partage(fiche_ + fv::etat);
  uint32_t ancien = etat.load();
  for (;;) {
    // The pending bit survives only if the simulator still has it set and either the commands were
    // not handled or new ones arrived.
    const bool en_attente = (ancien & fv::commandes_en_attente) && (!commandes_traitees || arrivees != 0);
    const uint32_t nouveau =
        bits | (ancien & fv::position_rapportee) | (en_attente ? uint32_t{fv::commandes_en_attente} : 0u);
    // On failure compare_exchange_weak reloads `ancien`, so a bit the simulator sets meanwhile is
    // seen on the next pass.
    if (etat.compare_exchange_weak(ancien, nouveau)) return;
  }
}

void visionneuse::fermeture() {
  if (fermee_) return;
  fermee_ = true;
  fenetre_.minuterie(false);
  // A record that has been taken belongs to another viewer, so only this side closes.
  if (!fiche_ || fiche_reprise()) return;
  mot_partage(fiche_ + fv::etat).store(fv::fermee);
  mot_partage(fiche_ + fv::commandes).store(0);
  for (fv::offset o : {fv::x, fv::y, fv::largeur, fv::hauteur, fv::temps}) put_i32(fiche_ + o, 0);
  platform::put_text16(fiche_ + fv::dossier, fv::unites_dossier, u"");
  platform::put_text16(fiche_ + fv::fichier, fv::unites_fichier, u"");
}

void visionneuse::termine() {
  fermeture();
  fenetre_.ferme();
}

// Closes without touching the record. Setting fermee_ first makes the fermeture called from
// closeEvent return at once.
void visionneuse::lache() {
  fermee_ = true;
  fenetre_.minuterie(false);
  fenetre_.ferme();
}

void visionneuse::barre_deplacee(int32_t dixiemes) {
  lecteur_.seek(dixiemes_vers_lecteur(dixiemes));
  // Stand-alone, only the player seeks; attached, the record's time follows the bar.
  if (fiche_) put_i32(fiche_ + fv::temps, dixiemes);
}

void visionneuse::barre_cliquee() {
  // A press on the bar toggles between playing and stopped.
  lecture_ = !lecture_;
  if (lecture_) lecteur_.play();
  else lecteur_.stop();
}
