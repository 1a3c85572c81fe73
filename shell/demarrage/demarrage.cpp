#include "shell/codec/symboles_recents.h"
#include "shell/variables/tables_variables.h"
#include "shell/demarrage/demarrage.h"

#include <cfenv>
#include <cstdio>
#include <new>

#include "platform/bytes.h"
#include "shell/demarrage/ligne_commande.h"
#include "shell/demarrage/ligne_journal_directe.h"
#include "shell/globaux.h"
#include "shell/palette.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/mise_a_niveau.h"
#include "shell/provisoire/services_a_venir.h"

namespace {
// Header fields the start resets (entete_projet).
constexpr size_t entete_version = 0, taille_version = 15;
constexpr size_t entete_langue_creation = 25, entete_langue_run = 29, taille_langue = 4;
}  // namespace

void libere_bloc_projet() {
  delete[] projet;
  projet = nullptr;
}

std::string construit_texte_version() {
  char texte[16];
  std::snprintf(texte, sizeof texte, "V%02d.%02d%s", 12, 7, "A4");
  return texte;
}

bool prepare_demarrage(const std::vector<std::string>& arguments, const std::string& programme,
                       const std::string& dossier_courant, allocateur_bloc alloue) {
  symboles_recents.fill(std::string());
  remplit_palette();

  ligne_commande l = analyse_ligne_commande(arguments, programme, dossier_courant);
  projet = alloue();
  if (!projet) {
    // Nothing is set up yet: the line goes beside the program, and the caller
    // leaves with a failure code.
    dossier_programme = l.dossier_programme;
    dossier_projet.clear();
    nom_projet.clear();
    ecrit_ligne_journal_directe("Dor32 Main", "Memory Allocation fault");
    return false;
  }
  tables_vers_projet();

  dossier_programme = l.dossier_programme;
  nom_programme = l.nom_programme;
  mode_lancement = l.mode_lancement;
  ecran_courant = l.ecran_courant;
  dossier_projet = l.dossier_projet;
  nom_projet = l.nom_projet;
  fichier_projet = l.fichier_projet;

  texte_version = construit_texte_version();
  platform::put_text(projet + entete_version, taille_version, "");
  platform::put_text(projet + entete_langue_creation, taille_langue, "??");
  platform::put_text(projet + entete_langue_run, taille_langue, "??");
  installe_mise_a_niveau(mise_a_niveau);
  return true;
}

void masque_exceptions_flottantes() {
  // Arithmetic faults then give infinities and NaNs instead of traps.
  std::fenv_t environnement;
  std::feholdexcept(&environnement);
}
