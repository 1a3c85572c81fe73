#include "shell/codec/symboles_recents.h"
#include "shell/variables/tables_variables.h"
#include "shell/demarrage/demarrage.h"

#include <cfenv>
#include <cstdio>
#include <new>

#include "platform/bytes.h"
#include "shell/demarrage/ligne_commande.h"
#include "shell/demarrage/ligne_journal_directe.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/mise_a_niveau.h"

namespace {
// Header fields the start resets (entete_projet).
constexpr size_t entete_version = 0, taille_version = 15;
constexpr size_t entete_langue_creation = 25, entete_langue_run = 29, taille_langue = 4;
}  // namespace

void libere_bloc_projet() {
  // The block is released with delete[], so the allocator has to hand out new[] memory; resetting
  // the pointer makes a second call harmless.
  delete[] projet().bloc;
  projet().bloc = nullptr;
}

std::string construit_texte_version() {
  char texte[16];
  // Gives "V12.07A4": eight characters plus the terminator, well within the 16-byte buffer.
  std::snprintf(texte, sizeof texte, "V%02d.%02d%s", 12, 7, "A4");
  return texte;
}

bool prepare_demarrage(const std::vector<std::string>& arguments, const std::string& executable,
                       const std::string& dossier_courant, allocateur_bloc alloue) {
  symboles_recents.fill(std::string());
  remplit_palette();

  ligne_commande l = analyse_ligne_commande(arguments, executable, dossier_courant);
  projet().bloc = alloue();
  if (!projet().bloc) {
    // Nothing is set up yet: the line goes beside the program, and the caller
    // leaves with a failure code.
    programme().dossier = l.dossier_programme;
    // Clearing the project name leaves the journal line's first column empty.
    projet().dossier.clear();
    projet().nom.clear();
    ecrit_ligne_journal_directe("Dor32 Main", "Memory Allocation fault");
    return false;
  }
  // Called only once the block exists.
  tables_vers_projet();

  programme().dossier = l.dossier_programme;
  programme().nom = l.nom_programme;
  programme().mode_lancement = l.mode_lancement;
  programme().ecran_courant = l.ecran_courant;
  projet().dossier = l.dossier_projet;
  projet().nom = l.nom_projet;
  projet().fichier = l.fichier_projet;

  programme().version = construit_texte_version();
  platform::put_text(projet().bloc + entete_version, taille_version, "");
  platform::put_text(projet().bloc + entete_langue_creation, taille_langue, "??");
  platform::put_text(projet().bloc + entete_langue_run, taille_langue, "??");
  liaisons_projet().mise_a_niveau = mise_a_niveau;
  return true;
}

void masque_exceptions_flottantes() {
  // Arithmetic faults then give infinities and NaNs instead of traps.
  std::fenv_t environnement;
  // feholdexcept saves the environment into a local that is then discarded, so the non-stop mode
  // stays for the rest of the process.
  std::feholdexcept(&environnement);
}
