#include "shell/projet/ouverture_projet.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/kernel_names.h"
#include "shell/demarrage/ligne_commande.h"
#include "shell/demarrage/ligne_journal_directe.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/dictionnaire/traduction.h"
#include "platform/text_codec.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_session.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/restaure_dat.h"
#include "shell/projet/sauve_projet.h"
#include "shell/projet/script_ouverture.h"
#include "platform/tr_text.h"

namespace {

constexpr int timer_fermeture = 45000;
constexpr uint8_t bit_formation = 0x08;

void dossier_courant() {
  std::error_code e;
  if (!projet().dossier.empty()) std::filesystem::current_path(projet().dossier, e);
}

void oublie_projet() {
  projet().nom.clear();
  projet().fichier.clear();
}

// Another instance keeps the project, or there is no room: this one gives up and closes.
void renonce() {
  oublie_projet();
  nouveau_projet();
  arme_timer_principal(timer_fermeture, 200);
}

bool choisit_projet() {
  const choix_fichier choix = liaisons_session().dialogue_ouverture(projet().dossier);
  if (!choix.accepte || choix.chemin.empty()) return false;
  size_t coupe = choix.chemin.find_last_of("/\\");
  if (coupe != std::string::npos) projet().dossier = choix.chemin.substr(0, coupe);
  projet().fichier = coupe == std::string::npos ? choix.chemin : choix.chemin.substr(coupe + 1);
  projet().nom = platform::utf8_upper(projet().fichier);
  dossier_courant();
  return true;
}

// A save cut short by a crash leaves its new file beside the old one; this
// instance holds the project now, so no other save of it is under way.
void retire_temporaires() {
  const std::string base = base_projet();
  for (const std::string& nom :
       platform::remove_stale_temporaries(projet().dossier, {projet().fichier, base + ".TMP", base + ".DAT"}))
    message_journal("Temporary file removed", nom.c_str(), JOURNAL_SEUL);
}

// Without the locks' folder there is no journal mutex either: the line is written
// straight into the journal, and the user is shown why.
void signale_verrous() {
  const platform::LockFolderProblem p = platform::lock_folder_problem();
  if (p.folder.empty()) return;
  ecrit_ligne_journal_directe("Lock folder unusable", p.folder + ": " + p.reason);
  liaisons_projet().verrous_indisponibles(p.folder, p.reason);
}

void avertit_taille_ecran() {
  auto& taille = liaisons_projet().taille_fenetre;
  if (!taille) return;
  int largeur = 0, hauteur = 0;
  taille(largeur, hauteur);
  entete_projet& e = entete(projet().bloc);
  if ((e.largeur_creation() == largeur && e.hauteur_creation() == hauteur) || (e.mode_marche() & bit_formation))
    return;
  char titre[200];
  std::snprintf(titre, sizeof titre, "%s(%d,%d) %s(%d,%d)", "Creation Screen size ", e.largeur_creation(),
                e.hauteur_creation(), " is différent than actual ", largeur, hauteur);
  message_journal(titre, "", NOTE);
}

}  // namespace

resultat_ouverture ouvre_projet() {
  liaisons_session_t& ihm = liaisons_session();
  projet().lu_et_ouvert = false;
  dossier_courant();
  if (projet().nom.empty() && !choisit_projet()) return resultat_ouverture::annule;

  if (!ouvre_mutex_instance()) {
    message_journal(projet().nom.c_str(), UI_TEXT("messages", "Mutex unavailable"), ERREUR);
    signale_verrous();
    rend_mutex_instance();
    oublie_projet();
    return resultat_ouverture::non_lu;
  }

  if (!execute_script_ouverture()) {
    rend_mutex_instance();
    oublie_projet();
    return resultat_ouverture::annule;
  }
  nouveau_projet();
  if (!lit_projet(true)) {
    // Besides the journal line (in that file's folder), the user sees which file and why.
    const refus_lecture& refus = refus_derniere_lecture();
    if (refus.genre != refus_lecture::aucun)
      liaisons_projet().lecture_refusee(projet().dossier + "/" + projet().fichier, refus);
    rend_mutex_instance();
    oublie_projet();
    entete(projet().bloc).texte_version("");
    return resultat_ouverture::non_lu;
  }
  restaure_dat();
  // The demo (the default project, known by its name) opens in the program's own
  // language, when its dictionary has it.
  if (projet().nom == projet_par_defaut) ouvre_dans_langue(programme().langue_edition);

  ouvre_blocs_partages();
  switch (inscrit_instance(projet().nom, projet().dossier)) {
    case issue_inscription::inscrite: break;
    case issue_inscription::defaut_memoire:
      message_journal("PrjOpen", "Share Memory Fault", ERREUR);
      rend_mutex_instance();
      oublie_projet();
      entete(projet().bloc).texte_version("");
      return resultat_ouverture::defaut_memoire;
    case issue_inscription::deja_ouverte:
      renonce();
      return resultat_ouverture::deja_ouvert;
    case issue_inscription::trop_de_projets:
      renonce();
      return resultat_ouverture::trop_de_projets;
  }

  retire_temporaires();
  avertit_taille_ecran();
  ihm.construit_navigateur();
  ihm.installe_menu(MENU_ARRET);
  projet().lu_et_ouvert = true;
  return resultat_ouverture::ouvert;
}

resultat_ouverture commande_nouveau() {
  dossier_courant();
  int largeur = 0, hauteur = 0;
  liaisons_projet().taille_fenetre(largeur, hauteur);
  prepare_nouveau_projet(largeur, hauteur);
  // Whatever the save gave: a cancelled dialog leaves NEW.SIM to be opened or not.
  sauve_projet(SAUVER_NOUVEAU);
  return ouvre_projet();
}

bool ouvre_projet_demarrage() { return ouvre_projet() == resultat_ouverture::ouvert; }
