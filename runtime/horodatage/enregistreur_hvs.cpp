/*
 * Records each change of a monitored variable into a day file and into a ring of recent records
 * read by the chart. A start picks the path, refuses names too long or files not writable, builds
 * header, channels and first records from any old file, writes them beside the day file and
 * renames them over it, then refills the ring. Appends go to the ring and to a write buffer that
 * fin_cycle flushes; termine writes the final header. Header, channels and path are shared under
 * verrou_entete_, the ring through the commences_, finis_ and base_ counters.
 */
#include "runtime/horodatage/enregistreur_hvs.h"

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/directory.h"
#include "platform/gui_post.h"
#include "platform/tr_text.h"
#include "runtime/horodatage/chemin_hvs.h"
#include "runtime/horodatage/historique_symboles.h"
#include "runtime/horodatage/lecteur_hvs.h"
#include "runtime/horodatage/reprise_voies.h"
#include "runtime/run/liaisons_run.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "enregistrements/fiche_variable.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

constexpr uint64_t N = taille_anneau_hvs;
constexpr size_t enregistrements_par_ecriture = 4096;
// The day file is written beside under this suffix first; a file name holds at most 255 bytes.
constexpr std::string_view suffixe_provisoire = ".tmp";
constexpr size_t longueur_nom_max = 255;

// A ring slot holds one record in two words: time and value, channel and forcing flag.
void range_slot(std::atomic<uint64_t>* anneau, uint64_t slot, const enreg_hvs& e) {
  // The first word holds the time in its low 32 bits and the value's bits in its high 32; the
  // second holds the channel in bits 0..7 and the forcing flag in bits 8..15.
  anneau[2 * slot].store(uint64_t{e.temps()} | uint64_t{static_cast<uint32_t>(e.valeur())} << 32,
                         std::memory_order_relaxed);
  anneau[2 * slot + 1].store(uint64_t{e.voie()} | uint64_t{e.forcage()} << 8, std::memory_order_relaxed);
}

enreg_hvs lit_slot(const std::atomic<uint64_t>* anneau, uint64_t slot) {
  const uint64_t a = anneau[2 * slot].load(std::memory_order_relaxed);
  const uint64_t b = anneau[2 * slot + 1].load(std::memory_order_relaxed);
  enreg_hvs e;
  // The two words are loaded separately, so a slot read during a rewrite may mix two records;
  // copie_anneau drops the records that can be such.
  e.temps(static_cast<uint32_t>(a));
  e.valeur(static_cast<int32_t>(a >> 32));
  e.voie(static_cast<uint8_t>(b));
  e.forcage(static_cast<uint8_t>(b >> 8));
  return e;
}

}  // namespace

enregistreur_hvs::enregistreur_hvs(reglages_hvs reglages)
    : reglages_(std::move(reglages)),
      tampon_(enregistrements_par_ecriture * enreg_hvs::taille),
      anneau_(new std::atomic<uint64_t>[2 * N]) {
  for (auto& t : carte_voies) t.fill(sans_voie);
  for (uint64_t i = 0; i < 2 * N; ++i) anneau_[i].store(0, std::memory_order_relaxed);
}

enregistreur_hvs::~enregistreur_hvs() { termine(); }

uint8_t enregistreur_hvs::voie_de(int type, int index) const {
  if (type < 0 || type >= nombre_types_var || index < 0 || index >= variables_par_type) return sans_voie;
  return carte_voies[static_cast<size_t>(type)][static_cast<size_t>(index)];
}

// At Run the state does not let the journal show its line in the status bar yet:
// the status bar is told directly.
void enregistreur_hvs::arret_horodatage(const char* texte) {
  journal(chemin_, texte, 12);
  if (auto& barre = liaisons_run().message_barre) barre(std::string(texte), 12);
}

void enregistreur_hvs::refus_ecriture(const std::string& raison) {
  if (auto& refusee = liaisons_run().ecriture_refusee) refusee(chemin_, raison);
}

void enregistreur_hvs::journal(std::string titre, std::string texte, int couleur) {
  lignes_.push_back({std::move(titre), std::move(texte), couleur});
}

