/*
 * Writes the live bit, integer and real values into the open project's .DAT, and creates that file
 * as a copy of the .SIM. localise_variables_dat finds the variable tables in an image by walking
 * its own count record. ecrit_dat uses it to overwrite those records and writes the whole image
 * back atomically. cree_dat uses it to decide whether an existing .DAT can still be read before
 * replacing it. Both hold verrou_dat for the whole operation, and ecrit_dat fails until
 * note_ecriture_complete has stored a nonzero position.
 */
#include "shell/projet/fichier_dat.h"

#include <atomic>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/fichier_sim.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/variables_systeme.h"
#include "platform/tr_text.h"

namespace {

// Set by note_ecriture_complete. ecrit_dat only tests it against zero; the records themselves are
// placed by the file's counts.
std::atomic<size_t> position{0};

// The count record follows the header, the monitored list and the exchange settings, in the order
// image_sim writes them.
constexpr size_t offset_comptes = taille_entete + taille_liste_surveillance + taille_config_echanges;  // 997

// Number of leading system rows of a type; those always come from the project block, never from
// the exchange tables.
int systeme(int type) { return type == BIT ? bits_systeme : type == ENTIER ? entiers_systeme : 0; }

int echec() {
  message_journal(projet().nom.c_str(), UI_TEXT("messages", "Impossible to save"), ERREUR);
  // 2 is ecrit_dat's failure code.
  return 2;
}

}  // namespace

std::mutex& verrou_dat() {
  static std::mutex m;
  return m;
}

size_t position_dat() { return position.load(); }
void note_ecriture_complete(size_t p) { position = p; }

std::optional<variables_dat> localise_variables_dat(const std::vector<uint8_t>& image) {
  if (image.size() < offset_comptes + bloc_dsk::taille) return std::nullopt;
  variables_dat v;
  std::memcpy(v.comptes.octets, image.data() + offset_comptes, bloc_dsk::taille);
  size_t objets = 0;
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    int n = v.comptes.nbo(p);
    // A count outside its table means the image is not in the format, so nothing is located.
    if (n < 0 || n > objets_par_page) return std::nullopt;
    objets += static_cast<size_t>(n);
  }
  size_t longueur_variables = 0;
  for (int k = 0; k < nombre_types_var; ++k) {
    int n = v.comptes.nbv(k);
    if (n < 0 || n > variables_par_type) return std::nullopt;
    // Only bits, integers and reals must fit in the image; inputs and outputs are only stepped
    // over.
    if (k >= BIT && k <= REEL) longueur_variables += fiche_variable::taille * static_cast<size_t>(n);
  }
  // The bits table comes after the count record, the page names, every page's objects and the
  // input and output records. Example: 3 objects, 10 inputs and 5 outputs add 3 object sizes and
  // 15 variable records.
  v.offset_bits = offset_comptes + bloc_dsk::taille + taille_noms_pages_synoptique + taille_objet_graphique * objets +
                  fiche_variable::taille * static_cast<size_t>(v.comptes.nbv(ENTREE) + v.comptes.nbv(SORTIE));
  // Refused when the three tables would run past the end of the image.
  if (v.offset_bits + longueur_variables > image.size()) return std::nullopt;
  return v;
}

// The records are placed by the .DAT's own count record rather than by the
// last save's position: a .DAT left by an older save keeps its own layout.
int ecrit_dat(std::string* raison) {
  // Before any full write has been noted, the call fails without touching the .DAT.
  if (position_dat() == 0) return echec();
  std::lock_guard<std::mutex> verrou(verrou_dat());
  std::string chemin = fichier_annexe(".DAT");
  auto image = platform::read_file(chemin);
  if (!image) return echec();
  auto v = localise_variables_dat(*image);
  if (!v) return echec();
  size_t o = v->offset_bits;
  // o walks bits, then integers, then reals, back to back, one record per counted row as laid out
  // in the file.
  for (int k = BIT; k <= REEL; ++k) {
    // While data sharing runs, the live rows are the exchange block's.
    const uint8_t* vivante = reinterpret_cast<const uint8_t*>(projet().tables_variables[k]);
    for (int i = 0; i < v->comptes.nbv(k); ++i, o += fiche_variable::taille) {
      // System rows, and every row when no exchange table exists, come from the project block.
      const uint8_t* table = (vivante && i >= systeme(k)) ? vivante : adresse_variable(projet().bloc, k, 0);
      std::memcpy(image->data() + o, table + fiche_variable::taille * i, fiche_variable::taille);
    }
  }
  // The whole image is written atomically, so a failed write leaves the previous .DAT as it was.
  if (platform::write_file_atomic(chemin, image->data(), image->size()) != platform::WriteResult::done) {
    if (raison) *raison = platform::error_text(platform::last_write_error());
    return echec();
  }
  return 6;
}

bool cree_dat(const std::string& chemin_sim, const std::string& chemin_dat) {
  std::lock_guard<std::mutex> verrou(verrou_dat());
  // Retained values that can no longer be placed are kept aside, not overwritten.
  if (platform::file_exists(chemin_dat)) {
    auto ancien = platform::read_file(chemin_dat);
    if (!ancien || !localise_variables_dat(*ancien)) {
      const std::string cote = platform::set_aside_damaged(chemin_dat);
      if (cote.empty()) return false;
      message_journal(cote.c_str(), UI_TEXT("messages", "Damaged retained values file set aside"), ERREUR);
    }
  }
  // The copy is atomic, and its result is the function's result.
  return platform::copy_file_atomic(chemin_sim, chemin_dat);
}
