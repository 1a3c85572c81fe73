/*
 * Loads a whole day file into memory in slices, reporting progress per mille and checking for
 * cancellation between slices. It then parses the bytes with lit_hvs and sorts the records by
 * time. The settings writer reads the current header and channel table first and keeps the file's
 * channel count, and also its record count unless a corrected one is given. It rewrites the file
 * only when these bytes differ, copying the file aside first when asked.
 */
#include "runtime/horodatage/fichier_jour_horo.h"

#include <algorithm>

#include "platform/binary_file.h"
#include "platform/bytes.h"
#include "platform/files.h"

namespace {
// One read between two cancellation checks and progress updates: 1 MiB.
constexpr size_t tranche = 1 << 20;
}

bool ordonne_enregistrements(std::vector<enreg_hvs>& enregistrements) {
  auto avant = [](const enreg_hvs& a, const enreg_hvs& b) { return a.temps() < b.temps(); };
  // A vector that is already in order is left untouched. The stable sort keeps the file order
  // among records that share a time.
  if (std::is_sorted(enregistrements.begin(), enregistrements.end(), avant)) return false;
  std::stable_sort(enregistrements.begin(), enregistrements.end(), avant);
  return true;
}

chargement_horo charge_fichier_horo(const std::string& chemin, std::atomic<int>* progression,
                                    const std::atomic<bool>* annule) {
  chargement_horo c;
  if (progression) progression->store(0);
  if (!platform::file_exists(chemin)) return c;
  platform::BinaryFile f;
  // A missing file returns absent; from here on, every failure returns erreur.
  c.acces = acces_hvs::erreur;
  if (!f.open(chemin, platform::BinaryFile::Mode::read)) return c;
  const int64_t taille = f.size();
  if (taille < 0) return c;
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  size_t lus = 0;
  while (lus < octets.size()) {
    if (annule && annule->load()) {
      // A cancelled reading reports absent, with empty contents.
      c.acces = acces_hvs::absent;
      return c;
    }
    const int64_t n = f.read_at(static_cast<int64_t>(lus), octets.data() + lus, std::min(tranche, octets.size() - lus));
    if (n < 0) return c;
    if (n == 0) break;  // shorter than its size said: read what is there
    lus += static_cast<size_t>(n);
    // Example: 3 MiB read of 4 MiB gives 750. An empty file skips the loop, so there is never a
    // division by zero.
    if (progression) progression->store(static_cast<int>(lus * 1000 / octets.size()));
  }
  f.close();
  c.acces = acces_hvs::lu;
  // Parses `lus` bytes rather than the size, so a file shorter than its size said yields only what
  // was read.
  c.contenu = lit_hvs(octets.data(), lus);
  auto& e = c.contenu.enregistrements;
  if (!e.empty()) {
    // Taken before the sort, these are the first and last times in file order.
    c.premier_temps = e.front().temps();
    c.dernier_temps = e.back().temps();
  }
  c.desordre = ordonne_enregistrements(e);
  if (progression) progression->store(1000);
  return c;
}

ecriture_jour ecrit_reglages_jour(const std::string& chemin, const entete_hvs& entete, std::span<const voie_hvs> voies,
                                  int32_t nombre_corrige, std::string* copie) {
  // Byte length of the header plus a channel table of this many entries, read back to compare.
  const size_t taille = static_cast<size_t>(debut_enregistrements(static_cast<int>(voies.size())));
  std::vector<uint8_t> disque(taille);
  {
    platform::BinaryFile f;
    if (!f.open(chemin, platform::BinaryFile::Mode::read)) return ecriture_jour::impossible;
    if (f.read_at(0, disque.data(), taille) != static_cast<int64_t>(taille)) return ecriture_jour::impossible;
  }
  entete_hvs sur_disque;
  std::copy_n(disque.begin(), entete_hvs::taille, sur_disque.octets);
  // The table written must cover exactly the channels the file holds; any other count would shift
  // the records.
  if (sur_disque.nombre_voies() != voies.size()) return ecriture_jour::impossible;
  std::vector<uint8_t> octets(entete.octets, entete.octets + entete_hvs::taille);
  for (const voie_hvs& v : voies) octets.insert(octets.end(), v.octets, v.octets + voie_hvs::taille);
  // The record count and, below, the channel count come from the disk unless a corrected count is
  // given. So only the thresholds, display bytes and channel entries can change.
  if (nombre_corrige >= 0) platform::put_i32(octets.data() + entete_hvs::NOMBRE_ENREGISTREMENTS, nombre_corrige);
  else std::copy_n(sur_disque.octets + entete_hvs::NOMBRE_ENREGISTREMENTS, 4, octets.begin() + entete_hvs::NOMBRE_ENREGISTREMENTS);
  std::copy_n(sur_disque.octets + entete_hvs::NOMBRE_VOIES, 2, octets.begin() + entete_hvs::NOMBRE_VOIES);
  // Identical bytes mean the file is never opened for update.
  if (octets == disque) return ecriture_jour::inchangee;
  if (copie) {
    *copie = platform::copy_aside_damaged(chemin);
    // An empty name means the copy failed, and the file is left unwritten.
    if (copie->empty()) return ecriture_jour::copie_impossible;
  }
  platform::BinaryFile f;
  if (!f.open(chemin, platform::BinaryFile::Mode::read_write)) return ecriture_jour::impossible;
  return f.write_at(0, octets.data(), octets.size()) ? ecriture_jour::ecrite : ecriture_jour::impossible;
}