// The journal waits up to 100 ms for its lock: the run thread hands its lines over.
void enregistreur_hvs::publie_journal(bool differe) {
  // Deferred, the lines move into a task posted to the GUI thread, so the calling thread never
  // waits on the journal; otherwise they are written at once. clear() then leaves lignes_ empty in
  // both cases, the moved-from vector included.
  if (lignes_.empty()) return;
  if (differe) {
    platform::post_to_gui([lignes = std::move(lignes_)] {
      for (const auto& l : lignes) message_journal(l.titre.c_str(), l.texte.c_str(), l.couleur);
    });
  } else {
    for (const auto& l : lignes_) message_journal(l.titre.c_str(), l.texte.c_str(), l.couleur);
  }
  lignes_.clear();
}

bool enregistreur_hvs::horodate_demarre(int reprise, std::span<const variable_surveillee> liste) {
  // An open file is finished first, so its final header is written before a new path is chosen; a
  // change of day publishes deferred.
  termine();
  lignes_.clear();
  bool ok = ouvre(reprise, liste);
  publie_journal(reprise == CHANGEMENT_JOUR);
  return ok;
}

bool enregistreur_hvs::ouvre(int reprise, std::span<const variable_surveillee> liste) {
  // Only the first max_voies_hvs entries get a channel, numbered by their position in the list.
  liste = liste.first(std::min<size_t>(liste.size(), max_voies_hvs));
  const date_heure maintenant = reglages_.horloge ? reglages_.horloge() : date_heure{};
  // A Run start sets the time origin to the current ms of the day; a change of day or
  // frequency-response start begins at 0.
  origine_hvs_ = reprise != 0 ? 0 : maintenant.ms_du_jour();
  jour_hvs = maintenant.jour;
  temps_hvs = 0;
  enregistrements_cycle = 0;
  rempli_ = 0;
  for (auto& t : carte_voies) t.fill(sans_voie);

  const std::string dossier = dossier_horodatage(reglages_.dossier_projet, maintenant.annee);
  {
    std::lock_guard<std::mutex> l(verrou_entete_);
    chemin_ = chemin_fichier_hvs(dossier, reglages_.fichier_projet, maintenant, reprise == REPONSE_FREQUENCE);
  }
  // A name the folder cannot hold (a very long project name), with the suffix of
  // the file written beside it first: nothing can be written.
  if (const size_t barre = chemin_.find_last_of('/');
      chemin_.size() - (barre == std::string::npos ? 0 : barre + 1) + suffixe_provisoire.size() > longueur_nom_max) {
    // Example: a 250-byte name plus ".tmp" is 254 and passes; 252 bytes make 256 and stop.
    arret_horodatage(UI_TEXT("messages", "Time-stamp file name too long: time stamping off"));
    return false;
  }
  // A day file the user protected (or a folder in its place) is neither removed
  // nor replaced; time stamping stops, and the journal says why.
  if (platform::path_exists(chemin_) && !platform::is_writable_file(chemin_)) {
    arret_horodatage(UI_TEXT("messages", "Time-stamp file cannot be written: time stamping off"));
    return false;
  }
  // Setting 2 and any start other than a Run start remove the old day file before prepare_contenu
  // looks at the path; otherwise an existing file's content is carried on.
  if (reglages_.horodatage == 2 || reprise != 0) {
    journal(chemin_, "initialized", 14);
    platform::remove_file(chemin_);
  }

  entete_hvs entete;
  std::vector<voie_hvs> voies;
  std::vector<enreg_hvs> gardes;
  if (!prepare_contenu(liste, maintenant, entete, voies, gardes)) return false;
  for (size_t d = 0; d < liste.size(); ++d)
    if (liste[d].type < nombre_types_var && liste[d].index < variables_par_type)
      carte_voies[liste[d].type][liste[d].index] = static_cast<uint8_t>(d);
  {
    std::lock_guard<std::mutex> l(verrou_entete_);
    entete_ = entete;
    voies_ = voies;
  }
  // nombre_ counts records that reached the file: the kept ones now, then those of each successful
  // flush.
  nombre_.store(static_cast<int32_t>(gardes.size()), std::memory_order_relaxed);
  if (!ecrit_fichier(chemin_, gardes)) {
    arret_horodatage(UI_TEXT("messages", "Time-stamp file cannot be written: time stamping off"));
    refus_ecriture(platform::error_text(errno));
    return false;
  }
  journal("Timestamp (re)start", "", 14);
  // The ring is filled only after the file is written, so a failed start leaves the ring as it
  // was.
  remplit_anneau(gardes);
  return true;
}

