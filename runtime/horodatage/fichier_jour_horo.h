#pragma once
// The chart's access to a day file. Reading, from any thread: the bytes are read
// read-only in slices (the caller sees the progress and may cancel), checked by the
// day-file reader, and records out of time order are put in order in memory; the
// file is never changed by a reading. Writing the chart's settings back touches the
// header and the channel table only, and only when they changed.
// A record count found wrong by a reading is written back when asked; a file a
// reading found damaged is copied aside before it is repaired so.
#include <span>
#include <atomic>
#include <cstdint>
#include <string>

#include "runtime/horodatage/lecteur_hvs.h"

struct chargement_horo {
  acces_hvs acces = acces_hvs::absent;
  contenu_hvs contenu;
  // The records were not in time order (a clock set back): their first and last
  // times as the file held them; the records are sorted in memory.
  bool desordre = false;
  uint32_t premier_temps = 0, dernier_temps = 0;
};

// `progression` goes from 0 to 1000 as the bytes are read; `annule` stops the
// reading (the result is then absent).
chargement_horo charge_fichier_horo(const std::string& chemin, std::atomic<int>* progression = nullptr,
                                    const std::atomic<bool>* annule = nullptr);

// Puts records in time order, keeping the file order among equal times; true
// when they were not in order.
bool ordonne_enregistrements(std::vector<enreg_hvs>& enregistrements);

enum class ecriture_jour { ecrite, inchangee, impossible, copie_impossible };
// Writes the chart's header (thresholds, display bytes) and channel table (colours,
// visibility, scales, symbols) at the start of the day file, opened for update only
// when they differ from the file's. The file's own record count stays as it is,
// unless `nombre_corrige` (0 or more) gives the count a reading found wrong.
// Impossible when the file is missing, cannot be opened for update or has another
// number of channels. With `copie`, the file as it was is first copied aside
// (PATH.BAD...) when it is to change, and `*copie` names the copy; when the copy
// cannot be made nothing is written.
ecriture_jour ecrit_reglages_jour(const std::string& chemin, const entete_hvs& entete, std::span<const voie_hvs> voies,
                                  int32_t nombre_corrige = -1, std::string* copie = nullptr);
