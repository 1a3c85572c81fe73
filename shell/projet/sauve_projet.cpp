/*
 * Saves the open project. sauve_projet runs sauve_ici and, when a plain Save fails as the session
 * ends, falls back to the rescue save. sauve_ici hands SAUVER_DAT to ecrit_dat and lets Save as
 * and a new project's save choose a target. For a plain Save it first copies the current file to
 * NAME.TMP. It then checks that the target can be written and writes the whole image atomically.
 * For Save it also turns NAME.TMP into NAME.BAK or drops it, and may rebuild NAME.DAT. Everything
 * shown to the user goes through liaisons_projet().
 */
#include "shell/projet/sauve_projet.h"

#include <cerrno>
#include <string>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/compare_fichiers.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_dat.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/sauvegarde_secours.h"
#include "shell/navigateur/ids_vues.h"

namespace {


void affiche_vue(int vue) {
  liaisons_projet().affiche_vue(vue);
}

// Save as: the dialog's choice becomes the project's folder and name.
bool choisit_cible(int commande) {
  liaisons_projet_t& ihm = liaisons_projet();
  const choix_fichier choix = ihm.dialogue_sauvegarde(projet().dossier, chemin_projet());
  // A cancelled or empty choice is journalled with the dialog's error code in hex.
  if (!choix.accepte || choix.chemin.empty()) {
    std::string titre = "Save error code " + platform::format_c("%llx", static_cast<long long>(choix.code_erreur));
    message_journal(titre.c_str(), "", ERREUR);
    if (commande == SAUVER_SOUS) affiche_vue(vue_page_synoptique(0));
    return false;
  }
  size_t coupe = choix.chemin.find_last_of("/\\");
  std::string dossier = coupe == std::string::npos ? projet().dossier : choix.chemin.substr(0, coupe);
  std::string nom = coupe == std::string::npos ? choix.chemin : choix.chemin.substr(coupe + 1);
  // The test looks for .SIM anywhere in the upper-cased name: "plan" becomes "plan.SIM", while
  // "A.SIMX" is kept as it is. A path without a separator keeps the current folder.
  if (platform::utf8_upper(nom).find(".SIM") == std::string::npos) nom += ".SIM";
  // cible_permise is optional; when set, it can refuse the chosen folder and upper-case name.
  if (ihm.cible_permise && !ihm.cible_permise(dossier, platform::utf8_upper(nom))) {
    if (commande == SAUVER_SOUS) affiche_vue(vue_page_synoptique(0));
    return false;
  }
  // Folder and names change only after every check has passed, so a refused or cancelled target
  // leaves the project as it was.
  projet().dossier = dossier;
  projet().fichier = nom;
  projet().nom = platform::utf8_upper(nom);
  affiche_vue(vue_page_synoptique(0));
  return true;
}

// A failed save is shown, not only journalled: the journal lives in the project
// folder, which may be the very folder that cannot be written.
// At the session's end nobody would answer the box: the rescue says it instead.
void signale_echec(const std::string& cible, const std::string& raison) {
  if (projet().session_finissante) return;
  liaisons_projet().sauvegarde_echouee(cible, raison);
}

int ecrit_projet(const std::string& cible) {
  size_t position = 0;
  // image_projet_ouvert fills position, which is passed to note_ecriture_complete only when the
  // write completes.
  std::vector<uint8_t> image = image_projet_ouvert(&position);
  switch (platform::write_file_atomic(cible, image.data(), image.size())) {
    case platform::WriteResult::done:
      note_ecriture_complete(position);
      return SAUVE_FAIT;
    // cannot_create journals only, while write_failed falls through to an error line. Both show
    // the last write error and return SAUVE_ECHEC.
    case platform::WriteResult::cannot_create:
      message_journal(projet().nom.c_str(), "Impossible to save", JOURNAL_SEUL);
      signale_echec(cible, platform::error_text(platform::last_write_error()));
      return SAUVE_ECHEC;
    case platform::WriteResult::write_failed:
      break;
  }
  message_journal("Saving project", "Disk access error", ERREUR);
  signale_echec(cible, platform::error_text(platform::last_write_error()));
  return SAUVE_ECHEC;
}

// NAME.TMP holds the file as it was; after the write it becomes NAME.BAK when
// the save changed something.
void garde_ancienne_version(const std::string& tmp, const std::string& cible) {
  // A true result means the files match, so the unchanged copy is removed. Otherwise it is renamed
  // to .BAK, and removed if the rename fails.
  if (compare_fichiers(tmp, cible)) {
    message_journal("No modification found", projet().nom.c_str(), CONFIRMATION);
    platform::remove_file(tmp);
  } else {
    message_journal("Saving Project", projet().nom.c_str(), CONFIRMATION);
    std::string bak = fichier_annexe(".BAK");
    if (!platform::rename_file(tmp, bak)) platform::remove_file(tmp);
  }
}

// Save, Save as and the retained values, where the project lives.
int sauve_ici(int commande) {
  // The retained-values command returns at once, with no target or write-access checks.
  if (commande == SAUVER_DAT) return ecrit_dat();
  liaisons_projet_t& ihm = liaisons_projet();
  // A new project's save takes Save as's path, but only Save as asks for the views to be closed
  // first.
  bool sous = commande == SAUVER_SOUS || commande == SAUVER_NOUVEAU;
  std::string tmp;
  if (sous) {
    // Without the window the creation size stays.
    if (ihm.taille_fenetre) {
      int largeur = 0, hauteur = 0;
      ihm.taille_fenetre(largeur, hauteur);
      entete(projet().bloc).largeur_creation(static_cast<int16_t>(largeur));
      entete(projet().bloc).hauteur_creation(static_cast<int16_t>(hauteur));
    }
    if (commande == SAUVER_SOUS && ihm.ferme_vues && !ihm.ferme_vues()) return SAUVE_ECHEC;
    if (!choisit_cible(commande)) return SAUVE_ECHEC;
  } else {
    tmp = fichier_annexe(".TMP");
    // When the copy fails the partial .TMP file is removed.
    if (!platform::copy_file_atomic(chemin_projet(), tmp)) platform::remove_file(tmp);
  }
  std::string cible = chemin_projet();

  // For Save as and New an unwritable target is made writable. A plain Save instead stops with
  // SAUVE_PROTEGE after removing its .TMP copy.
  if (!platform::is_writable_file(cible)) {
    if (sous) {
      platform::make_writable(cible);
    } else {
      message_journal("Saving file...", "Write_Access denied", ERREUR);
      signale_echec(cible, platform::error_text(EACCES));
      platform::remove_file(tmp);
      return SAUVE_PROTEGE;
    }
  }
  int resultat = ecrit_projet(cible);
  if (resultat != SAUVE_FAIT) {
    // After a failed write the .TMP copy is removed, so no stale copy stays beside the project.
    if (!tmp.empty()) platform::remove_file(tmp);
    return resultat;
  }
  // Only a plain Save keeps a .BAK. When the header's save period is positive, it also rebuilds
  // NAME.DAT from the file just written.
  if (commande == SAUVER) {
    garde_ancienne_version(tmp, cible);
    if (entete(projet().bloc).periode_sauvegarde() > 0) {
      std::string dat = fichier_annexe(".DAT");
      if (cree_dat(cible, dat))
        message_journal("DAT file created", dat.c_str(), CONFIRMATION);
      else
        message_journal(projet().nom.c_str(), "Impossible to save", ERREUR);
    }
  }
  // Reached only after a successful write.
  ihm.apres_sauvegarde();
  return resultat;
}

}  // namespace

int sauve_projet(int commande) {
  const int resultat = sauve_ici(commande);
  // The rescue runs only for a plain Save that did not succeed, write-protected included, and only
  // once the session is ending.
  if (commande == SAUVER && !sauvegarde_reussie(resultat) && projet().session_finissante) sauve_secours();
  return resultat;
}

int commande_sauver(int commande) { return sauve_projet(commande); }