// A damaged file is set aside before anything is written; what it still holds is
// carried into the new file like the content of a sound one.
bool enregistreur_hvs::prepare_contenu(std::span<const variable_surveillee> liste, const date_heure& maintenant,
                                       entete_hvs& entete, std::vector<voie_hvs>& voies,
                                       std::vector<enreg_hvs>& gardes) {
  contenu_hvs ancien;
  const acces_hvs acces = lit_fichier_hvs(chemin_, ancien);
  if (acces == acces_hvs::erreur) {
    journal(chemin_, "Time-stamp file cannot be read", 12);
    return false;
  }
  bool existant = acces == acces_hvs::lu;
  if (existant && ancien.endommage()) {
    const std::string cote = platform::set_aside_damaged(chemin_);
    if (cote.empty()) {
      journal(chemin_, "Damaged time-stamp file cannot be set aside: time stamping off", 12);
      return false;
    }
    journal(cote, "Damaged time-stamp file set aside (" + texte_defauts(ancien.defauts) + ")", 12);
    existant = !ancien.illisible();
  }

  entete = entete_hvs{};
  entete.seuil_bas(seuil_bas_defaut);
  entete.seuil_haut(seuil_haut_defaut);
  reprise_voies reprises;
  reprises.anciennes.resize(liste.size());
  if (existant) {
    // A record count in the file that differs from the header's is journalled with the count the
    // file held.
    if (ancien.nombre_fichier != ancien.nombre_entete) {
      char titre[64];
      std::snprintf(titre, sizeof titre, "%s %lld", "Correctif enregistrements ",
                    static_cast<long long>(ancien.nombre_fichier));
      journal(titre, "", 14);
    }
    entete = ancien.entete;
    historique_symboles(historique_du_projet(reglages_.dossier_projet, reglages_.fichier_projet), ancien.voies.data(),
                        static_cast<int>(ancien.voies.size()));
    reprises = reprend_voies(ancien, liste);
    for (const std::string& s : reprises.supprimees) journal("Timestamp suppression ", s, 14);
  }

  voies.assign(liste.size(), voie_hvs{});
  bool visible = false;
  for (size_t d = 0; d < liste.size(); ++d) {
    // A new channel starts hidden, in the palette's first colour, at scale 1, and real when the
    // variable is of type REEL.
    if (reprises.anciennes[d]) {
      voies[d] = *reprises.anciennes[d];
    } else {
      voies[d].symbole(liste[d].symbole);
      voies[d].couleur(programme().palette[0]);
      voies[d].visible(0);
      voies[d].reel(liste[d].type == REEL ? 1 : 0);
      voies[d].echelle(1.0f);
    }
    visible = visible || voies[d].visible() != 0;
  }
  // At least one channel must show: with none visible, the first is shown in BLUE.
  if (!voies.empty() && !visible) {
    voies[0].visible(1);
    voies[0].couleur(programme().palette[BLUE]);
  }
  gardes = std::move(reprises.gardes);
  // With nothing kept, the file starts with one record per entry holding its current value and
  // forcing at the time origin, so each channel has a starting point.
  if (gardes.empty()) {
    for (size_t d = 0; d < liste.size(); ++d) {
      enreg_hvs e;
      e.voie(static_cast<uint8_t>(d));
      e.temps(origine_hvs_);
      e.valeur(liste[d].valeur);
      e.forcage(liste[d].forcage);
      gardes.push_back(e);
    }
  }
  entete.debut(maintenant);
  entete.nombre_voies(static_cast<uint16_t>(liste.size()));
  entete.nombre_enregistrements(static_cast<int32_t>(gardes.size()));
  return true;
}

