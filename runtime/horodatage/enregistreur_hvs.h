#pragma once
// The time-stamp recorder: every change of a monitored variable goes into the day
// file and into a ring of the last 10,000 records that the chart shows live.
//
// Threads: the run thread starts it at a change of day, appends, ends each cycle
// and closes it; the GUI thread starts it at Run and reads the ring, the header and
// the channels. Appends never lock and never touch the journal; the journal lines of
// a start on the run thread are handed to the GUI thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/binary_file.h"
#include "enregistrements/format_hvs.h"
#include "runtime/horodatage/variable_surveillee.h"

struct reglages_hvs {
  std::string dossier_projet;
  std::string fichier_projet;  // the project's file name on disk
  int horodatage = 1;          // 2: a new day file at every Run
  std::function<date_heure()> horloge;  // local date and time
};

enum reprise_hvs : int { DEMARRAGE_RUN = 0, CHANGEMENT_JOUR = 1, REPONSE_FREQUENCE = 2 };

class enregistreur_hvs {
 public:
  static constexpr uint8_t sans_voie = 100;

  explicit enregistreur_hvs(reglages_hvs reglages);
  ~enregistreur_hvs();
  enregistreur_hvs(const enregistreur_hvs&) = delete;
  enregistreur_hvs& operator=(const enregistreur_hvs&) = delete;

  // Opens the day file for the monitored list (at most 100 entries are used).
  // False when no file could be made: nothing is recorded then.
  bool horodate_demarre(int reprise, std::span<const variable_surveillee> liste);
  // One record; written out with the others of the cycle by fin_cycle.
  void horodate_enreg(uint8_t voie, int32_t valeur, uint8_t forcage);
  // End of a cycle: the records of the cycle go to the file in one write.
  void fin_cycle();
  bool nouveau_jour(uint16_t jour) const { return ouvert() && jour != jour_hvs; }
  // The old file gets its final header and the file of the new day starts at time 0.
  void change_jour(std::span<const variable_surveillee> liste);
  // End of the run: final header and channels, file closed.
  void termine();

  bool ouvert() const { return fichier_.is_open(); }
  uint8_t voie_de(int type, int index) const;
  const std::string& chemin() const { return chemin_; }

  // Simulated ms since the start of the file; the run cycle advances it.
  uint32_t temps_hvs = 0;
  uint32_t origine_hvs() const { return origine_hvs_; }

  // For the chart, from any thread.
  std::string chemin_partage() const;  // the day file being written
  entete_hvs entete() const;
  std::vector<voie_hvs> voies() const;
  void remplace_voies(std::span<const voie_hvs> voies);
  // The records of the ring, oldest first.
  void copie_anneau(std::vector<enreg_hvs>& sortie) const;
  int ecriture_hvs() const;
  int debut_hvs() const;

 private:
  struct ligne_journal {
    std::string titre, texte;
    int couleur;
  };
  void journal(std::string titre, std::string texte, int couleur);
  // The day file cannot be written: the user is told (once a run) besides the journal.
  void refus_ecriture(const std::string& raison);
  // Time stamping cannot start: the journal and the status bar say why.
  void arret_horodatage(const char* texte);
  void publie_journal(bool differe);
  bool ouvre(int reprise, std::span<const variable_surveillee> liste);
  // The header, channels and first records of the file to write; false when none can be.
  bool prepare_contenu(std::span<const variable_surveillee> liste, const date_heure& maintenant, entete_hvs& entete,
                       std::vector<voie_hvs>& voies, std::vector<enreg_hvs>& gardes);
  bool ecrit_fichier(const std::string& chemin, const std::vector<enreg_hvs>& enregistrements);
  void remplit_anneau(const std::vector<enreg_hvs>& enregistrements);
  void range_anneau(uint64_t numero, const enreg_hvs& e);
  bool vide_tampon();
  bool ecrit_entete_et_voies();
  void ferme();

  reglages_hvs reglages_;
  platform::BinaryFile fichier_;
  std::string chemin_;
  int64_t position_ = 0;  // end of the file, where the next records go
  uint32_t origine_hvs_ = 0;
  uint16_t jour_hvs = 0;
  int32_t enregistrements_cycle = 0;
  std::array<std::array<uint8_t, 32>, 7> carte_voies;
  std::vector<uint8_t> tampon_;
  size_t rempli_ = 0;
  std::vector<ligne_journal> lignes_;

  mutable std::mutex verrou_entete_;  // header and channels, never taken by an append
  entete_hvs entete_;
  std::vector<voie_hvs> voies_;
  std::atomic<int32_t> nombre_{0};

  // Ring slots hold a record in two words so that the chart can copy it while the
  // run thread writes: `commences_` counts writes begun, `finis_` writes ended.
  std::unique_ptr<std::atomic<uint64_t>[]> anneau_;
  std::atomic<uint64_t> commences_{0}, finis_{0}, base_{0};
};
