#pragma once
// The video viewer's behaviour, apart from its window and its player: start-up
// from the command line, placement, and the 100 ms command loop on its record
// of "Tandoril Videos". Record times are in tenths of a second, player times in
// units of 100 ns.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/media_player.h"
#include "shared/proprietaire_fiche.h"
#include "video/arguments_video.h"
#include "video/placement_video.h"

constexpr int64_t unites_par_dixieme = 1'000'000;
inline int64_t dixiemes_vers_lecteur(int32_t dixiemes) { return int64_t{dixiemes} * unites_par_dixieme; }
inline int32_t lecteur_vers_dixiemes(int64_t temps) { return static_cast<int32_t>(temps / unites_par_dixieme); }

// The window as the viewer drives it.
class fenetre_visionneuse {
 public:
  virtual ~fenetre_visionneuse() = default;
  virtual void legende(const std::string& texte) = 0;
  // A border with the system menu and the minimise and maximise icons, and the
  // track bar when asked.
  virtual void cadre_redimensionnable(bool barre_suivi) = 0;
  virtual void place(const rect_video& r) = 0;
  // Where the window is on the screen now.
  virtual rect_video rectangle() const = 0;
  // The track bar, in tenths of a second; setting it never seeks.
  virtual void barre_maximum(int32_t dixiemes) = 0;
  virtual void barre_valeur(int32_t dixiemes) = 0;
  // The 100 ms timer of the command loop.
  virtual void minuterie(bool active) = 0;
  virtual void montre_affichage() = 0;
  // The window goes; the viewer's own close has been done already.
  virtual void ferme() = 0;
};

class visionneuse {
 public:
  visionneuse(platform::MediaPlayer& lecteur, fenetre_visionneuse& fenetre, const ecrans_video& ecrans);

  // `fiche` is the record when the arguments attach the viewer (null otherwise);
  // `bloc_existait` says whether the simulator had made the block. False when
  // the viewer is to end at once.
  bool demarre(const arguments_video& arguments, uint8_t* fiche, bool bloc_existait);
  // The record's owner is the simulator that started this program (`simulateur`,
  // 0 when unknown), else the process the registry ("Tandoril Exchange", null
  // when not mapped) names for its instance when the viewer first finds one:
  // the viewer closes once it is gone, and lets go without a word to the record
  // once another has it.
  void suit_proprietaire(const uint8_t* registre, int simulateur = 0) {
    proprietaire_ = suivi_proprietaire(registre, simulateur);
  }
  // Timer1: every 100 ms while attached.
  void tic();
  // The player has a new file ready.
  void fichier_charge();
  // The window closes (by a command, a released record or the user).
  void fermeture();
  void barre_deplacee(int32_t dixiemes);
  void barre_cliquee();

  bool attache() const { return fiche_ != nullptr; }
  bool en_lecture() const { return lecture_; }
  bool fermee() const { return fermee_; }
  uint32_t commandes() const { return commandes_; }
  const reglage_place& reglage() const { return place_; }
  const std::string& fichier() const { return fichier_; }

 private:
  void calc_pos();
  void charge(const std::string& chemin);
  void positionne(int64_t temps);
  // Monitor, mode, offsets and, when asked, scale and time from the record.
  void lit_place();
  void lit_fichier();
  void rapporte();
  void ecrit_etat(uint32_t bits, bool commandes_traitees, uint32_t arrivees);
  void termine();
  // The record is no longer this viewer's: another simulator has it.
  bool fiche_reprise() const;
  void lache();

  platform::MediaPlayer& lecteur_;
  fenetre_visionneuse& fenetre_;
  ecrans_video ecrans_;
  uint8_t* fiche_ = nullptr;
  suivi_proprietaire proprietaire_;
  std::string dossier_, fichier_;
  int numero_ = -1;
  reglage_place place_;
  int32_t temps_depart_ = 0;
  uint32_t commandes_ = 0;
  bool lecture_ = false;
  // A file is loading: positions asked meanwhile wait for it.
  bool chargement_ = false;
  std::optional<int64_t> position_attendue_;
  bool fermee_ = false;
};