// The new content is written beside the day file and renamed over it, so that an
// interrupted start never leaves a half-written day.
bool enregistreur_hvs::ecrit_fichier(const std::string& chemin, const std::vector<enreg_hvs>& enregistrements) {
  const std::string provisoire = chemin + std::string(suffixe_provisoire);
  platform::BinaryFile f;
  if (!f.open(provisoire, platform::BinaryFile::Mode::create)) return false;
  std::vector<uint8_t> bloc;
  bloc.reserve(tampon_.size() + debut_enregistrements(max_voies_hvs));
  {
    std::lock_guard<std::mutex> l(verrou_entete_);
    bloc.insert(bloc.end(), entete_.octets, entete_.octets + entete_hvs::taille);
    for (const voie_hvs& v : voies_) bloc.insert(bloc.end(), v.octets, v.octets + voie_hvs::taille);
  }
  int64_t position = 0;
  bool ok = true;
  // The loop runs one step past the last record to write the final partial block; the first block
  // also carries the header and channels, and each block goes out once it reaches the buffer's
  // size.
  for (size_t i = 0; i <= enregistrements.size() && ok; ++i) {
    if (i < enregistrements.size())
      bloc.insert(bloc.end(), enregistrements[i].octets, enregistrements[i].octets + enreg_hvs::taille);
    if (bloc.size() >= tampon_.size() || i == enregistrements.size()) {
      ok = f.write_at(position, bloc.data(), bloc.size());
      position += static_cast<int64_t>(bloc.size());
      bloc.clear();
    }
  }
  // The content is synced before the rename, so the day file is only ever replaced by a complete
  // one; on failure the provisional file is removed and nothing is renamed over the day file.
  ok = ok && f.sync() && platform::rename_file(provisoire, chemin);
  if (!ok) {
    f.close();
    platform::remove_file(provisoire);
    return false;
  }
  fichier_ = std::move(f);
  position_ = position;
  return true;
}

