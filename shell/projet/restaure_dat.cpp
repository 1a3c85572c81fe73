/*
 * Copies retained values from a NAME.DAT image into the block. restaure_valeurs_dat walks the
 * file's variable records kind by kind. restaure_dat reads the file beside the project only when
 * the header's bit_dat2prj flag is set, and journals the outcome.
 */
#include "shell/projet/restaure_dat.h"

#include "platform/files.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_dat.h"
#include "shell/projet/fichier_projet.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/variables_systeme.h"

bool restaure_valeurs_dat(const std::vector<uint8_t>& image, uint8_t* bloc, size_t* offset) {
  std::optional<variables_dat> v = localise_variables_dat(image);
  if (!v) return false;
  if (offset) *offset = v->offset_bits;
  size_t o = v->offset_bits;
  // Kinds BIT to REEL are read as consecutive tables. o advances one record per variable even when
  // that variable is skipped, so reading stays aligned with the file's layout.
  for (int k = BIT; k <= REEL; ++k) {
    const int n = v->comptes.nbv(k);
    // The first bits_systeme bits and entiers_systeme integers are system variables and are
    // skipped; the other kinds have none.
    const int premier = k == BIT ? bits_systeme : k == ENTIER ? entiers_systeme : 0;
    for (int i = 0; i < n; ++i, o += fiche_variable::taille) {
      if (i < premier) continue;
      const auto& lue = *reinterpret_cast<const fiche_variable*>(image.data() + o);
      fiche_variable& f = variable_bloc(bloc, k, i);
      std::string symbole = lue.symbole();
      if (f.forcage() || symbole.empty() || symbole != f.symbole()) continue;
      f.initiale(lue.courante());
      f.courante(lue.courante());
      f.precedente(lue.courante());
    }
  }
  return true;
}

void restaure_dat() {
  if (!(entete(projet().bloc).initialisation() & entete_projet::bit_dat2prj)) return;
  std::string chemin = fichier_annexe(".DAT");
  bool existe = platform::file_exists(chemin);
  // Journals the path with 0 when the file exists and -1 when it does not.
  journal_entier(chemin.c_str(), existe ? 0 : -1, 10);
  if (!existe) return;
  auto image = platform::read_file(chemin);
  size_t offset = 0;
  if (!image || !restaure_valeurs_dat(*image, projet().bloc, &offset)) {
    message_journal(chemin.c_str(), "Disk access error", ERREUR);
    return;
  }
  journal_entier("ReadTmpFile at offset=", static_cast<int>(offset), 10);
}