// Ring numbers keep growing from one start to the next and a refill starts on a
// multiple of the ring size, so that a slot is always number mod size and a reader
// that copies during the refill sees every older record as rewritten.
void enregistreur_hvs::remplit_anneau(const std::vector<enreg_hvs>& enregistrements) {
  // Example: finis_ at 2N+5 rounds up to 3N and one ring more gives base 4N; the f kept records
  // take numbers 4N..4N+f-1 in slots 0..f-1.
  const uint64_t base = (finis_.load(std::memory_order_relaxed) + N - 1) / N * N + N;
  const size_t f = std::min<size_t>(enregistrements.size(), N);
  // commences_ is raised before any slot changes and the fence orders it first, so a copier whose
  // acquire fence follows a new slot value also sees the raised count.
  commences_.store(base + f, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  const size_t premier = enregistrements.size() - f;
  for (uint64_t slot = 0; slot < N; ++slot) {
    range_slot(anneau_.get(), slot, slot < f ? enregistrements[premier + slot] : enreg_hvs{});
  }
  // base_ is stored before finis_, whose release store publishes the slots; a reader that loads
  // the new finis_ also sees the new base_.
  base_.store(base, std::memory_order_relaxed);
  finis_.store(base + f, std::memory_order_release);
}

void enregistreur_hvs::range_anneau(uint64_t numero, const enreg_hvs& e) {
  commences_.store(numero + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  range_slot(anneau_.get(), numero % N, e);
  finis_.store(numero + 1, std::memory_order_release);
}

void enregistreur_hvs::horodate_enreg(uint8_t voie, int32_t valeur, uint8_t forcage) {
  if (!fichier_.is_open()) return;
  enreg_hvs e;
  e.voie(voie);
  e.temps(temps_hvs + origine_hvs_);
  e.valeur(valeur);
  e.forcage(forcage);
  // finis_ is the number of records ring-numbered so far, so it is the new record's number.
  range_anneau(finis_.load(std::memory_order_relaxed), e);
  // A full buffer is flushed before the copy, so a cycle with more records than the buffer holds
  // writes more than once.
  if (rempli_ + enreg_hvs::taille > tampon_.size()) vide_tampon();
  std::memcpy(tampon_.data() + rempli_, e.octets, enreg_hvs::taille);
  rempli_ += enreg_hvs::taille;
  ++enregistrements_cycle;
}

bool enregistreur_hvs::vide_tampon() {
  if (rempli_ == 0 || !fichier_.is_open()) {
    rempli_ = 0;
    return fichier_.is_open();
  }
  const bool ok = fichier_.write_at(position_, tampon_.data(), rempli_);
  if (ok) {
    position_ += static_cast<int64_t>(rempli_);
    nombre_.fetch_add(static_cast<int32_t>(rempli_ / enreg_hvs::taille), std::memory_order_relaxed);
  }
  rempli_ = 0;
  if (!ok) {
    // Disk full or gone: what reached the file stays readable, recording stops.
    const int erreur = errno;
    ferme();
    refus_ecriture(platform::error_text(erreur));
    journal(chemin_, "Time-stamp file write failed: recording stopped", 12);
    publie_journal(true);
  }
  return ok;
}

void enregistreur_hvs::fin_cycle() {
  if (enregistrements_cycle == 0) return;
  vide_tampon();
  enregistrements_cycle = 0;
}

bool enregistreur_hvs::ecrit_entete_et_voies() {
  std::vector<uint8_t> octets;
  {
    std::lock_guard<std::mutex> l(verrou_entete_);
    // The header's record count is refreshed from nombre_ under the lock; header and channels are
    // then written back over the file's start.
    entete_.nombre_enregistrements(nombre_.load(std::memory_order_relaxed));
    octets.assign(entete_.octets, entete_.octets + entete_hvs::taille);
    for (const voie_hvs& v : voies_) octets.insert(octets.end(), v.octets, v.octets + voie_hvs::taille);
  }
  return fichier_.write_at(0, octets.data(), octets.size());
}

void enregistreur_hvs::ferme() {
  if (!fichier_.is_open()) return;
  ecrit_entete_et_voies();
  fichier_.sync();
  fichier_.close();
}

void enregistreur_hvs::change_jour(std::span<const variable_surveillee> liste) {
  // Nothing happens without an open file; termine closes the old one, so the termine inside
  // horodate_demarre finds nothing to do.
  if (!ouvert()) return;
  termine();
  horodate_demarre(CHANGEMENT_JOUR, liste);
}

void enregistreur_hvs::termine() {
  if (!fichier_.is_open()) return;
  // When the last flush fails, vide_tampon has already closed the file through ferme; otherwise
  // ferme writes the final header here.
  if (vide_tampon()) ferme();
  enregistrements_cycle = 0;
}

entete_hvs enregistreur_hvs::entete() const {
  std::lock_guard<std::mutex> l(verrou_entete_);
  entete_hvs e = entete_;
  e.nombre_enregistrements(nombre_.load(std::memory_order_relaxed));
  return e;
}

std::string enregistreur_hvs::chemin_partage() const {
  std::lock_guard<std::mutex> l(verrou_entete_);
  return chemin_;
}

std::vector<voie_hvs> enregistreur_hvs::voies() const {
  std::lock_guard<std::mutex> l(verrou_entete_);
  return voies_;
}

void enregistreur_hvs::remplace_voies(std::span<const voie_hvs> voies) {
  std::lock_guard<std::mutex> l(verrou_entete_);
  // Only as many channels as the recorder holds are replaced; extra ones are ignored, missing ones
  // keep their values.
  std::copy_n(voies.begin(), std::min(voies.size(), voies_.size()), voies_.begin());
}

int enregistreur_hvs::ecriture_hvs() const {
  // base_ is a multiple of N, so w mod N is the slot the next record goes to.
  const uint64_t w = finis_.load(std::memory_order_acquire) - base_.load(std::memory_order_relaxed);
  return static_cast<int>(w % N);
}

int enregistreur_hvs::debut_hvs() const {
  const uint64_t w = finis_.load(std::memory_order_acquire) - base_.load(std::memory_order_relaxed);
  // Before N records since the refill the answer is 0; afterwards it is one past the next write
  // slot, so w = N+3 gives 4.
  return w < N ? 0 : static_cast<int>((w + 1) % N);
}

void enregistreur_hvs::copie_anneau(std::vector<enreg_hvs>& sortie) const {
  sortie.clear();
  const uint64_t fin = finis_.load(std::memory_order_acquire);
  const uint64_t base = base_.load(std::memory_order_relaxed);
  if (fin < base) return;  // a refill is under way
  // At most N-1 records are copied, so the slot the next append overwrites is never among them.
  const uint64_t nombre = std::min(fin - base, N - 1);
  sortie.reserve(nombre);
  for (uint64_t k = fin - nombre; k < fin; ++k) {
    sortie.push_back(lit_slot(anneau_.get(), k % N));
  }
  std::atomic_thread_fence(std::memory_order_acquire);
  // Slots rewritten while they were copied held the oldest records: drop those.
  const uint64_t commences = commences_.load(std::memory_order_relaxed);
  // Record k's slot may be rewritten once write k+N has begun, that is once commences exceeds k+N.
  // Example: fin-nombre = 100 and commences = N+103 drop the three copied records 100, 101 and
  // 102.
  const uint64_t abimes = commences > N + (fin - nombre) ? std::min<uint64_t>(commences - N - (fin - nombre), nombre) : 0;
  sortie.erase(sortie.begin(), sortie.begin() + static_cast<std::ptrdiff_t>(abimes));
}
